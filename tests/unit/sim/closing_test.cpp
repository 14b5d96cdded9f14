// Whole runs: the closing sequence, the listing's pages and the answer file,
// and what a run without a terminal takes of the closing.
#include <gtest/gtest.h>

#include "sim/finish_run.h"
#include "sim/status_row.h"
#include "sim/text_caller.h"
#include "sim_fixture.h"

namespace {

using namespace sim_tests;

const std::string END_OF_SCRIPT = "[ -- End of .Q-A script -- Hit any key to continue -- ]";
const std::string MISMATCH =
    "[ ERROR -- mismatched If and Endif -- check that every If has an Endif ]";
const std::string HEADING = "-- The following was written to output file SIM_ZEM.ASW --";
// Takes the place of HEADING when more statements were written than the 50 that the listing holds.
const std::string HEADING_FIRST_50 =
    "-- The following is a list of the first 50 statements written to SIM_ZEM.ASW --";
const std::string MORE = "[ More -- hit any key to continue -- ESC to quit ]";
const std::string END_OF_SIMULATION =
    "[ End of Simulation -- Press any key to return to the Editor ]";

// Numbers start at 0, so the fiftieth statement is "answer 49".
std::string statement(int n) {
    return "answer " + std::to_string(n);
}

class SimClosingTest : public SimTest {
  protected:
    // Runs the script from the set-up screen (Enter at once) to the last key.
    void simulate(const ScriptLines& script, std::initializer_list<std::uint16_t> laterKeys) {
        loadScript(script);
        // All keys are queued before the run starts, because runSimulation takes them as it goes
        // and returns only when it is over. Each wait for a key leaves a picture in atWaits: index
        // 0 is the set-up screen that this Enter answers, and the later keys belong to index 1
        // onwards.
        terminal.pushKey(KEYCODE_ENTER);
        terminal.pushKeys(laterKeys);
        runSimulation(lineStore);
        EXPECT_FALSE(terminal.keysLeft()) << "the run waited for fewer keys than given";
    }
    // A script that writes count numbered statements.
    static ScriptLines writing(int count) {
        // With variable 1 assigned, the statements bring no warning onto the screen, and the empty
        // answer adds nothing to their text. The Ask takes one key, so the keys given with this
        // script must begin with '\r'.
        ScriptLines script{{CMD_ASK, "5 1"}};  // variable 1 holds the empty answer
        for (int n = 0; n < count; ++n) {
            script.push_back({CMD_OUTPUTANSWER, "\"" + statement(n) + "\" 1"});
        }
        return script;
    }
    // The rows of a picture as "row: text", from the listing entries first..last on.
    static std::vector<std::string> entries(int firstRow, int first, int last) {
        // The row number goes up with each statement: entries(1, 0, 21) gives "1: answer 0" to
        // "22: answer 21".
        std::vector<std::string> rows;
        for (int n = first; n <= last; ++n) {
            rows.push_back(std::to_string(firstRow++) + ": " + statement(n));
        }
        return rows;
    }
    static std::vector<std::string> plus(std::vector<std::string> rows,
                                         const std::vector<std::string>& more) {
        rows.insert(rows.end(), more.begin(), more.end());
        return rows;
    }
};

// Three waits: the set-up, the end line below the script's output, and the listing, which starts
// on a cleared window. Even with nothing to list, the heading is shown and the answer file exists,
// empty.
TEST_F(SimClosingTest, NoStatementsShowOnlyTheHeading) {
    simulate({{CMD_DISPLAY, "\"Hello\""}}, {'k', 'k'});
    ASSERT_EQ(terminal.atWaits.size(), 3u);
    EXPECT_EQ(shownRows(terminal.atWaits[1]),
              (std::vector<std::string>{"0: Hello", "1: " + END_OF_SCRIPT}));
    EXPECT_EQ(terminal.atWaits[1].attr(1, 0), 112);
    EXPECT_EQ(shownRows(terminal.atWaits[2]),
              (std::vector<std::string>{"0: " + HEADING, "3: " + END_OF_SIMULATION}));
    EXPECT_EQ(terminal.atWaits[2].attr(0, 0), 112);
    EXPECT_EQ(terminal.atWaits[2].attr(3, 0), ATTR_NORMAL);
    EXPECT_EQ(answerFile(), "");
}

// The heading and 22 statements fill rows 0 to 22, which leaves row 23 for the prompt. The prompt
// comes although no statement is left, and the page after it holds only the closing line.
TEST_F(SimClosingTest, TwentyTwoStatementsEndWithAMorePrompt) {
    simulate(writing(22), {'\r', 'k', ' ', 'k'});
    ASSERT_EQ(terminal.atWaits.size(), 5u);
    EXPECT_EQ(shownRows(terminal.atWaits[3]),
              plus(plus({"0: " + HEADING}, entries(1, 0, 21)), {"23: " + MORE}));
    EXPECT_EQ(terminal.atWaits[3].attr(1, 0), 15);
    EXPECT_EQ(terminal.atWaits[3].attr(23, 0), 112);
    EXPECT_EQ(shownRows(terminal.atWaits[4]),
              (std::vector<std::string>{"2: " + END_OF_SIMULATION}));
}

// The first page has 22 statements below the heading. The second has no heading and so takes 23,
// numbers 22 to 44, and the last five stand on rows 0 to 4 of the third, with the closing line on
// row 7.
TEST_F(SimClosingTest, FiftyOneStatementsListTheFirstFiftyOnThreePages) {
    simulate(writing(51), {'\r', 'k', ' ', ' ', 'k'});
    ASSERT_EQ(terminal.atWaits.size(), 6u);
    EXPECT_EQ(shownRows(terminal.atWaits[3]),
              plus(plus({"0: " + HEADING_FIRST_50}, entries(1, 0, 21)), {"23: " + MORE}));
    EXPECT_EQ(shownRows(terminal.atWaits[4]), plus(entries(0, 22, 44), {"23: " + MORE}));
    EXPECT_EQ(shownRows(terminal.atWaits[5]),
              plus(entries(0, 45, 49), {"7: " + END_OF_SIMULATION}));

    // The limit of 50 is the listing's alone: the file gets the 51st statement too.
    std::string expected;
    for (int n = 0; n < 51; ++n) {
        expected += statement(n) + "\r\n";
    }
    EXPECT_EQ(answerFile(), expected);
}

// Eight of the 30 statements are still to come at the prompt. Esc skips them but not the closing
// line, which still waits for a key of its own.
TEST_F(SimClosingTest, EscAtTheFirstMorePromptEndsTheListing) {
    simulate(writing(30), {'\r', 'k', KEYCODE_ESC, 'k'});
    ASSERT_EQ(terminal.atWaits.size(), 5u);
    EXPECT_EQ(shownRows(terminal.atWaits[4]),
              (std::vector<std::string>{"2: " + END_OF_SIMULATION}));
}

// An Endif without an If is enough for the mismatch. Both lines are already in the picture of the
// first wait after the set-up, so one key answers both.
TEST_F(SimClosingTest, MismatchIsShownBelowTheEndLineBeforeTheWait) {
    simulate({{CMD_ENDIF, " "}}, {'k', 'k'});
    EXPECT_EQ(shownRows(terminal.atWaits[1]),
              (std::vector<std::string>{"1: " + END_OF_SCRIPT, "2: " + MISMATCH}));
    EXPECT_EQ(terminal.atWaits[1].attr(2, 0), 112);
}

// The unassigned variable doesn't equal "x", so the run looks for an Endif and comes to the end of
// the script. That has an error of its own, and the full list of rows shows that the mismatch line
// isn't added to it.
TEST_F(SimClosingTest, MissingEndifIsNoMismatch) {
    simulate({{CMD_IF, "1 = \"x\""}, {CMD_DISPLAY, "\"never\""}}, {'k', 'k'});
    EXPECT_EQ(
        shownRows(terminal.atWaits[1]),
        (std::vector<std::string>{
            "1: [ WARNING--the answer variable in the 'if' statement was unassigned ]",
            "3: [ ERROR -- Missing Endif statement -- check that each If has a matching Endif ]",
            "5: " + END_OF_SCRIPT}));
}

// The row is read after the run is over, so flag B8 at column 23 and the level from column 69 have
// outlasted the clearing of the window for the listing.
TEST_F(SimClosingTest, StatusRowStaysThroughTheRun) {
    simulate({{CMD_SETFLAG, "B8 ON"}, {CMD_SETSECURITY, "99"}}, {'k', 'k'});
    EXPECT_EQ(rowText(STATUS_ROW, 14, 23), "B -------X");
    EXPECT_EQ(rowText(STATUS_ROW, 69, 74), "99    ");
}

// finishRun is called directly, with no set-up screen before it, so here atWaits[0] is the wait at
// the end line. The log has to be open before the statement is written. The message goes below the
// end line without clearing the window, and the file still holds the statement.
TEST_F(SimClosingTest, OutOfMemoryShowsItsMessageInsteadOfTheListing) {
    ASSERT_TRUE(openAnswerLog());
    logStatement("kept in the file");
    answerLog.listingOutOfMemory = true;
    terminal.pushKeys({'k', 'k'});
    finishRun(SimulationState{});
    EXPECT_EQ(shownRows(terminal.atWaits[1]),
              (std::vector<std::string>{
                  "1: " + END_OF_SCRIPT,
                  "3: -- Due to lack of memory, output was written to SIM_ZEM.ASW only --",
                  "5: " + END_OF_SIMULATION}));
    EXPECT_EQ(answerLog.listingCount, 0);
    EXPECT_EQ(answerFile(), "kept in the file\r\n");
}

// The listing F2 shows and the one a run without a terminal writes: the
// heading names the answer file (F2's own as it always has), and the first
// 50 statements are listed.
TEST_F(SimClosingTest, TheListingNamesTheAnswerFileAndHoldsTheFirstFifty) {
    struct Case {
        int statements;
        bool outOfMemory;
        std::string answerFile;
        std::string heading;
        std::size_t listed;
    };
    const Case cases[] = {
        {2, false, ANSWER_FILE_NAME, HEADING, 2},
        {0, false, "out/run.asw", "-- The following was written to output file out/run.asw --", 0},
        {51, false, ANSWER_FILE_NAME, HEADING_FIRST_50, 50},
        {51, false, "/tmp/x",
         "-- The following is a list of the first 50 statements written to /tmp/x --", 50},
        {3, true, "a.txt", "-- Due to lack of memory, output was written to a.txt only --", 0},
    };
    // Each case opens the log anew and releases the listing at its end, so statements of one case
    // can't be counted in the next. The listing is taken while the log is still open.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        ASSERT_TRUE(openAnswerLog());
        for (int n = 0; n < c.statements; ++n) {
            logStatement(statement(n));
        }
        answerLog.listingOutOfMemory = c.outOfMemory;
        ClosingListing listing = closingListing(c.answerFile);
        EXPECT_EQ(listing.heading, c.heading);
        EXPECT_EQ(listing.outOfMemory, c.outOfMemory);
        ASSERT_EQ(listing.statements.size(), c.listed);
        // back() must not be called on an empty vector, and the cases with nothing listed have no
        // last statement to compare.
        if (c.listed > 0) {
            EXPECT_EQ(listing.statements.back(), statement(static_cast<int>(c.listed) - 1));
        }
        closeAnswerLog();
        releaseListing();
    }
}

// A run without a terminal ends its row, puts the terminal's colours back
// and reports the mismatch as F2 does: only for a run that reached its end.
TEST_F(SimClosingTest, ARunWithoutATerminalEndsWithTheMismatchOfF2) {
    struct Case {
        int ifDepth;
        bool halted;
        std::string output;
    };
    const std::string ended = "\x1B[0;97;40mmid-row\x1B[0m\n";
    // The colours are those of attribute 112, which F2 gives this line: 112 = 7 * 16 + 0,
    // background 7 and foreground 0, in the sequence 47 and 30.
    const std::string reported = ended + "\x1B[0;30;47m" + MISMATCH + "\n\x1B[0m";
    // An If left open (1) and an Endif too many (-1) are both reported. The halted run isn't,
    // although its depth is 2.
    const Case cases[] = {
        {0, false, ended}, {1, false, reported}, {-1, false, reported}, {2, true, ended}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ifDepth);
        TextCaller caller({}, {FLAGS_ALL_OFF, FLAGS_ALL_OFF, FLAGS_ALL_OFF, FLAGS_ALL_OFF}, "0",
                          true);
        // No line end follows these characters, so endOutput finds the row unfinished and has to
        // end it.
        for (char ch : std::string("mid-row")) {
            caller.putChar(ch, ATTR_WHITE_ON_BLACK);
        }
        SimulationState state;
        state.ifDepth = static_cast<std::int16_t>(c.ifDepth);
        state.halted = c.halted;
        caller.endOutput(state);
        EXPECT_EQ(caller.output(), c.output);
    }
}

TEST_F(SimClosingTest, AnswerFileHoldsEveryStatementWithCrLf) {
    // The old content is longer than what the run writes first, so a file that was opened without
    // being emptied would show a rest of it. Variable 2 is never assigned: its label is written
    // with nothing after it, and without a label it gives an empty line.
    writeFile(ANSWER_FILE_NAME, "an older and longer answer file\r\n");
    simulate({{CMD_GETCHOICE, "ab 1"},
              {CMD_OUTPUTANSWER, "\"Choice: \" 1"},
              {CMD_OUTPUTANSWER, "1"},
              {CMD_OUTPUTANSWER, "\"Empty: \" 2"},
              {CMD_OUTPUTANSWER, "2"},
              {CMD_POSTINFO, " "}},
             {'B', 'k', 'k'});
    EXPECT_EQ(answerFile(),
              "Choice: B\r\nB\r\nEmpty: \r\n\r\n** Dummy User answered on 27-Aug-91 at 04:00\r\n");
}

TEST_F(SimClosingTest, AnswerFileThatCannotBeWrittenIsToldBeforeTheListing) {
    // On Linux, /dev/full can be opened, but writing to it fails for lack of space. The run
    // therefore starts as usual and the error comes up only at its end.
    std::filesystem::create_symlink("/dev/full", directory->path() / ANSWER_FILE_NAME);
    simulate({{CMD_OUTPUTANSWER, "\"lost\" 1"}}, {'k', 'k'});
    EXPECT_EQ(shownRows(terminal.atWaits[1]),
              (std::vector<std::string>{
                  "2: [ WARNING--the answer variable you are trying to output is unassigned ]",
                  "4: " + END_OF_SCRIPT,
                  "5: [ ERROR -- SIM_ZEM.ASW could not be written: No space left on device ]"}));
    EXPECT_EQ(terminal.atWaits[1].attr(5, 0), 112);
}

// The file must not be emptied before the set-up is confirmed, or Esc would cost the user the
// answers of the earlier run.
TEST_F(SimClosingTest, RunCancelledOnTheSetUpLeavesTheFileAlone) {
    writeFile(ANSWER_FILE_NAME, "earlier run\r\n");
    loadScript({{CMD_POSTINFO, " "}});
    terminal.pushKey(KEYCODE_ESC);
    runSimulation(lineStore);
    EXPECT_FALSE(terminal.keysLeft());
    EXPECT_EQ(answerFile(), "earlier run\r\n");
}

TEST_F(SimClosingTest, AnswerFileThatCannotBeCreatedStopsTheRunWithANotice) {
    // A directory of that name can't be opened for writing, so the run stops before its first
    // command. The notice makes the second and last wait.
    std::filesystem::create_directory(directory->path() / ANSWER_FILE_NAME);
    simulate({{CMD_DISPLAY, "\"never\""}}, {'k'});
    ASSERT_EQ(terminal.atWaits.size(), 2u);
    EXPECT_EQ(terminal.atWaits[1].trimmedRow(STATUS_ROW),
              "Can't create SIM_ZEM.ASW, simulation not started <press any KEY>");
    // Column 79 lies beyond the text, so this shows that the notice colours the row to its end.
    EXPECT_EQ(terminal.atWaits[1].attr(STATUS_ROW, 79), 116);
    EXPECT_TRUE(shownRows(terminal.atWaits[1]).empty());
}

}  // namespace

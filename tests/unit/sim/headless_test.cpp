// The run without a terminal goes through the same interpreter as F2: the
// answer file it writes must be F2's to the byte, and the caller's output,
// flags and level follow the script as the window and status row do.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/command_line.h"
#include "cli/simulate_answers.h"
#include "cli/simulate_command.h"
#include "script/script_reader.h"
#include "sim/finish_run.h"
#include "sim/text_caller.h"
#include "sim_fixture.h"
#include "unit/cli/command_lines.h"

namespace {

using namespace sim_tests;
using namespace std::string_literals;

const std::string NEWUSER = std::string(ZEMLOR_SOURCE_DIR) + "/examples/scripts/NEWUSER.Q-A";
constexpr std::size_t CHOICE_ANSWER = 2;  // NEWUSER asks two questions, then a GetChoice

class HeadlessTest : public SimTest {
  protected:
    // F2 on the scripted terminal: Enter at the set-up screen, the answers
    // typed (each Ask's with Enter, the GetChoice's third answer a key
    // alone), and a key at each of the closing waits.
    std::string answerFileOfF2(const std::vector<std::string>& answers) {
        std::string bytes = readFile(NEWUSER);
        lineStore.count = 0;
        ScriptFit fit;
        readScriptText(bytes, lineStore, fit);
        terminal.pushKey(KEYCODE_ENTER);
        for (std::size_t i = 0; i < answers.size(); ++i) {
            terminal.pushText(i == CHOICE_ANSWER ? answers[i] : answers[i] + "\r");
        }
        terminal.pushText("  ");
        runSimulation(lineStore);
        EXPECT_FALSE(terminal.keysLeft()) << "F2 waited for fewer keys than given";
        std::string written = answerFile();
        std::filesystem::remove(directory->path() / ANSWER_FILE_NAME);
        return written;
    }

    // The command line's run with its answer file in the default place.
    std::string answerFileOfSimulate(const std::vector<std::string>& answers) {
        std::string lines;
        for (const std::string& answer : answers) {
            lines += answer + "\n";
        }
        writeFile(directory->path() / "answers", lines);
        CommandLine command = parseCommandLine({"simulate", NEWUSER, "--answers", "answers"});
        SimulateRun run = runSimulate(command, OutputCharset::Bytes);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.notices, "");
        return answerFile();
    }

    // The command line's run of a script of these bytes, with the answers
    // given (none when there are none) and the options after it.
    SimulateRun simulate(const std::string& script, const std::string& answers,
                         OutputCharset charset, const std::vector<std::string>& options = {}) {
        writeFile(directory->path() / "script.q-a", script);
        std::vector<std::string> arguments = {"simulate", scriptPath()};
        if (!answers.empty()) {
            writeFile(directory->path() / "answers", answers);
            arguments.insert(arguments.end(), {"--answers", "answers"});
        }
        arguments.insert(arguments.end(), options.begin(), options.end());
        return simulatedRun(arguments, charset);
    }

    std::string scriptPath() const { return (directory->path() / "script.q-a").string(); }
};

TEST_F(HeadlessTest, AnswerFileHasTheBytesF2Writes) {
    const std::vector<std::string> runs[] = {
        {"Ann", "Leeds", "y", "The Attic"},
        {"Bob Smith", "Rome", "N"},
        {"an answer longer than twenty characters", "xy", "Y", ""},
    };
    for (const std::vector<std::string>& answers : runs) {
        std::string f2 = answerFileOfF2(answers);
        EXPECT_FALSE(f2.empty());
        EXPECT_EQ(answerFileOfSimulate(answers), f2) << answers[0];
    }
}

TEST_F(HeadlessTest, OutputWrapsAtTheWindowEdgeAndClearsWithAFormFeed) {
    loadScript({{CMD_DISPLAY, "\"" + std::string(85, 'x') + "\""},
                {CMD_CLEARSCREEN, ""},
                {CMD_ASK, "3 1"},
                {CMD_LISTANSWER, "1"},
                {CMD_UPDATEBOARDS, ""}});
    TextCaller caller({"abcdef"}, {FLAGS_ALL_OFF, FLAGS_ALL_OFF, FLAGS_ALL_OFF, FLAGS_ALL_OFF},
                      "0");
    SimulationState state;
    state.caller = &caller;
    executeScript(state, lineStore);
    EXPECT_FALSE(state.halted);
    EXPECT_EQ(caller.output(), std::string(80, 'x') + "\n" + std::string(5, 'x') +
                                   "\fabc\nabc\n\n[ UpdateBoards command would have been "
                                   "executed]\n");
}

TEST_F(HeadlessTest, FlagsAndLevelStartAsGivenAndFollowTheScript) {
    loadScript({{CMD_SETFLAG, "A1 OFF"}, {CMD_SETFLAG, "D4 ON"}, {CMD_SETSECURITY, "250"}});
    TextCaller caller({}, {"X-X-----", FLAGS_ALL_OFF, "-------X", FLAGS_ALL_OFF}, "20");
    SimulationState state;
    state.caller = &caller;
    executeScript(state, lineStore);
    EXPECT_STREQ(caller.flags()[0].data(), "--X-----");
    EXPECT_STREQ(caller.flags()[2].data(), "-------X");
    EXPECT_STREQ(caller.flags()[3].data(), "---X----");
    EXPECT_EQ(caller.level(), "250");
    EXPECT_EQ(caller.output(), "");
}

// A script the reader cuts runs as far as it was loaded, after the notice the
// editor would give of what was left out; the status is the run's own.
TEST_F(HeadlessTest, ALoadThatLeftSomethingOutIsToldAndWhatWasLoadedRuns) {
    std::string full;
    for (int line = 0; line < STORE_MAX_LINES; ++line) {
        full += "Display \"x|\"\r\n";
    }
    struct Case {
        std::string script;
        std::vector<std::string> notices;
        std::string output;
    };
    const Case cases[] = {
        {"Display \"kept|\"\r\n", {}, "kept\n"},
        {full + "Display \"beyond|\"\r\n",
         {"did not fit: only its first 1000 lines were loaded."},
         [] {
             std::string lines;
             for (int line = 0; line < STORE_MAX_LINES; ++line) {
                 lines += "x\n";
             }
             return lines;
         }()},
        {"Display \"kept|\"\r\n\x1A"
         "Display \"dropped|\"\r\n",
         {"did not load exactly: 1 line was loaded.",
          "20 bytes after the Ctrl-Z that ends the file were left out."},
         "kept\n"},
        {"Display \"a\0b|\"\r\nDisplay \"c|\"\r\n"s,
         {"did not load exactly: 2 lines were loaded.", "1 NUL byte was dropped."},
         "ab\nc\n"},
        {"Display \"one \"\rDisplay \"two|\"\r\n",
         {"did not load exactly: 1 line was loaded.",
          "1 line end was a CR alone: those two lines were joined."},
         "one \n"},
        // A stream without end is read as far as the editor could ever load.
        {"Display \"kept|\"\r\n" + std::string(SCRIPT_READ_LIMIT, '\0'),
         {"was not read to its end: 1 line was loaded.",
          std::to_string(SCRIPT_READ_LIMIT - 17) + " NUL bytes were dropped.",  // all but the line
          "Only its first " + std::to_string(SCRIPT_READ_LIMIT) +
              " bytes were read, more than the editor could ever load."},
         "kept\n"},
        // What a record cannot hold of a text is read as a line of its own.
        {"Display \"" + std::string(300, 'y') + "\"\r\n",
         {"did not load exactly: 2 lines were loaded.",
          "1 text was longer than 234 characters and cut."},
         std::string(80, 'y') + "\n" + std::string(80, 'y') + "\n" + std::string(73, 'y') +
             "\n[ Unknown command ]\n"},
    };
    for (const Case& c : cases) {
        SimulateRun run = simulate(c.script, {}, OutputCharset::Bytes);
        std::string notices;
        for (const std::string& notice : c.notices) {
            notices += "zemlor: " + scriptPath() + ": " + notice + "\n";
        }
        EXPECT_EQ(run.notices, notices);
        EXPECT_EQ(run.output, c.output) << c.notices.front();
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.errors, "");
    }
}

// é is 0x82 and è 0x8A in the script and the answer file; what the caller
// sees, the line an error quotes and the listing are UTF-8 only when asked,
// and answers are then read as UTF-8.
TEST_F(HeadlessTest, ScriptTextIsWrittenAsUtf8OnlyWhenAsked) {
    const std::string script =
        "Display \"Caf\x82|\"\r\n"
        "Ask 10 1\r\n"
        "OutputAnswer \"Cr\x8Ape: \" 1\r\n"
        "GetChoice \x82\x8A 2\r\n";
    const std::string answers =
        "\xC3\xA9"
        "clair\nx\n";  // "éclair" in UTF-8, then x
    struct Case {
        OutputCharset charset;
        std::string output;
        std::string quoted;   // the line the refusal quotes
        std::string written;  // the answer file
        std::string listed;   // the listing's statement
    };
    const Case cases[] = {
        {OutputCharset::Utf8,
         "Caf\u00E9\n\u00E9"
         "clair\n",
         "GetChoice \u00E9\u00E8 2",
         "Cr\x8Ape: \x82"
         "clair\r\n",
         "Cr\u00E8pe: \u00E9"
         "clair"},
        {OutputCharset::Bytes,
         "Caf\x82\n\xC3\xA9"
         "clair\n",
         "GetChoice \x82\x8A 2",
         "Cr\x8Ape: \xC3\xA9"
         "clair\r\n",
         "Cr\x8Ape: \xC3\xA9"
         "clair"},
    };
    for (const Case& c : cases) {
        SimulateRun run = simulate(script, answers, c.charset, {"--listing", "listing"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, c.output);
        EXPECT_EQ(run.errors, "zemlor: " + scriptPath() +
                                  ":4: the answer \"x\" is not one of the choices for \"" +
                                  c.quoted + "\"\n");
        EXPECT_EQ(answerFile(), c.written);
        EXPECT_EQ(readFile(directory->path() / "listing"),
                  std::string(LISTING_HEADING) + "\n" + c.listed + "\n");
    }
}

// F2 always writes sim_zem.asw and says so; a run that wrote another file
// names that one in each heading.
TEST_F(HeadlessTest, TheListingNamesTheAnswerFileWritten) {
    std::string script;
    for (int statement = 0; statement <= LISTING_CAPACITY; ++statement) {
        script += "PostInfo\r\n";
    }
    struct Case {
        std::string script;
        std::vector<std::string> options;
        std::string heading;
    };
    const Case cases[] = {
        {"PostInfo\r\n", {}, "-- The following was written to output file SIM_ZEM.ASW --"},
        {"PostInfo\r\n",
         {"--asw=sim_zem.asw"},
         "-- The following was written to output file SIM_ZEM.ASW --"},
        {"PostInfo\r\n",
         {"--asw", "out/other.txt"},
         "-- The following was written to output file out/other.txt --"},
        {script,
         {"--asw", "out/other.txt"},
         "-- The following is a list of the first 50 statements written to out/other.txt --"},
    };
    std::filesystem::create_directory(directory->path() / "out");
    for (const Case& c : cases) {
        std::vector<std::string> options = c.options;
        options.insert(options.end(), {"--listing", "listing"});
        SimulateRun run = simulate(c.script, {}, OutputCharset::Bytes, options);
        EXPECT_EQ(run.status, 0) << run.errors;
        std::string listing = readFile(directory->path() / "listing");
        EXPECT_EQ(listing.substr(0, listing.find('\n')), c.heading);
    }
}

// Answers typed as UTF-8 become the code page's bytes, as the editor takes
// them from a UTF-8 keyboard; whatever is not such a character stays.
TEST(SimulateAnswersTest, Utf8AnswersBecomeCodePageBytes) {
    struct Case {
        std::string typed;
        std::string read;
    };
    const Case cases[] = {
        {"plain ASCII\t\x01", "plain ASCII\t\x01"},
        {"\u00E9t\u00E9", "\x82t\x82"},
        {"\u2554\u2550\u2557 \u00A3 \u00DF", "\xC9\xCD\xBB \x9C \xE1"},
        {"\u20AC and \u263A", "\u20AC and \u263A"},  // the code page has no €; ☺ is no text
        {"\x82 alone", "\x82 alone"},                // already a code page byte
        {"\xC3", "\xC3"},                            // cut short at the end
        {"\xE0\x80\xA9 \xC1\xA9", "\xE0\x80\xA9 \xC1\xA9"},  // overlong forms
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp437FromUtf8(c.typed), c.read) << c.typed;
    }
}
}  // namespace

// What each script command shows in the caller window, with the output
// position made visible by a "#" displayed after the script.
#include <gtest/gtest.h>

#include "sim/simulation.h"
#include "sim/status_row.h"
#include "sim_fixture.h"

namespace {

using namespace sim_tests;

// 7 * 16 + 0: black on light grey, the colour of the notes that the simulator itself puts between
// the caller's output.
constexpr int ATTR_NOTE = 112;

// The mark shows where the next output would go, which the rows alone don't tell. A script that
// quits never gets to it.
const std::pair<CommandCode, std::string> SHOW_POSITION{CMD_DISPLAY, "\"#\""};

class SimCommandsTest : public SimTest {
  protected:
    // The script is taken by value, so adding the mark leaves the caller's lines, such as those of
    // a test parameter, as they were.
    SimulationState run(ScriptLines script, std::string_view typed = {}) {
        script.push_back(SHOW_POSITION);
        return execute(script, typed);
    }
};

struct WindowCase {
    const char* name;
    ScriptLines script;
    std::string typed;
    std::vector<std::string> rows;  // "row: text" of every row that holds anything
};

void PrintTo(const WindowCase& tested, std::ostream* out) {
    *out << tested.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one that the fixture already has.
class SimCommandWindowTest : public SimCommandsTest,
                             public ::testing::WithParamInterface<WindowCase> {};

TEST_P(SimCommandWindowTest, ShowsWhatTheCallerWouldSee) {
    run(GetParam().script, GetParam().typed);
    // The whole list is compared, so a row too many fails as well as a missing one.
    EXPECT_EQ(shownRows(screenNow()), GetParam().rows);
}

const std::string LIST_WARNING =
    "[ WARNING--the answer variable you tried to list was unassigned ]";
const std::string OUTPUT_WARNING =
    "[ WARNING--the answer variable you are trying to output is unassigned ]";
const std::string IF_WARNING =
    "[ WARNING--the answer variable in the 'if' statement was unassigned ]";

// The row numbers pin down the blank lines around each note: the warning of ListAnswer stands on
// row 2 with the mark on row 4, that of OutputAnswer on row 2 with the mark on row 3, and that of
// If on row 1 with the mark on row 2. An unassigned variable counts as empty text, so 5 = "" holds
// and "T" is shown. In the GetChoice cases, row 0 is the echo of the key.
INSTANTIATE_TEST_SUITE_P(
    EachCommand, SimCommandWindowTest,
    ::testing::Values(
        WindowCase{"DisplayBreaksAtBarAndAddsNoLineEnd",
                   {{CMD_DISPLAY, "\"Hello|World\""}},
                   "",
                   {"0: Hello", "1: World#"}},
        WindowCase{
            "DisplayWithoutClosingQuoteShowsToTheEnd", {{CMD_DISPLAY, "\"Open"}}, "", {"0: Open#"}},
        WindowCase{"DisplayEndsAtAnInnerQuote", {{CMD_DISPLAY, "\"Say \"hi\""}}, "", {"0: Say #"}},
        WindowCase{"ClearscreenBlanksAndGoesHome",
                   {{CMD_DISPLAY, "\"Gone|Gone too\""}, {CMD_CLEARSCREEN, " "}},
                   "",
                   {"0: #"}},
        WindowCase{"ListAnswerOfAnAnswer",
                   {{CMD_GETCHOICE, "abc 4"}, {CMD_LISTANSWER, "4"}},
                   "c",
                   {"0: c", "1: c", "2: #"}},
        WindowCase{
            "ListAnswerUnassigned", {{CMD_LISTANSWER, "4"}}, "", {"2: " + LIST_WARNING, "4: #"}},
        WindowCase{"OutputAnswerShowsNothing",
                   {{CMD_GETCHOICE, "ab 3"}, {CMD_OUTPUTANSWER, "\"Pick: \" 3"}},
                   "a",
                   {"0: a", "1: #"}},
        WindowCase{"OutputAnswerUnassigned",
                   {{CMD_OUTPUTANSWER, "\"Name: \" 3"}},
                   "",
                   {"2: " + OUTPUT_WARNING, "3: #"}},
        WindowCase{"IfUnassigned",
                   {{CMD_IF, "5 = \"\""}, {CMD_DISPLAY, "\"T\""}, {CMD_ENDIF, " "}},
                   "",
                   {"1: " + IF_WARNING, "2: T#"}},
        WindowCase{"LogEntryShowsTheWholeText",
                   {{CMD_LOGENTRY, "\"Caller was here\""}},
                   "",
                   {"2: [ LogEntry command -- following line would be written to system.log ]",
                    "3: \"Caller was here\"", "4: #"}},
        WindowCase{"UpdateBoards",
                   {{CMD_UPDATEBOARDS, " "}},
                   "",
                   {"1: [ UpdateBoards command would have been executed]", "2: #"}},
        WindowCase{"UnknownLine",
                   {{CMD_UNKNOWN, "Frobnicate the boards"}},
                   "",
                   {"1: [ Unknown command ]", "2: #"}},
        WindowCase{"CommandsThatShowNothing",
                   {{CMD_POSTINFO, " "},
                    {CMD_TEXT, ""},
                    {CMD_TEXT, " "},
                    {CMD_CHANGECOLOR, "14 1"},
                    {CMD_SETFLAG, "A1 ON"},
                    {CMD_SETSECURITY, "100"},
                    {CMD_ENDIF, " "}},
                   "",
                   {"0: #"}},
        WindowCase{"QuitEndsTheRun",
                   {{CMD_DISPLAY, "\"A\""}, {CMD_QUIT, " "}, {CMD_DISPLAY, "\"B\""}},
                   "",
                   {"0: A"}}),
    [](const auto& instance) { return std::string(instance.param.name); });

// The rows follow from the steps: "ab" on row 0, the warning on row 2 and the position on row 4;
// the log note on row 6, its text on row 7 and the position on row 8; the unknown command's note
// on row 9 and the mark on row 10. The mark is 0x1E again, 1 * 16 + 14, so notes don't change the
// colour of the output.
TEST_F(SimCommandsTest, OutputTakesTheColourOfChangecolorAndNotesTheirOwn) {
    run({{CMD_CHANGECOLOR, "14 1"},
         {CMD_DISPLAY, "\"ab\""},
         {CMD_LISTANSWER, "9"},
         {CMD_LOGENTRY, "\"log\""},
         {CMD_CHANGECOLOR, "3"},  // one number only: the colour stays
         {CMD_UNKNOWN, "what"}});
    EXPECT_EQ(rowAttrs(0, 0, 1), (std::vector<int>{0x1E, 0x1E}));
    EXPECT_TRUE(allAttr(2, 0, static_cast<int>(LIST_WARNING.size()) - 1, ATTR_NOTE));
    EXPECT_EQ(cellAttr(7, 0), ATTR_NORMAL);  // the log line itself
    EXPECT_EQ(trimmedRow(10), "#");
    EXPECT_EQ(cellAttr(10, 0), 0x1E);
}

TEST_F(SimCommandsTest, ChangecolorKeepsOnlyTheAttributeByte) {
    run({{CMD_CHANGECOLOR, "20 17"}, {CMD_DISPLAY, "\"x\""}});
    // 17 * 16 + 20 is 292, or 0x124; the low byte 0x24 is what stays.
    EXPECT_EQ(cellAttr(0, 0), (17 * 16 + 20) & 0xFF);
}

// The choice is kept as it was typed, "Y", though the script lists it in lower case. An unassigned
// variable still gives a statement, made of the label alone. The listing holds the statements
// without line ends, while the bytes for the file have CR LF after each.
TEST_F(SimCommandsTest, AnswerStatementsGoToTheLog) {
    run({{CMD_GETCHOICE, "xy 2"},
         {CMD_OUTPUTANSWER, "\"Choice: \" 2"},
         {CMD_OUTPUTANSWER, "2"},
         {CMD_OUTPUTANSWER, "\"None: \" 7"},
         {CMD_POSTINFO, " "}},
        "Y");
    const StatementListing& listing = ran->listing();
    ASSERT_EQ(listing.count, 4);
    EXPECT_EQ(listing.statement(0), "Choice: Y");
    EXPECT_EQ(listing.statement(1), "Y");
    EXPECT_EQ(listing.statement(2), "None: ");
    EXPECT_EQ(listing.statement(3), "** Dummy User answered on 27-Aug-91 at 04:00");
    EXPECT_EQ(answerBytes->bytes(),
              "Choice: Y\r\nY\r\nNone: \r\n** Dummy User answered on 27-Aug-91 at 04:00\r\n");
}

// ---- SetFlag and SetSecurity on the status row ----

struct FlagCase {
    const char* text;
    // Sets begin 12 columns apart and A1 is at column 4, so B8 is at 4 + 12 + 7 = 23 and C3 at 4 +
    // 24 + 2 = 30.
    int col;  // -1: the line changes nothing
    char shown;
};

void PrintTo(const FlagCase& flag, std::ostream* out) {
    *out << '"' << flag.text << '"';
}

class SimSetFlagTest : public SimCommandsTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(SimSetFlagTest, WritesOnlyItsOwnCell) {
    drawStatusRow();
    // Every flag shown on first, so that an "off" is seen to land.
    for (int set = 0; set < 4; ++set) {
        for (int number = 1; number <= 8; ++number) {
            showFlag(set, number, true);
        }
    }
    std::string before = rowText(STATUS_ROW);
    run({{CMD_SETFLAG, GetParam().text}});
    std::string expected = before;
    // A column of -1 must not be used as an index; the row is then expected to stay exactly as it
    // was.
    if (GetParam().col >= 0) {
        expected[GetParam().col] = GetParam().shown;
    }
    EXPECT_EQ(rowText(STATUS_ROW), expected);
    EXPECT_TRUE(allAttr(STATUS_ROW, 0, SCREEN_COLS - 1, ATTR_WHITE_ON_CYAN));
}

// The lines that change nothing name a set after D, a number outside 1 to 8, or leave out the
// number or the state. Tests are named by index because these texts hold spaces and signs that a
// test name can't have.
INSTANTIATE_TEST_SUITE_P(
    Flags, SimSetFlagTest,
    ::testing::Values(FlagCase{"B8 ON", 23, 'X'}, FlagCase{"D1 OFF", 40, '-'},
                      FlagCase{"a1 on", 4, 'X'}, FlagCase{"c3 Off", 30, '-'},
                      FlagCase{"A2 xN", 5, 'X'},  // only the second letter counts
                      FlagCase{"E1 OFF", -1, ' '}, FlagCase{"A9 OFF", -1, ' '},
                      FlagCase{"B0 OFF", -1, ' '}, FlagCase{"A-1 OFF", -1, ' '},
                      FlagCase{"A1", -1, ' '}, FlagCase{" ", -1, ' '}),
    [](const auto& instance) { return "case" + std::to_string(instance.index); });

TEST_F(SimCommandsTest, SetSecurityReplacesTheLevelField) {
    drawStatusRow();
    run({{CMD_SETSECURITY, "25"}});
    // The label takes 16 columns from 53, so the level starts at 69. Its field is 11 columns wide
    // and is blanked behind the new text.
    EXPECT_EQ(rowText(STATUS_ROW, 53, 79), "Security Level: 25         ");
    EXPECT_TRUE(allAttr(STATUS_ROW, 0, SCREEN_COLS - 1, ATTR_WHITE_ON_CYAN));
}

// Of the 15 digits, 11 fit in columns 69 to 79. The other four must neither run on into the start
// of the row nor scroll the screen, which the checks of columns 0 to 11 and of row 23 show.
TEST_F(SimCommandsTest, SetSecurityTooLongIsCutAtTheRowEnd) {
    drawStatusRow();
    putText("above", 23, 0, ATTR_NORMAL);
    run({{CMD_SETSECURITY, "123456789012345"}});
    EXPECT_EQ(rowText(STATUS_ROW, 69, 79), "12345678901");
    EXPECT_EQ(rowText(STATUS_ROW, 0, 11), "  A --------");
    EXPECT_EQ(trimmedRow(23), "above");
}

TEST_F(SimCommandsTest, LogEntryTooLongIsCutAtColumn79) {
    std::string text = "\"" + std::string(100, 'L') + "\"";
    run({{CMD_LOGENTRY, text}});
    // The text is 102 characters long with its quotes; the row takes the first 80, the opening
    // quote and 79 letters. The mark on row 4 shows that the rest was dropped and not wrapped.
    EXPECT_EQ(rowText(3), text.substr(0, 80));
    EXPECT_EQ(trimmedRow(4), "#");
}

}  // namespace

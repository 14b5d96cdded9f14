// Display and LogEntry: one free text between double quotes.
#include <string>
#include <vector>

#include "commands/text_dialogs.h"
#include "dialog_fixture.h"

using namespace dialogs_test;

namespace {

class DisplayLines : public CommandDialogTest, public ::testing::WithParamInterface<TypingCase> {};

// Whether the text is saved, refused or given up with Esc, the dialog has to leave the screen as
// it found it; what it changes is the script.
TEST_P(DisplayLines, WriteTheTypingBetweenQuotes) {
    const TypingCase& c = GetParam();
    useScript(c.before);
    editorState.insertMode = c.insertMode;
    // Taken after the script and the mode are set but before the dialog draws, so it is the state
    // to come back to.
    ScreenPicture before = screenNow();
    run(displayDialog, c.keys);
    EXPECT_EQ(script(), c.after);
    EXPECT_EQ(screenNow(), before);
}

// The quotes are part of the stored parameter, while the '|' is kept as typed.
const Line HELLO{CMD_DISPLAY, "\"Hello|World\""};

// The preloaded cases show that loading drops the first and last character whatever they are: an
// unquoted Hello comes into the field as ell and is saved with quotes around it. A line of one
// blank leaves an empty field, so Enter closes the dialog and the line keeps its blank. In insert
// mode the new line goes in before the current one, which stays.
INSTANTIATE_TEST_SUITE_P(
    Table, DisplayLines,
    ::testing::Values(
        TypingCase{"typed", {}, 0, keys({"Hello|World", ENTER, "y"}), {HELLO}},
        TypingCase{"enter_saves", {}, 0, keys({"Hello|World", ENTER, ENTER}), {HELLO}},
        TypingCase{"blanks_and_quotes_kept",
                   {},
                   0,
                   keys({"  say \"hi\" ", ENTER, "y"}),
                   {{CMD_DISPLAY, "\"  say \"hi\" \""}}},
        TypingCase{"answered_no", {}, 0, keys({"Hello", ENTER, "n"}), {}},
        // An empty field closes at once, without the question.
        TypingCase{"empty", {}, 0, keys({ENTER}), {}},
        TypingCase{"esc", {}, 0, keys({"Hello", ESC}), {}},
        // Overwrite mode on a Display line starts from its text without the quotes.
        TypingCase{
            "preloaded", {HELLO}, 0, keys({"!", ENTER, "y"}), {{CMD_DISPLAY, "\"Hello|World!\""}}},
        TypingCase{"preloaded_unquoted",
                   {{CMD_DISPLAY, "Hello"}},
                   0,
                   keys({ENTER, "y"}),
                   {{CMD_DISPLAY, "\"ell\""}}},
        TypingCase{
            "preloaded_one_blank", {{CMD_DISPLAY, " "}}, 0, keys({ENTER}), {{CMD_DISPLAY, " "}}},
        // Insert mode leaves the line alone: the field starts empty.
        TypingCase{"insert_mode", {HELLO}, 1, keys({ENTER}), {HELLO}},
        TypingCase{"insert_mode_inserts",
                   {HELLO},
                   1,
                   keys({"x", ENTER, "y"}),
                   {{CMD_DISPLAY, "\"x\""}, HELLO}},
        // Another command's line is replaced, changing its command.
        TypingCase{"other_command",
                   {{CMD_LOGENTRY, "\"log\""}},
                   0,
                   keys({"x", ENTER, "y"}),
                   {{CMD_DISPLAY, "\"x\""}}}),
    ByName());

// Of the 240 characters typed the last 8 are dropped; 232 and the two quotes make 234 in the
// stored line.
TEST_F(CommandDialogTest, DisplayTextStopsAt232CharactersSoTheQuotesFit) {
    run(displayDialog, keys({Keys('x', 240), ENTER, "y"}));
    std::string expected = "\"" + std::string(232, 'x') + "\"";
    EXPECT_EQ(script(), (std::vector<Line>{{CMD_DISPLAY, expected}}));
}

// What differs between the two panels. The title row and the prompt are compared over the full 80
// columns, so both have to be exactly 80 characters long.
struct Panel {
    DialogAction dialog;
    CommandCode code;
    std::string titleRow;
    const char* prompt;
    const char* question;
};

TEST_F(CommandDialogTest, TextPanelsSpanTheScreenWithTheirOwnPromptAndQuestion) {
    // The border left of the title is shortened to suit its length: 33 + 7 + 40 and 32 + 8 + 40
    // both give 80.
    const Panel panels[] = {
        {displayDialog, CMD_DISPLAY, std::string(33, H) + "Display" + std::string(40, H),
         "    String or question to display (Use '|' character to add a CR-linefeed)      ",
         " Save this data? <Y/n> "},
        {logEntryDialog, CMD_LOGENTRY, std::string(32, H) + "LogEntry" + std::string(40, H),
         "                Enter Text you want posted to the System Log                    ",
         "Save this data? <Y/n>:  "},
    };
    for (const Panel& panel : panels) {
        // The script is emptied before each run, so no line is preloaded and the field starts
        // blank.
        useScript({});
        ScreenPicture open = shownAfter(panel.dialog, {});
        EXPECT_EQ(open.rowText(14, 0, 79), panel.titleRow);
        EXPECT_EQ(open.rowText(15, 0, 79), panel.prompt);
        EXPECT_EQ(open.rowText(18, 0, 79), std::string(80, ' '));
        EXPECT_EQ(open.rowText(19, 0, 79), std::string(80, H));
        EXPECT_TRUE(open.allAttr(17, 0, 79, 116));
        // Row 17 is left out because it is the field, checked above with its own attribute.
        for (int row : {14, 15, 16, 18, 19}) {
            EXPECT_TRUE(open.allAttr(row, 0, 79, 31)) << "row " << row;
        }

        useScript({});
        ScreenPicture asking = shownAfter(panel.dialog, keys({"Hi", ENTER}));
        EXPECT_EQ(asking.textAt(19, 25, panel.question), panel.question);
        // The question starts at column 25, so its last column is 24 plus its length: 47 for the
        // 23 characters of Display, 48 for the 24 of LogEntry.
        EXPECT_TRUE(asking.allAttr(19, 25, 24 + std::string(panel.question).size(), 79));
        EXPECT_EQ(asking.rowText(19, 0, 24), std::string(25, H));

        useScript({});
        run(panel.dialog, keys({"Hi", ENTER, "y"}));
        EXPECT_EQ(script(), (std::vector<Line>{{panel.code, "\"Hi\""}}));
    }
}

TEST_F(CommandDialogTest, LogEntryPreloadsItsOwnLineOnly) {
    useScript({{CMD_LOGENTRY, "\"Called in\""}});
    ScreenPicture shown = shownAfter(logEntryDialog, {});
    // Nine characters of text and four blanks: neither quote has come into the field.
    EXPECT_EQ(shown.rowText(17, 0, 12), "Called in    ");

    // The current line now belongs to Display, so its text must not show up in the LogEntry field.
    useScript({HELLO});
    shown = shownAfter(logEntryDialog, {});
    EXPECT_EQ(shown.rowText(17, 0, 12), std::string(13, ' '));
}

}  // namespace

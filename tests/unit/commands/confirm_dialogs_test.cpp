// The seven dialogs that ask only yes or no.
#include <string>
#include <vector>

#include "commands/confirm_dialogs.h"
#include "dialog_fixture.h"

using namespace dialogs_test;

namespace {

// Each yes/no dialog is one row of a table that feeds two parameterised tests: one compares the
// box drawn while the dialog waits for its first key, the other answers y and checks the stored
// line, the cursor and the restored screen. Two further tests try the answer keys on the Quit
// dialog and set its replacing against Blank Line's inserting. They share the script store and
// editor state, which the fixture's useScript fills anew.
struct ConfirmCase {
    const char* name;
    DialogAction dialog;
    CommandCode code;
    int left;
    int width;
    // Frame characters between the top left corner and the title. For Endif, 1 + 17 + 5 leaves
    // topBorder 20 more before the right corner, 44 in all.
    int lead;
    const char* title;
    // Fills the box from side to side, so its length with blanks is width - 2: 42 characters for
    // Endif's 44.
    const char* question;
};

void PrintTo(const ConfirmCase& c, std::ostream* out) {
    *out << c.name;
}

const ConfirmCase CONFIRM_DIALOGS[] = {
    {"Clearscreen", clearScreenDialog, CMD_CLEARSCREEN, 2, 76, 30, "Clearscreen",
     " Do you want to clear the screen at this point in the questionaire? <Y/n> "},
    {"Endif", endIfDialog, CMD_ENDIF, 15, 44, 17, "EndIf",
     "     End previous If statement?  <Y/n>    "},
    {"Else", elseDialog, CMD_ELSE, 20, 40, 17, "Else", "     Add an Else statement?  <Y/n>    "},
    {"UpdateBoards", updateBoardsDialog, CMD_UPDATEBOARDS, 15, 44, 14, "UpdateBoards",
     "   Add an UpdateBoards statement?  <Y/n>  "},
    {"PostInfo", postInfoDialog, CMD_POSTINFO, 15, 49, 19, "PostInfo",
     " Post user name, date and time answered  <Y/n> "},
    {"Quit", quitDialog, CMD_QUIT, 10, 64, 27, "Quit",
     " Insert a command to immediately quit the questionaire  <Y/n> "},
    {"BlankLine", blankLineDialog, CMD_TEXT, 2, 78, 30, "Blank Line",
     " Insert a blank line in q-a file(text formatting only, not a command) <Y/n> "},
};

class ConfirmDialogs : public CommandDialogTest,
                       public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(ConfirmDialogs, DrawTheRedBoxWithTheTitleInTheTopBorder) {
    const ConfirmCase& c = GetParam();
    // With no keys queued the dialog stops at its first wait, so the picture is the freshly drawn
    // box.
    ScreenPicture shown = shownAfter(c.dialog, {});
    int right = c.left + c.width - 1;
    EXPECT_EQ(shown.rowText(10, c.left, right), topBorder(c.width, c.lead, c.title));
    EXPECT_EQ(shown.rowText(11, c.left, right), V + std::string(c.question) + V);
    EXPECT_EQ(shown.rowText(12, c.left, right), bottomBorder(c.width));
    for (int row = 10; row <= 12; ++row) {
        EXPECT_TRUE(shown.allAttr(row, c.left, right, 79)) << "row " << row;
    }
    // Nothing drawn beside the box.
    EXPECT_EQ(shown.rowText(11, 0, c.left - 1), std::string(c.left, 'l'));
}

TEST_P(ConfirmDialogs, WriteTheOneBlankLineOnYesAndRestoreTheScreen) {
    const ConfirmCase& c = GetParam();
    ScreenPicture before = screenNow();
    run(c.dialog, keys({"y"}));
    EXPECT_EQ(script(), (std::vector<Line>{{c.code, " "}}));
    EXPECT_EQ(editorState.cursorLine, 1);
    EXPECT_EQ(screenNow(), before);
}

INSTANTIATE_TEST_SUITE_P(All, ConfirmDialogs, ::testing::ValuesIn(CONFIRM_DIALOGS), ByName());

TEST_F(CommandDialogTest, OnlyEnterYAndLowerYSaveAtAQuestion) {
    struct Answer {
        std::uint16_t key;
        bool saves;
    };
    const Answer answers[] = {{ENTER, true}, {'y', true}, {'Y', true},   {'n', false}, {'N', false},
                              {ESC, false},  {F1, false}, {DOWN, false}, {' ', false}};
    for (const Answer& answer : answers) {
        // A saved answer replaces this line, so it has to be laid down again for each key.
        useScript({{CMD_ENDIF, " "}});
        ScreenPicture before = screenNow();
        // One key has to end the dialog: a second wait would find the queue empty and throw. F1
        // and the blank therefore count as no instead of being ignored.
        run(quitDialog, {answer.key});
        Line expected = answer.saves ? Line{CMD_QUIT, " "} : Line{CMD_ENDIF, " "};
        EXPECT_EQ(script(), std::vector<Line>{expected}) << "key " << answer.key;
        EXPECT_EQ(screenNow(), before);
    }
}

// Overwrite mode: Quit replaces the cursor line, Blank line goes in above it.
TEST_F(CommandDialogTest, BlankLineInsertsEvenInOverwriteMode) {
    const std::vector<Line> start = {{CMD_ENDIF, " "}, {CMD_ELSE, " "}};
    useScript(start, 1000, 1);
    run(quitDialog, keys({"y"}));
    EXPECT_EQ(script(), (std::vector<Line>{{CMD_ENDIF, " "}, {CMD_QUIT, " "}}));
    EXPECT_EQ(editorState.cursorLine, 1);

    useScript(start, 1000, 1);
    run(blankLineDialog, keys({"y"}));
    EXPECT_EQ(script(), (std::vector<Line>{{CMD_ENDIF, " "}, {CMD_TEXT, " "}, {CMD_ELSE, " "}}));
    EXPECT_EQ(editorState.cursorLine, 2);
}

}  // namespace

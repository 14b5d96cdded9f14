/*
 * Asks a yes-or-no question for each command without argument and stores the line when the answer
 * is yes. A ConfirmDialog holds what differs between them; runConfirmDialog saves the screen, has
 * confirmed draw the box and read one key, and commits at the cursor line. The blank line shares
 * the question but takes its own way into the store.
 */
#include "commands/confirm_dialogs.h"

#include "commands/commit_line.h"
#include "commands/dialog_box.h"
#include "commands/dialog_screen.h"
#include "screen/windows.h"
#include "script/arguments.h"

namespace {

struct ConfirmDialog {
    CommandCode code;
    DialogBox box;
    const char* question;  // between the two side bars
};

// The question fills the box exactly: width 76 less two side bars leaves 74 cells, and the text
// has 74 characters. A longer text would be cut, so it needs a wider box.
const ConfirmDialog CLEAR_SCREEN = {
    CMD_CLEARSCREEN,
    {2, 76, 30, "Clearscreen", ATTR_WHITE_ON_RED},
    " Do you want to clear the screen at this point in the questionaire? <Y/n> "};
const ConfirmDialog END_IF = {CMD_ENDIF,
                              {15, 44, 17, "EndIf", ATTR_WHITE_ON_RED},
                              "     End previous If statement?  <Y/n>    "};
const ConfirmDialog ELSE = {
    CMD_ELSE, {20, 40, 17, "Else", ATTR_WHITE_ON_RED}, "     Add an Else statement?  <Y/n>    "};
const ConfirmDialog UPDATE_BOARDS = {CMD_UPDATEBOARDS,
                                     {15, 44, 14, "UpdateBoards", ATTR_WHITE_ON_RED},
                                     "   Add an UpdateBoards statement?  <Y/n>  "};
const ConfirmDialog POST_INFO = {CMD_POSTINFO,
                                 {15, 49, 19, "PostInfo", ATTR_WHITE_ON_RED},
                                 " Post user name, date and time answered  <Y/n> "};
const ConfirmDialog QUIT = {CMD_QUIT,
                            {10, 64, 27, "Quit", ATTR_WHITE_ON_RED},
                            " Insert a command to immediately quit the questionaire  <Y/n> "};
// From column 2 a width of 78 ends in column 79, the last of an 80-column screen, so this box
// cannot grow to the right.
const ConfirmDialog BLANK_LINE = {
    CMD_TEXT,
    {2, 78, 30, "Blank Line", ATTR_WHITE_ON_RED},
    " Insert a blank line in q-a file(text formatting only, not a command) <Y/n> "};

// Asks the question; true when the answer was yes.
bool confirmed(const ConfirmDialog& dialog) {
    drawTopBorder(dialog.box, DIALOG_TOP_ROW);
    drawBoxRow(dialog.box, DIALOG_TOP_ROW + 1, dialog.question);
    drawBottomBorder(dialog.box, DIALOG_TOP_ROW + 2);
    return answeredYes();
}

void runConfirmDialog(const ConfirmDialog& dialog, int cursorLine) {
    // This must come before the drawing, so that the saved picture has no box in it. It is put
    // back when the function ends, after any commit.
    DialogScreen screen(SLOT_FULL_SCREEN);
    if (confirmed(dialog)) {
        commitDialogLine(cursorLine, dialog.code, NO_ARGUMENT);
    }
}

}  // namespace

void clearScreenDialog(int cursorLine) {
    runConfirmDialog(CLEAR_SCREEN, cursorLine);
}
void endIfDialog(int cursorLine) {
    runConfirmDialog(END_IF, cursorLine);
}
void elseDialog(int cursorLine) {
    runConfirmDialog(ELSE, cursorLine);
}
void updateBoardsDialog(int cursorLine) {
    runConfirmDialog(UPDATE_BOARDS, cursorLine);
}
void postInfoDialog(int cursorLine) {
    runConfirmDialog(POST_INFO, cursorLine);
}
void quitDialog(int cursorLine) {
    runConfirmDialog(QUIT, cursorLine);
}

// A blank line is always inserted, whatever the insert mode.
void blankLineDialog(int cursorLine) {
    DialogScreen screen(SLOT_FULL_SCREEN);
    if (confirmed(BLANK_LINE)) {
        // This tries to open a line first in either mode, where commitDialogLine does so only in
        // insert mode.
        commitBlankLine(cursorLine);
    }
}

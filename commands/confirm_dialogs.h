#pragma once
// The dialogs of the commands without argument: one yes-or-no question in a
// red box, and on yes the line at the cursor. Like every command dialog, each
// returns when it has stored its line or been left, with the screen as it
// was before but for the line written.

void endIfDialog(int cursorLine);
void elseDialog(int cursorLine);
void updateBoardsDialog(int cursorLine);
void postInfoDialog(int cursorLine);
void clearScreenDialog(int cursorLine);
void quitDialog(int cursorLine);
// A blank line, inserted above the cursor line whatever the insert mode.
void blankLineDialog(int cursorLine);

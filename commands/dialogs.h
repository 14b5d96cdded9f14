#pragma once
// The command dialogs, one for each item of the pull-down menus. Each builds
// one command line at the cursor line and returns when it has stored it or
// been left; the screen is as it was before, but for the line written.

void displayDialog(int cursorLine);
void changeColorDialog(int cursorLine);
void askDialog(int cursorLine);
void getChoiceDialog(int cursorLine);
void outputAnswerDialog(int cursorLine);
void listAnswerDialog(int cursorLine);
void ifDialog(int cursorLine);
void endIfDialog(int cursorLine);
void elseDialog(int cursorLine);
void setFlagDialog(int cursorLine);
void setSecurityDialog(int cursorLine);
void updateBoardsDialog(int cursorLine);
void postInfoDialog(int cursorLine);
void clearScreenDialog(int cursorLine);
void quitDialog(int cursorLine);
void logEntryDialog(int cursorLine);
void blankLineDialog(int cursorLine);

#pragma once
// The page of 22 script lines on rows 2 to 23.
// The current line is white on green across the whole row, the lines of a
// marked block black on grey, every other line light cyan on black.

constexpr int TEXT_TOP_ROW = 2;
constexpr int TEXT_BOTTOM_ROW = 23;
constexpr int PAGE_LINES = TEXT_BOTTOM_ROW - TEXT_TOP_ROW + 1;

// Draws one line on its row, the whole row in attr.
void drawLine(int line, int attr);
// Draws lines topLine .. topLine + 21 without blanking the area first.
void drawPage();
// Blanks rows 2 to 23.
void clearTextArea();
// clearTextArea, drawPage, and the current line highlighted.
void refreshView();
// Brings a cursor below the page onto it, then blanks and draws the page.
void revealCursor();

// The attribute of a line that is not the current one.
int ordinaryAttr(int line);

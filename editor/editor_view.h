#pragma once
// The page of 22 script lines on rows 2 to 23 and the editor's key handler.

constexpr int TEXT_TOP_ROW = 2;
constexpr int TEXT_BOTTOM_ROW = 23;
constexpr int PAGE_LINES = TEXT_BOTTOM_ROW - TEXT_TOP_ROW + 1;

constexpr int ATTR_CURRENT_LINE = 47;  // bright white on green, the whole row
constexpr int ATTR_TEXT_LINE = 11;     // light cyan on black
constexpr int ATTR_BLOCK_LINE = 112;   // black on light grey, the whole row
constexpr int ATTR_SCROLLED_IN = 0;    // the row a one-row scroll leaves empty

// Draws one line on its row, the whole row in attr.
void drawLine(int line, int attr);
// Draws lines topLine .. topLine + 21 without blanking the area first.
void drawPage();
// Blanks rows 2 to 23.
void clearTextArea();
// clearTextArea, drawPage, and the current line in attribute 47.
void refreshView();
// Brings a cursor below the page onto it, then blanks and draws the page.
void revealCursor();
// Acts on the scan code of an extended key; keys it does not know are ignored.
void handleEditorKey(int scanCode);

// The attribute of a line that is not the current one: 112 in the block, else 11.
int ordinaryAttr(int line);

#pragma once
// The page of 22 script lines on rows 2 to 23 and the editor's key handler.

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

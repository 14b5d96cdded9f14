#pragma once
// What the keys of the view do: moving the current line and the page,
// scrolling sideways, and setting or clearing the block marks.

void moveUp();
void moveDown();
void pageUp();
void pageDown();
void goHome();
void goEnd();
void scrollLeft();
void scrollRight();

void markBlockStart();
void markBlockEnd();
void unmarkBlock();

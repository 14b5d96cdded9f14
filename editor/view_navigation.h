#pragma once
// What the movement keys of the view do: moving the current line and the
// page, and scrolling sideways.

void moveUp();
void moveDown();
void pageUp();
void pageDown();
void goHome();
void goEnd();
void scrollLeft();
void scrollRight();
// Makes line the current line and shows the page with it: the page stays
// when the line is on it, else the line comes to the top of the page (as
// far as the page can still be filled from the script's end).
void showLineAsCurrent(int line);

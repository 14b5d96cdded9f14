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

#pragma once
// Changecolor: the arrow keys step the foreground and background colours
// and a sample shows them at once.

void changeColorDialog(int cursorLine);

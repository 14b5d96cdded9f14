#pragma once
// Single-line framed boxes drawn over whatever the screen shows: the key
// help and the messages of the block operations. Each call writes one row
// of a box that is width cells wide from column col, bars included.

// The top border, with a title set into it after linesBefore horizontal lines.
void putBoxTop(int row, int col, int width, int attr, int linesBefore = 0, const char* title = "");
void putBoxBottom(int row, int col, int width, int attr);
// A text row: the left bar, blanks, the text, blanks up to the right bar.
void putBoxText(int row, int col, int width, int attr, int blanks = 0, const char* text = "");

#pragma once
// The three field editors through which every typed value passes. Each edits
// a NUL-terminated text in a buffer the caller owns, of size bytes, so at most
// size - 1 characters. On return the buffer holds the text after Enter, or
// the empty string after Esc; the editors draw only the text itself.

// Edits a short text in place on one row, from column col.
void editField(char* buffer, int size, int row, int col, int attr);

// Edits a long text through a window of last + 1 cells from (row, col) that
// scrolls sideways, with a "Column:" indicator on row - 1 in labelAttr.
void editLongField(char* buffer, int size, int last, int row, int col, int attr, int labelAttr);

// A bare prompt that only appends and erases; it always starts empty.
void promptLine(char* buffer, int size, int row, int col, int attr);

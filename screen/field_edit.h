#pragma once
// editField, one of the three field editors through which every typed value
// passes. Each edits a NUL-terminated text in a buffer the caller owns, of
// size bytes, so at most size - 1 characters. On return the buffer holds the
// text after Enter, or the empty string after Esc; the editors draw only the
// text itself. The other two are in long_field.h and prompt_line.h.

// Edits a short text in place on one row, from column col.
void editField(char* buffer, int size, int row, int col, int attr);

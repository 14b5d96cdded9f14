#pragma once
// promptLine: a field editor (as field_edit.h describes them) for a bare
// prompt that only appends and erases at its end.

// It always starts empty.
void promptLine(char* buffer, int size, int row, int col, int attr);

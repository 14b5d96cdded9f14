#pragma once
// editLongField: a field editor (as field_edit.h describes them) for a text
// longer than the row that shows it.

// Edits a long text through a window of last + 1 cells from (row, col) that
// scrolls sideways, with a "Column:" indicator on row - 1 in labelAttr.
void editLongField(char* buffer, int size, int last, int row, int col, int attr, int labelAttr);

#pragma once
// The simulator's status row, STATUS_ROW: where F2 shows the dummy caller's
// flags and security level as the run changes them.
// The row is white on cyan; the field being edited is white on red.
#include <string_view>

#include "screen/screen.h"
#include "script/field_limits.h"

constexpr int SECURITY_FIELD_COL = 69;
constexpr int SECURITY_FIELD_WIDTH = 6;

// The column of flag 1 of set 0 to 3 (A to D).
constexpr int flagSetColumn(int set) {
    return 4 + 12 * set;
}

// The row as every set-up starts it: all flags off and the level 0.
void drawStatusRow();
// Writes "X" or "-" in the cell of flag number 1 to 8 of a set.
void showFlag(int set, int number, bool on);
// Blanks the level field and writes the text from its first column; a text
// longer than the field runs on and is cut at column 79.
void showSecurityLevel(std::string_view level);

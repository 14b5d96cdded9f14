#pragma once
// The simulator's status row, row 24: the dummy caller's flags and security
// level live there and nowhere else while a run goes on.
#include <string_view>

constexpr int STATUS_ROW = 24;
constexpr int ATTR_STATUS = 63;  // bright white on cyan
constexpr int SECURITY_FIELD_COL = 69;
constexpr int SECURITY_FIELD_WIDTH = 6;

// The column of flag 1 of set 0 to 3 (A to D).
constexpr int flagSetColumn(int set) {
    return 4 + 12 * set;
}

// Set 0 to 3 for a letter A to D in either case; -1 for any other character.
int flagSetOfLetter(char letter);

// The row as every set-up starts it: all flags off and the level 0.
void drawStatusRow();
// Writes "X" or "-" in the cell of flag number 1 to 8 of a set.
void showFlag(int set, int number, bool on);
// Blanks the level field and writes the text from its first column; a text
// longer than the field runs on and is cut at column 79.
void showSecurityLevel(std::string_view level);

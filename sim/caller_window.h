#pragma once
// The dummy caller's screen during a simulation: rows 0 to 23 of the text
// screen with an output position of its own. Row 24 is the status row and
// never moves.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

#include "screen/screen.h"

constexpr int CALLER_LAST_ROW = STATUS_ROW - 1;
constexpr int CALLER_LAST_COL = LAST_COL;

// How the window fills a row, for the caller of a run without a terminal
// too, which writes what the window would show. A character written at col
// leaves the output at the column returned, or at the start of the next row
// (nothing returned) when it filled the last column.
constexpr std::optional<int> columnAfterCharacter(int col) {
    return col >= CALLER_LAST_COL ? std::nullopt : std::optional<int>(col + 1);
}
// How many characters of a text shown from col fit in the rest of the row.
constexpr std::size_t roomInRow(int col) {
    const int room = std::max(CALLER_LAST_COL - col + 1, 0);
    return static_cast<std::size_t>(room);
}

// Column 0 of the next row; on row 23 the window scrolls up instead and the
// new row is blank in ATTR_NORMAL.
void callerNewLine();
// Writes one character at the output position and advances, wrapping after
// column 79 as callerNewLine does.
void callerPutChar(char ch, int attr);
// Writes a text from the output position in one run; the position stays.
// What does not fit in the rest of the row is cut at column 79.
void callerShowText(std::string_view text, int attr);
// Blanks the window; the output position goes to row 0, column 0.
void callerClear();

// The output position, and the few moves the answer input makes on it.
int callerRow();
int callerColumn();
void callerSetColumn(int col);
void callerHome();
// Places the hardware cursor at the output position.
void callerPlaceCursor();

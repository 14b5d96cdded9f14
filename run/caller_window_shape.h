#pragma once
// The dummy caller's screen as every caller fills it: 24 rows of 80 columns
// (F2's window above the status row), so that a caller without a terminal
// breaks and cuts its text where the window would.
#include <algorithm>
#include <cstddef>
#include <optional>

constexpr int CALLER_LAST_ROW = 23;
constexpr int CALLER_LAST_COL = 79;

// A character written at col leaves the output at the column returned, or at
// the start of the next row (nothing returned) when it filled the last column.
constexpr std::optional<int> columnAfterCharacter(int col) {
    return col >= CALLER_LAST_COL ? std::nullopt : std::optional<int>(col + 1);
}
// How many characters of a text shown from col fit in the rest of the row.
constexpr std::size_t roomInRow(int col) {
    const int room = std::max(CALLER_LAST_COL - col + 1, 0);
    return static_cast<std::size_t>(room);
}

/*
 * Keeps an output position inside the caller's rows and turns each output into cell writes or a
 * scroll of those rows alone. Single characters advance the position and wrap through newLine,
 * while showText leaves it where it was.
 */
#include "sim/caller_window.h"

#include <algorithm>
#include <cstddef>
#include <optional>

void CallerWindow::newLine() {
    colAt = 0;
    if (rowAt >= CALLER_LAST_ROW) {
        scrollWindow(0, 0, CALLER_LAST_ROW, CALLER_LAST_COL, SCROLL_UP, ATTR_NORMAL, 1);
        rowAt = CALLER_LAST_ROW;
    } else {
        ++rowAt;
    }
}

void CallerWindow::putChar(char ch, int attr) {
    putRepeated(ch, 1, rowAt, colAt, attr);
    // No next column means the last one was just filled, so the wrap, and on the bottom row the
    // scroll, happens at once and not at the next character.
    if (std::optional<int> next = columnAfterCharacter(colAt)) {
        colAt = *next;
    } else {
        newLine();
    }
}

void CallerWindow::showText(std::string_view text, int attr) {
    std::string_view shown = text.substr(0, roomInRow(colAt));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        putCell(rowAt, colAt + static_cast<int>(i), shown[i], attr);
    }
}

void CallerWindow::clear() {
    clearWindow(0, 0, CALLER_LAST_ROW, CALLER_LAST_COL);
    rowAt = 0;
    colAt = 0;
}

void CallerWindow::setColumn(int col) {
    colAt = std::clamp(col, 0, CALLER_LAST_COL);
}

void CallerWindow::placeCursor() const {
    setCursor(rowAt, colAt);
}

#include "sim/caller_window.h"

#include <algorithm>

#include "screen/screen.h"

namespace {

// Where the caller's next character goes. It lives for one run: every run
// starts it at the top left (callerHome), as the set-up screen has just
// blanked the window.
struct OutputPosition {
    int row = 0;
    int col = 0;
};
OutputPosition position;

}  // namespace

void callerNewLine() {
    position.col = 0;
    if (position.row >= CALLER_LAST_ROW) {
        scrollWindow(0, 0, CALLER_LAST_ROW, CALLER_LAST_COL, SCROLL_UP, ATTR_NORMAL, 1);
        position.row = CALLER_LAST_ROW;
    } else {
        ++position.row;
    }
}

void callerPutChar(char ch, int attr) {
    putRepeated(ch, 1, position.row, position.col, attr);
    if (std::optional<int> next = columnAfterCharacter(position.col)) {
        position.col = *next;
    } else {
        callerNewLine();
    }
}

void callerShowText(std::string_view text, int attr) {
    std::string_view shown = text.substr(0, roomInRow(position.col));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        putCell(position.row, position.col + static_cast<int>(i), shown[i], attr);
    }
}

void callerClear() {
    clearWindow(0, 0, CALLER_LAST_ROW, CALLER_LAST_COL);
    callerHome();
}

int callerRow() {
    return position.row;
}

int callerColumn() {
    return position.col;
}

void callerSetColumn(int col) {
    position.col = std::clamp(col, 0, CALLER_LAST_COL);
}

void callerHome() {
    position = OutputPosition{};
}

void callerPlaceCursor() {
    setCursor(position.row, position.col);
}

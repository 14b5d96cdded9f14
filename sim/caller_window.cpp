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
    if (position.col >= CALLER_LAST_COL) {
        callerNewLine();
    } else {
        ++position.col;
    }
}

void callerShowText(std::string_view text, int attr) {
    int room = CALLER_LAST_COL - position.col + 1;
    int count = std::min(static_cast<int>(text.size()), room);
    for (int i = 0; i < count; ++i) {
        putCell(position.row, position.col + i, text[i], attr);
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

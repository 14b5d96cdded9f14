#include "menu/menu_drawing.h"

#include <cstring>

#include "screen/frames.h"
#include "screen/screen.h"

namespace {

char upperCase(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

}  // namespace

// Title 0 sits one column in; every later title follows the one before it
// after four columns more than that title's length.
int barTitleColumn(const WindowSlot& bar, int index) {
    if (index == 0) {
        return bar.left + 1;
    }
    int col = bar.left;
    for (int k = 0; k < index; ++k) {
        col += static_cast<int>(std::strlen(bar.items[k])) + 4;
    }
    return col;
}

// The frame leaves the inside alone: the items are drawn there on their own.
void drawMenuFrame(const WindowSlot& menu) {
    const Frame frame = {menu.left, menu.right - menu.left + 1, ATTR_YELLOW_ON_BLACK};
    for (int row = menu.top + 1; row <= menu.bottom - 1; ++row) {
        putFrameSides(frame, row);
    }
    putFrameTop(frame, menu.top);
    putFrameBottom(frame, menu.bottom);
}

void drawPulldownItems(const WindowSlot& menu) {
    clearWindow(menu.top + 1, menu.left + 1, menu.bottom - 1, menu.right - 1);
    for (int i = 0; i < menu.itemCount; ++i) {
        putText(menu.items[i], menu.top + 1 + i, menu.left + 1, ATTR_WHITE_ON_BLACK);
    }
}

void drawBarTitle(const WindowSlot& bar, int index) {
    int col = barTitleColumn(bar, index);
    putText(bar.items[index], bar.top, col, ATTR_WHITE_ON_RED);
    putCell(bar.top, col, upperCase(bar.hotkeys[index]), ATTR_YELLOW_ON_RED);
}

// The bar fills its rectangle, which runs from its first column to column 78.
void drawBar(const WindowSlot& bar) {
    putRepeated(' ', bar.right - bar.left + 1, bar.top, bar.left, ATTR_WHITE_ON_RED);
    for (int i = 0; i < bar.itemCount; ++i) {
        drawBarTitle(bar, i);
    }
}

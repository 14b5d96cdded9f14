#include "menu/menu_drawing.h"

#include <cstring>

#include "screen/screen.h"

namespace {

// Code page 437 single-line box characters.
constexpr char FRAME_TOP_LEFT = static_cast<char>(218);
constexpr char FRAME_TOP_RIGHT = static_cast<char>(191);
constexpr char FRAME_BOTTOM_LEFT = static_cast<char>(192);
constexpr char FRAME_BOTTOM_RIGHT = static_cast<char>(217);
constexpr char FRAME_VERTICAL = static_cast<char>(179);
constexpr char FRAME_HORIZONTAL = static_cast<char>(196);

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

void drawMenuFrame(const WindowSlot& menu) {
    for (int row = menu.top + 1; row <= menu.bottom - 1; ++row) {
        putCell(row, menu.left, FRAME_VERTICAL, ATTR_MENU_FRAME);
        putCell(row, menu.right, FRAME_VERTICAL, ATTR_MENU_FRAME);
    }
    int inside = menu.right - menu.left - 1;
    putRepeated(FRAME_HORIZONTAL, inside, menu.top, menu.left + 1, ATTR_MENU_FRAME);
    putRepeated(FRAME_HORIZONTAL, inside, menu.bottom, menu.left + 1, ATTR_MENU_FRAME);
    putCell(menu.top, menu.left, FRAME_TOP_LEFT, ATTR_MENU_FRAME);
    putCell(menu.top, menu.right, FRAME_TOP_RIGHT, ATTR_MENU_FRAME);
    putCell(menu.bottom, menu.left, FRAME_BOTTOM_LEFT, ATTR_MENU_FRAME);
    putCell(menu.bottom, menu.right, FRAME_BOTTOM_RIGHT, ATTR_MENU_FRAME);
}

void drawPulldownItems(const WindowSlot& menu) {
    clearWindow(menu.top + 1, menu.left + 1, menu.bottom - 1, menu.right - 1);
    for (int i = 0; i < menu.itemCount; ++i) {
        putText(menu.items[i], menu.top + 1 + i, menu.left + 1, ATTR_MENU_ITEM);
    }
}

void drawBarTitle(const WindowSlot& bar, int index) {
    int col = barTitleColumn(bar, index);
    putText(bar.items[index], bar.top, col, ATTR_BAR);
    putCell(bar.top, col, upperCase(bar.hotkeys[index]), ATTR_BAR_HOTKEY);
}

// The bar fills its rectangle, which runs from its first column to column 78.
void drawBar(const WindowSlot& bar) {
    putRepeated(' ', bar.right - bar.left + 1, bar.top, bar.left, ATTR_BAR);
    for (int i = 0; i < bar.itemCount; ++i) {
        drawBarTitle(bar, i);
    }
}

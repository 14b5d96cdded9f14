#include "menu/menu_definitions.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "menu/menu.h"
#include "screen/screen.h"
#include "screen/windows.h"

namespace {

constexpr int LAST_BAR_SLOT = 15;
constexpr int BAR_RIGHT = 78;  // the bar always ends here

// The curses screen owns the terminal while the program runs, so these
// messages are only ever seen in tests and for faulty definitions.
bool refuse(const char* message) {
    std::fputs(message, stdout);
    std::fflush(stdout);
    return false;
}

bool onScreen(int row, int col) {
    return row >= 0 && row <= LAST_ROW && col >= 0 && col <= LAST_COL;
}

void setMenu(WindowSlot& slot, const char* const* items, const char* hotkeys, int count,
             bool framed) {
    slot.items = items;
    slot.hotkeys = hotkeys;
    slot.framed = framed;
    slot.itemCount = count;
    slot.saved = false;
}

int longestItem(const char* const* items, int count) {
    std::size_t longest = 0;
    for (int i = 0; i < count; ++i) {
        longest = std::max(longest, std::strlen(items[i]));
    }
    return static_cast<int>(longest);
}

}  // namespace

// A slot below 0 is as far outside the table as one above it.
bool defineMenuBar(int slot, const char* const* titles, const char* hotkeys, int count, int row,
                   int col, bool framed) {
    if (slot < 0 || slot > LAST_BAR_SLOT) {
        return refuse("Too many menus\n");
    }
    if (!onScreen(row, col)) {
        return refuse("range error");
    }
    if (row + 3 > LAST_ROW) {
        return refuse("menu won't fit");
    }
    WindowSlot& bar = windowSlots[slot];
    bar.top = row;
    bar.bottom = row;
    bar.left = col;
    bar.right = BAR_RIGHT;
    // Room for three rows of the bar's width, though the bar saves one.
    bar.saveBuffer.assign(std::size_t{3} * static_cast<std::size_t>(BAR_RIGHT - col + 1) * 2, 0);
    setMenu(bar, titles, hotkeys, count, framed);
    return true;
}

bool definePulldown(int slot, const char* const* items, const char* hotkeys, int count, int row,
                    int col, bool framed) {
    if (slot < 0 || slot >= static_cast<int>(windowSlots.size())) {
        return refuse("Too many menus\n");
    }
    if (!onScreen(row, col)) {
        return refuse("range error");
    }
    int bottom = row + count + 1;
    int right = col + longestItem(items, count) + 2;
    if (bottom + 1 > LAST_ROW || right + 1 > LAST_COL) {
        return refuse("menu won't fit");
    }
    // The area under a pull-down is a plain window with a buffer of its size.
    defineWindow(row, col, bottom, right, slot, framed);
    setMenu(windowSlots[slot], items, hotkeys, count, framed);
    return true;
}

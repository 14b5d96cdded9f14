#include "menu/menu.h"

#include <cstdint>
#include <cstring>

#include "menu/menu_drawing.h"
#include "screen/screen.h"
#include "screen/windows.h"

int menuCurrentItem = 0;

namespace {

MenuKeyHandler keyHandler = nullptr;
MenuControlKeyHandler controlKeyHandler = nullptr;

struct Position {
    int row;
    int col;
};

// Where item n sits: one item a row inside a pull-down, or its title's
// column on the bar.
Position itemPosition(const WindowSlot& menu, int n, bool pulldown) {
    if (pulldown) {
        return {menu.top + 1 + n, menu.left + 1};
    }
    return {menu.top, barTitleColumn(menu, n)};
}

// A menu defined without items has nothing to draw or highlight.
bool hasItem(const WindowSlot& menu, int n) {
    return n >= 0 && n < menu.itemCount;
}

void drawItem(const WindowSlot& menu, int n, bool pulldown, int attr) {
    Position at = itemPosition(menu, n, pulldown);
    setCursor(at.row, at.col);
    putText(menu.items[n], at.row, at.col, attr);
}

void highlightItem(const WindowSlot& menu, int n, bool pulldown) {
    if (hasItem(menu, n)) {
        drawItem(menu, n, pulldown, ATTR_RED_ON_GREY);
        menuCurrentItem = n;
    }
}

void unhighlightBarTitle(const WindowSlot& bar, int n) {
    setCursor(bar.top, barTitleColumn(bar, n));
    drawBarTitle(bar, n);
}

// The item whose hot key is this character, or -1.
int hotkeyItem(const WindowSlot& menu, std::uint8_t ascii) {
    if (ascii >= 'A' && ascii <= 'Z') {
        ascii = static_cast<std::uint8_t>(ascii - 'A' + 'a');
    }
    const char* found = std::strchr(menu.hotkeys, ascii);
    return found != nullptr ? static_cast<int>(found - menu.hotkeys) : -1;
}

constexpr int STAY = -2;  // the key loop goes on

bool isControlCharacter(std::uint8_t ascii) {
    return ascii < ' ';
}

// A character key: a hot key, Enter or Esc ends the menu; Space moves on;
// the bar hands the other control characters to the editor.
int actOnCharacter(const WindowSlot& menu, bool pulldown, std::uint16_t key, int& n) {
    std::uint8_t ascii = asciiOf(key);
    int hot = hotkeyItem(menu, ascii);
    if (hot >= 0) {
        return hot;
    }
    if (ascii == ASCII_ENTER) {
        if (!pulldown) {
            highlightItem(menu, n, pulldown);
        }
        return n;
    }
    if (ascii == ASCII_ESC) {
        return MENU_ESCAPE;
    }
    if (ascii == ' ') {
        ++n;
    } else if (!pulldown && isControlCharacter(ascii) && controlKeyHandler != nullptr) {
        controlKeyHandler(key);
    }
    return STAY;
}

// An extended key: Left and Right walk the bar or end a pull-down; in a
// pull-down Up and Down move and the rest do nothing, while the bar hands
// everything else to the editor.
int actOnExtendedKey(bool pulldown, std::uint8_t scan, int& n) {
    if (pulldown) {
        if (scan == SCAN_LEFT) {
            return MENU_LEFT;
        }
        if (scan == SCAN_RIGHT) {
            return MENU_RIGHT;
        }
        if (scan == SCAN_UP) {
            --n;
        } else if (scan == SCAN_DOWN) {
            ++n;
        }
        return STAY;
    }
    if (scan == SCAN_LEFT) {
        --n;
    } else if (scan == SCAN_RIGHT) {
        ++n;
    } else if (keyHandler != nullptr) {
        keyHandler(scan);
    }
    return STAY;
}

// Every run starts on the first item, whichever was highlighted before.
int runKeyLoop(const WindowSlot& menu, bool pulldown) {
    int n = 0;
    highlightItem(menu, n, pulldown);
    for (;;) {
        std::uint16_t key = readKey();
        if (pulldown && hasItem(menu, n)) {
            drawItem(menu, n, pulldown, ATTR_WHITE_ON_BLACK);
        }
        int result = asciiOf(key) != 0 ? actOnCharacter(menu, pulldown, key, n)
                                       : actOnExtendedKey(pulldown, scanOf(key), n);
        if (result != STAY) {
            return result;
        }
        if (!pulldown && menuCurrentItem != n && hasItem(menu, menuCurrentItem)) {
            unhighlightBarTitle(menu, menuCurrentItem);
        }
        if (n == menu.itemCount) {
            n = 0;
        }
        if (n < 0) {
            n = menu.itemCount - 1;
        }
        highlightItem(menu, n, pulldown);
    }
}

}  // namespace

void setMenuKeyHandler(MenuKeyHandler handler) {
    keyHandler = handler;
}

void setMenuControlKeyHandler(MenuControlKeyHandler handler) {
    controlKeyHandler = handler;
}

// The area under a menu is saved once and stays saved until it is restored,
// so a menu run again over itself does not save its own picture.
int runMenu(int slot) {
    checkVideoMode();
    WindowSlot& menu = windowSlots.at(slot);
    if (!menu.saved) {
        saveAndBlankWindow(slot);
        menu.saved = true;
    }
    if (menu.framed) {
        drawMenuFrame(menu);
    }
    bool pulldown = slot <= LAST_PULLDOWN_SLOT;
    if (pulldown) {
        drawPulldownItems(menu);
    } else {
        drawBar(menu);
    }
    return runKeyLoop(menu, pulldown);
}

void highlightBarTitle(int slot, int index) {
    const WindowSlot& bar = windowSlots.at(slot);
    drawBar(bar);
    int col = barTitleColumn(bar, index);
    setCursor(bar.top, col);
    putText(bar.items[index], bar.top, col, ATTR_RED_ON_GREY);
    menuCurrentItem = index;
}

#pragma once
// The program's menus as one table: a row for every item of every menu,
// with the text and hot key it shows and what choosing it does, which is
// either the dialog it opens (with the command that dialog writes) or a
// nested menu it opens. The bar, the pull-downs and the editing loop's
// dispatch all come from the table; the layer that knows the dialogs fills it
// in and installs it at start-up, so the editor needs no knowledge of them.
//
// Slots: the pull-down of bar title t is slot t + 1, and the nested menus
// follow them in their order in the table.
#include <span>

#include "script/script_line.h"

using DialogAction = void (*)(int cursorLine);

constexpr int NO_NESTED_MENU = -1;

struct MenuItem {
    const char* text;
    char hotkey;  // the lower-case first letter of the text
    // The dialog the item opens at the cursor line; nullptr for an item that
    // opens a nested menu (or one that does nothing).
    DialogAction dialog;
    // The command of the line the dialog commits; CMD_UNKNOWN for an item
    // that opens a nested menu.
    CommandCode writes;
    int nestedMenu = NO_NESTED_MENU;  // an index into MenuTable::nestedMenus
};

// An item that opens a nested menu instead of a dialog.
constexpr MenuItem nestedMenuItem(const char* text, char hotkey, int nestedMenu) {
    return {text, hotkey, nullptr, CMD_UNKNOWN, nestedMenu};
}

// A framed menu of items, its frame's top left corner at row, col.
struct Pulldown {
    int row;
    int col;
    std::span<const MenuItem> items;
};

struct BarTitle {
    const char* text;
    char hotkey;  // the lower-case first letter of the text
    Pulldown pulldown;
};

struct MenuTable {
    int barRow;
    int barCol;
    std::span<const BarTitle> bar;          // left to right; the bar wraps around
    std::span<const Pulldown> nestedMenus;  // opened from items, never from the bar
};

// Defines the bar and every menu of the table in their slots, and makes the
// editing loop run them. The table and its texts must live as long as the
// menus are used.
void installMenuTable(const MenuTable& table);
// Forgets the table; the editing loop then has nothing to run. The slots
// stay as they are.
void uninstallMenuTable();
// nullptr when none is installed.
const MenuTable* installedMenuTable();

constexpr int pulldownSlotOf(int title) {
    return title + 1;
}
int nestedMenuSlotOf(const MenuTable& table, int nestedMenu);

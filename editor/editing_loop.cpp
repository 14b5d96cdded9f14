#include "editor/editing_loop.h"

#include <cstddef>

#include "editor/editor_state.h"
#include "editor/editor_view.h"
#include "editor/menu_table.h"
#include "menu/menu.h"
#include "screen/attributes.h"
#include "screen/windows.h"

namespace {

bool runNestedMenu(const MenuTable& table, int nestedMenu);

// Does what the item of a menu stands for: its dialog at the current line,
// or its nested menu. False when the nested menu was left with Esc, so the
// menu that opened it runs again. A dialog the table does not name does
// nothing, like a dialog left without storing a line.
bool chooseItem(const MenuTable& table, std::span<const MenuItem> items, int choice) {
    if (choice < 0 || static_cast<std::size_t>(choice) >= items.size()) {
        return true;
    }
    const MenuItem& item = items[static_cast<std::size_t>(choice)];
    if (item.nestedMenu != NO_NESTED_MENU) {
        return runNestedMenu(table, item.nestedMenu);
    }
    if (item.dialog != nullptr) {
        item.dialog(editorState.cursorLine);
    }
    return true;
}

// A nested menu, until a dialog has run (true) or Esc leaves it (false).
// Left and Right lead nowhere from here.
bool runNestedMenu(const MenuTable& table, int nestedMenu) {
    const int slot = nestedMenuSlotOf(table, nestedMenu);
    for (;;) {
        int choice = runMenu(slot);
        if (choice == MENU_LEFT || choice == MENU_RIGHT) {
            continue;
        }
        restoreWindow(slot);
        if (choice == MENU_ESCAPE) {
            return false;
        }
        return chooseItem(table, table.nestedMenus[static_cast<std::size_t>(nestedMenu)].items,
                          choice);
    }
}

// The bar wraps around at both ends.
int leftOf(const MenuTable& table, int selection) {
    const int count = static_cast<int>(table.bar.size());
    return (selection + count - 1) % count;
}
int rightOf(const MenuTable& table, int selection) {
    return (selection + 1) % static_cast<int>(table.bar.size());
}

// How a pull-down was left: the title selected now, and whether its
// pull-down opens next (after Left or Right) or the bar takes over again
// (after a dialog or Esc).
struct PulldownEnd {
    int selection;
    bool openNext;
};

// Runs the pull-down of the selection until it is finished.
PulldownEnd runPulldown(const MenuTable& table, int selection) {
    for (;;) {
        int choice = runMenu(pulldownSlotOf(selection));
        if (choice == MENU_LEFT) {
            return {leftOf(table, selection), true};
        }
        if (choice == MENU_RIGHT) {
            return {rightOf(table, selection), true};
        }
        if (choice == MENU_ESCAPE) {
            return {selection, false};
        }
        const Pulldown& pulldown = table.bar[static_cast<std::size_t>(selection)].pulldown;
        if (!chooseItem(table, pulldown.items, choice)) {
            continue;  // back from a nested menu, on the first item
        }
        return {selection, false};
    }
}

void redrawAfterPulldown(int selection) {
    revealCursor();
    drawLine(editorState.cursorLine, ATTR_WHITE_ON_GREEN);
    highlightBarTitle(MENU_BAR_SLOT, selection);
}

}  // namespace

void runEditingLoop() {
    const MenuTable* table = installedMenuTable();
    if (table == nullptr) {
        return;
    }
    for (;;) {
        int selection = runMenu(MENU_BAR_SLOT);
        if (selection == MENU_ESCAPE) {
            return;
        }
        for (bool open = true; open;) {
            int slot = pulldownSlotOf(selection);
            PulldownEnd end = runPulldown(*table, selection);
            restoreWindow(slot);
            redrawAfterPulldown(end.selection);
            selection = end.selection;
            open = end.openNext;
        }
    }
}

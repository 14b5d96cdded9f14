#include "editor/menu_table.h"

#include <array>
#include <string>
#include <vector>

#include "menu/menu.h"
#include "menu/menu_definitions.h"
#include "screen/windows.h"

namespace {

// What a menu's slot points at: the texts of its entries one after another
// and their hot keys as one string, kept in place while the menu is defined.
struct MenuTexts {
    std::vector<const char*> texts;
    std::string hotkeys;
};

std::array<MenuTexts, WINDOW_SLOT_COUNT> slotTexts;
const MenuTable* installedTable = nullptr;

// Anything with a text and a hot key: a bar title or an item.
template <class Entry>
MenuTexts& keepTexts(int slot, std::span<const Entry> entries) {
    MenuTexts& kept = slotTexts.at(static_cast<std::size_t>(slot));
    kept.texts.clear();
    kept.hotkeys.clear();
    for (const Entry& entry : entries) {
        kept.texts.push_back(entry.text);
        kept.hotkeys.push_back(entry.hotkey);
    }
    return kept;
}

void definePulldownMenu(int slot, const Pulldown& pulldown) {
    const MenuTexts& texts = keepTexts(slot, pulldown.items);
    definePulldown(slot, texts.texts.data(), texts.hotkeys.c_str(),
                   static_cast<int>(pulldown.items.size()), pulldown.row, pulldown.col, true);
}

}  // namespace

void installMenuTable(const MenuTable& table) {
    const MenuTexts& bar = keepTexts(MENU_BAR_SLOT, table.bar);
    defineMenuBar(MENU_BAR_SLOT, bar.texts.data(), bar.hotkeys.c_str(),
                  static_cast<int>(table.bar.size()), table.barRow, table.barCol, false);
    for (std::size_t t = 0; t < table.bar.size(); ++t) {
        definePulldownMenu(pulldownSlotOf(static_cast<int>(t)), table.bar[t].pulldown);
    }
    for (std::size_t n = 0; n < table.nestedMenus.size(); ++n) {
        definePulldownMenu(nestedMenuSlotOf(table, static_cast<int>(n)), table.nestedMenus[n]);
    }
    installedTable = &table;
}

void uninstallMenuTable() {
    installedTable = nullptr;
}

const MenuTable* installedMenuTable() {
    return installedTable;
}

int nestedMenuSlotOf(const MenuTable& table, int nestedMenu) {
    return pulldownSlotOf(static_cast<int>(table.bar.size())) + nestedMenu;
}

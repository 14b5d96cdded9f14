// The program's menu table: what its rows say of each item holds for the
// menus drawn from it and for the dialogs it names.
#include "commands/program_menus.h"

#include <cctype>
#include <cstddef>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "dialog_fixture.h"
#include "menu/menu.h"

using namespace dialogs_test;

namespace {

// Every item of the table with the menu it stands in, the bar's pull-downs
// first, then the nested menus.
struct TableItem {
    int slot;
    const MenuItem* item;
};

std::vector<TableItem> everyItem(const MenuTable& table) {
    std::vector<TableItem> all;
    for (std::size_t t = 0; t < table.bar.size(); ++t) {
        for (const MenuItem& item : table.bar[t].pulldown.items) {
            all.push_back({pulldownSlotOf(static_cast<int>(t)), &item});
        }
    }
    for (std::size_t n = 0; n < table.nestedMenus.size(); ++n) {
        for (const MenuItem& item : table.nestedMenus[n].items) {
            all.push_back({nestedMenuSlotOf(table, static_cast<int>(n)), &item});
        }
    }
    return all;
}

char firstLetterLowered(const char* text) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
}

}  // namespace

TEST(ProgramMenus, EveryHotKeyIsTheLowerCaseFirstLetterOfItsText) {
    const MenuTable& table = programMenuTable();
    for (const BarTitle& title : table.bar) {
        EXPECT_EQ(title.hotkey, firstLetterLowered(title.text)) << title.text;
    }
    for (const TableItem& entry : everyItem(table)) {
        EXPECT_EQ(entry.item->hotkey, firstLetterLowered(entry.item->text)) << entry.item->text;
    }
}

TEST(ProgramMenus, EveryItemOpensADialogOrANestedMenuOfTheTable) {
    const MenuTable& table = programMenuTable();
    for (const TableItem& entry : everyItem(table)) {
        const MenuItem& item = *entry.item;
        SCOPED_TRACE(item.text);
        if (item.nestedMenu == NO_NESTED_MENU) {
            EXPECT_NE(item.dialog, nullptr);
        } else {
            EXPECT_EQ(item.dialog, nullptr);
            EXPECT_GE(item.nestedMenu, 0);
            EXPECT_LT(static_cast<std::size_t>(item.nestedMenu), table.nestedMenus.size());
        }
    }
}

// The menus defined over a scripted terminal.
using ProgramMenuSlots = ScreenTest;

TEST_F(ProgramMenuSlots, EveryMenuFitsWhereItIsDrawn) {
    const MenuTable& table = programMenuTable();
    windowSlots = {};  // no slot defined, as at the start
    testing::internal::CaptureStdout();
    installMenuTable(table);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "a menu was refused";

    const WindowSlot& bar = windowSlots[MENU_BAR_SLOT];
    EXPECT_EQ(bar.itemCount, static_cast<int>(table.bar.size()));
    std::vector<std::pair<int, const Pulldown*>> menus;
    for (std::size_t t = 0; t < table.bar.size(); ++t) {
        menus.emplace_back(pulldownSlotOf(static_cast<int>(t)), &table.bar[t].pulldown);
    }
    for (std::size_t n = 0; n < table.nestedMenus.size(); ++n) {
        menus.emplace_back(nestedMenuSlotOf(table, static_cast<int>(n)), &table.nestedMenus[n]);
    }
    for (const auto& [slot, pulldown] : menus) {
        SCOPED_TRACE(pulldown->items[0].text);
        // Slots above the pull-downs' would run as bars.
        EXPECT_LE(slot, LAST_PULLDOWN_SLOT);
        const WindowSlot& menu = windowSlots[slot];
        EXPECT_EQ(menu.itemCount, static_cast<int>(pulldown->items.size()));
        EXPECT_EQ(menu.top, pulldown->row);
        EXPECT_EQ(menu.left, pulldown->col);
        EXPECT_GT(menu.top, bar.top) << "under the bar";
        EXPECT_LT(menu.bottom, 24) << "above the status row";
        EXPECT_LE(menu.right, 79);
    }
}

namespace {

// How a test leads the dialog of an item: where its title stands and what
// it is, the keys that leave it without saving, and the keys that make it
// commit a line.
struct DialogRun {
    const char* item;
    int row;
    const char* title;
    KeyList leave;
    KeyList commit;
};

const DialogRun DIALOG_RUNS[] = {
    {"String to display", 14, "Display", {ESC}, keys({"Hello", ENTER, "y"})},
    {"Colors to use", 10, "ChangeColor", {ESC}, keys({ENTER, "y"})},
    {"User input", 10, "Ask", {ESC}, keys({"80", ENTER, "3", ENTER, ENTER, "y"})},
    {"Multiple choice", 10, "GetChoice", {ESC}, keys({"AB", ENTER, "4", ENTER, "y"})},
    {"Output answer", 10, "OutputAnswer", {ESC}, keys({"3", ENTER, "Name: ", ENTER, "y"})},
    {"List answer", 10, "ListAnswer", {ESC}, keys({"5", ENTER, "y"})},
    {"If var# = value", 10, "If", {ESC}, keys({"3", ENTER, "Yes", ENTER, "y"})},
    {"Endif", 10, "EndIf", {'n'}, keys({"y"})},
    {"Add Else", 10, "Else", {'n'}, keys({"y"})},
    {"Flags to change", 10, "SetFlag", {ESC}, keys({"d7", ENTER, "on", ENTER, "y"})},
    {"Security level", 10, "SetSecurity", {ESC}, keys({"100", ENTER, "y"})},
    {"UpdateBoards", 10, "UpdateBoards", {'n'}, keys({"y"})},
    {"Postinfo", 10, "PostInfo", {'n'}, keys({"y"})},
    {"Clearscreen", 10, "Clearscreen", {'n'}, keys({"y"})},
    {"Quit in .q-a", 10, "Quit", {'n'}, keys({"y"})},
    {"LogEntry", 14, "LogEntry", {ESC}, keys({"Seen", ENTER, "y"})},
    {"Blank line", 10, "Blank Line", {'n'}, keys({"y"})},
};

const DialogRun* runOf(const MenuItem& item) {
    for (const DialogRun& run : DIALOG_RUNS) {
        if (std::string(run.item) == item.text) {
            return &run;
        }
    }
    return nullptr;
}

}  // namespace

// Each dialog the table names is the one of its item, puts the screen back
// when left, and commits a line of the command its row says.
TEST_F(CommandDialogTest, EveryMenuItemOpensItsDialogWhichWritesTheItemsCommand) {
    std::size_t dialogItems = 0;
    for (const TableItem& entry : everyItem(programMenuTable())) {
        const MenuItem& item = *entry.item;
        if (item.dialog == nullptr) {
            continue;
        }
        ++dialogItems;
        SCOPED_TRACE(item.text);
        const DialogRun* how = runOf(item);
        ASSERT_NE(how, nullptr) << "no keys to run this item's dialog with";

        useScript({});
        paintEditorScreen();
        ScreenPicture shown = shownAfter(item.dialog, {});
        EXPECT_NE(shown.rowText(how->row, 0, 79).find(how->title), std::string::npos);

        ScreenPicture before = screenNow();
        run(item.dialog, how->leave);
        EXPECT_EQ(screenNow(), before);
        EXPECT_TRUE(script().empty());

        run(item.dialog, how->commit);
        ASSERT_EQ(script().size(), 1u) << "the dialog committed no line";
        EXPECT_EQ(script()[0].code, item.writes)
            << "wrote " << commandKeyword(script()[0].code) << ", the row names "
            << commandKeyword(item.writes);
    }
    EXPECT_EQ(dialogItems, std::size(DIALOG_RUNS)) << "a run above is for no item of the table";
}

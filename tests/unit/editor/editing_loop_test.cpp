/*
 * Runs the editing loop on scripted keys and checks which dialogs it starts, on which line, and
 * what is left on the screen. The fixture installs a copy of the program's menus in which each
 * dialog is replaced by a function that adds to two lists shared by the tests, so these are
 * cleared before a run whose calls are compared. A key list that ends with Esc on the bar lets the
 * loop return. A list that runs out earlier ends it with KeysExhausted, which some tests use to
 * examine menus that are still open.
 */
#include "editor/editing_loop.h"

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "commands/program_menus.h"
#include "editor/editor_state.h"
#include "editor/menu_table.h"
#include "editor/session_store.h"
#include "unit/menu/menu_fixture.h"

using namespace menu_tests;

namespace {

// At file level because a dialog is a plain function that can carry no state of its own. A
// recorder adds one entry to each of the two lists, so equal positions belong to the same call.
std::vector<std::string> dialogCalls;
std::vector<int> dialogLines;

// The items of the program's menus that open a dialog, in the table's
// order: the bar's pull-downs, then the nested menus.
std::vector<const MenuItem*> dialogItems() {
    // The pointers lead into the program's own table. A position in the returned list is the
    // number by which recordDialog and recorderOf know an item, so both rely on this order.
    const MenuTable& table = programMenuTable();
    std::vector<const MenuItem*> items;
    auto take = [&items](std::span<const MenuItem> menu) {
        for (const MenuItem& item : menu) {
            // Items that open a nested menu have no dialog and get no number.
            if (item.dialog != nullptr) {
                items.push_back(&item);
            }
        }
    };
    for (const BarTitle& title : table.bar) {
        take(title.pulldown.items);
    }
    for (const Pulldown& menu : table.nestedMenus) {
        take(menu.items);
    }
    return items;
}

// Stands for the dialog of item ID of dialogItems: records the item's text
// and the line the dialog was given.
template <std::size_t ID>
void recordDialog(int cursorLine) {
    dialogCalls.emplace_back(dialogItems().at(ID)->text);
    dialogLines.push_back(cursorLine);
}

// Makes one function for each number in the sequence, since the number can reach a plain function
// only as a template argument.
template <std::size_t... IDS>
constexpr std::array<DialogAction, sizeof...(IDS)> recorders(std::index_sequence<IDS...>) {
    return {recordDialog<IDS>...};
}
// The size must be known when compiling, while the items are counted only at run time, so 40
// leaves room to spare. Recorders past the last item are not handed out; with more than 40 items,
// at() in recorderOf would throw.
constexpr auto RECORDERS = recorders(std::make_index_sequence<40>());

DialogAction recorderOf(const MenuItem& item) {
    std::vector<const MenuItem*> items = dialogItems();
    for (std::size_t k = 0; k < items.size(); ++k) {
        // Finds the item by its text pointer, which a copied MenuItem shares with the table's
        // entry. An item built with a text of its own is not sure to match, even with the same
        // words.
        if (items[k]->text == item.text) {
            return RECORDERS.at(k);
        }
    }
    ADD_FAILURE() << item.text << " is no item of the program's menus";
    return nullptr;
}

// A copy of a menu table whose items open the dialogs a function gives them.
class MenuTableCopy {
  public:
    using Replace = std::function<DialogAction(const MenuItem&)>;

    // Copies the table, then gives it menus of its own in three steps: the items with their new
    // dialogs, the titles and nested menus that view those items, and last the views in the table
    // itself.
    MenuTableCopy(const MenuTable& table, const Replace& replace) : copy(table) {
        for (const BarTitle& title : table.bar) {
            items.push_back(copyItems(title.pulldown.items, replace));
        }
        for (const Pulldown& menu : table.nestedMenus) {
            items.push_back(copyItems(menu.items, replace));
        }
        // Runs on through both loops, so they must take the menus in the order in which they were
        // stored: with five titles on the bar, the first nested menu gets items[5].
        std::size_t m = 0;
        for (const BarTitle& title : table.bar) {
            bar.push_back(title);
            bar.back().pulldown.items = items[m++];
        }
        for (const Pulldown& menu : table.nestedMenus) {
            nested.push_back(menu);
            nested.back().items = items[m++];
        }
        // Set only after the last push_back, because a vector that grows moves its elements and
        // would leave the views pointing at the old ones.
        copy.bar = bar;
        copy.nestedMenus = nested;
    }
    // A copied object would hold a table that still views the vectors of the first one.
    MenuTableCopy(const MenuTableCopy&) = delete;
    MenuTableCopy& operator=(const MenuTableCopy&) = delete;

    const MenuTable& table() const { return copy; }

  private:
    static std::vector<MenuItem> copyItems(std::span<const MenuItem> from, const Replace& replace) {
        std::vector<MenuItem> to(from.begin(), from.end());
        for (MenuItem& item : to) {
            // A missing dialog stays missing: such an item opens a nested menu, and recorderOf
            // would report a failure for it.
            item.dialog = item.dialog == nullptr ? nullptr : replace(item);
        }
        return to;
    }

    std::vector<std::vector<MenuItem>> items;  // each menu's, bar order, then the nested ones
    std::vector<BarTitle> bar;
    std::vector<Pulldown> nested;
    // Views the vectors above, so it can be used only while this object lives.
    MenuTable copy;
};

// Counted from 0: the fourth line of the script, shown on screen row 2 + 3 = 5.
constexpr int CURSOR_LINE = 3;
constexpr std::uint16_t KEY_F1 = extendedKey(SCAN_F1);

}  // namespace

namespace {

// A script of five lines with the cursor on line 3, under a page that shows
// '#' everywhere, so that a redraw of the page shows.
class EditingLoop : public MenuTest {
  protected:
    // The program's menus, each dialog replaced by one that records its item.
    MenuTableCopy recording{programMenuTable(), recorderOf};

    void SetUp() override {
        MenuTest::SetUp();
        // The lines can be written only once the store has room for them.
        EXPECT_TRUE(lineStore.allocate(100 * SCRIPT_LINE_BYTES));
        for (int i = 0; i < 5; ++i) {
            setLine(lineStore.lines[i], CMD_DISPLAY, "line " + std::to_string(i));
        }
        lineStore.count = 5;
        editorState.cursorLine = CURSOR_LINE;
        dialogCalls.clear();
        dialogLines.clear();
        installMenuTable(recording.table());
        // Fills rows 2 to 23, leaving out the title row, the bar on row 1 and the status row 24.
        putRepeated('#', 22 * 80, 2, 0, 5);
    }
};

}  // namespace

namespace {

struct LoopCase {
    const char* name;
    std::vector<std::uint16_t> keys;  // the loop ends on the Esc that follows them
    std::vector<std::string> dialogs;
};

// One key for each letter: "uti" opens Use answer, then the nested menu, then picks the If item.
std::vector<std::uint16_t> typed(const char* letters) {
    std::vector<std::uint16_t> keys;
    for (const char* p = letters; *p != '\0'; ++p) {
        keys.push_back(letter(*p));
    }
    return keys;
}

}  // namespace

TEST_F(EditingLoop, EveryItemRunsItsDialogAtTheCurrentLine) {
    const LoopCase cases[] = {
        {"String to display", typed("ds"), {"String to display"}},
        {"Colors to use", typed("dc"), {"Colors to use"}},
        {"User input", typed("gu"), {"User input"}},
        {"Multiple choice", typed("gm"), {"Multiple choice"}},
        {"If var# = value", typed("uti"), {"If var# = value"}},
        {"Endif", typed("ute"), {"Endif"}},
        {"Add Else", typed("uta"), {"Add Else"}},
        {"Output answer", typed("uo"), {"Output answer"}},
        {"List answer", typed("ul"), {"List answer"}},
        {"Flags to change", typed("ff"), {"Flags to change"}},
        {"Security level", typed("fs"), {"Security level"}},
        {"UpdateBoards", typed("fu"), {"UpdateBoards"}},
        {"Postinfo", typed("op"), {"Postinfo"}},
        {"Clearscreen", typed("oc"), {"Clearscreen"}},
        {"Quit in .q-a", typed("oq"), {"Quit in .q-a"}},
        {"LogEntry", typed("ol"), {"LogEntry"}},
        {"Blank line", typed("ob"), {"Blank line"}},
        {"one dialog after another", typed("gmol"), {"Multiple choice", "LogEntry"}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        dialogCalls.clear();
        dialogLines.clear();
        pushKeys(c.keys);
        // A dialog that ends brings the loop back to the bar, so a single Esc is enough to leave,
        // also after a choice from the nested menu.
        terminal.pushKey(KEYCODE_ESC);
        runEditingLoop();
        EXPECT_EQ(dialogCalls, c.dialogs);
        // One entry per expected dialog, so "gmol" must give 3 twice.
        EXPECT_EQ(dialogLines, std::vector<int>(c.dialogs.size(), CURSOR_LINE));
        // Shows that the loop returned on the last Esc and not on an earlier key.
        EXPECT_FALSE(terminal.keysLeft());
    }
}

TEST_F(EditingLoop, NavigatesBetweenBarPulldownsAndTheNestedMenu) {
    const std::uint16_t enter = KEYCODE_ENTER;
    const std::uint16_t esc = KEYCODE_ESC;
    // Each row is built so that a wrong move gives another result. In the first, Right twice and
    // Enter open Use answer and Esc leaves it; had the bar stayed on that title, the two Enters
    // would open the nested menu and its first item instead of String to display.
    const LoopCase cases[] = {
        {"Esc in a pull-down goes back to the bar on its first title",
         {KEY_RIGHT, KEY_RIGHT, enter, esc, enter, enter},
         {"String to display"}},
        {"Right in Other opens Display string",
         {letter('o'), KEY_RIGHT, KEY_DOWN, enter},
         {"Colors to use"}},
        {"Left in Display string opens Other", {letter('d'), KEY_LEFT, enter}, {"Postinfo"}},
        {"Right walks on from pull-down to pull-down",
         {letter('g'), KEY_RIGHT, KEY_RIGHT, KEY_DOWN, enter},
         {"Security level"}},
        {"Left walks back", {letter('g'), KEY_LEFT, KEY_LEFT, enter}, {"Postinfo"}},
        {"Esc in the nested menu goes back to Use answer on its first item",
         {letter('u'), enter, esc, KEY_DOWN, enter},
         {"Output answer"}},
        {"the nested menu opens again from Use answer",
         {letter('u'), letter('t'), esc, enter, letter('a')},
         {"Add Else"}},
        {"Left and Right do nothing in the nested menu",
         {letter('u'), letter('t'), KEY_LEFT, KEY_RIGHT, KEY_DOWN, enter},
         {"Endif"}},
        {"Esc in Use answer after the nested menu", {letter('u'), letter('t'), esc, esc}, {}},
        {"Up and Down move in a pull-down",
         {letter('o'), KEY_DOWN, KEY_DOWN, KEY_UP, enter},
         {"Clearscreen"}},
        {"other extended keys do nothing in a pull-down",
         {letter('o'), KEY_F1, extendedKey(SCAN_PGDN), extendedKey(SCAN_ALT_R), KEY_DOWN, enter},
         {"Clearscreen"}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        dialogCalls.clear();
        pushKeys(c.keys);
        terminal.pushKey(KEYCODE_ESC);
        runEditingLoop();
        EXPECT_EQ(dialogCalls, c.dialogs);
        EXPECT_FALSE(terminal.keysLeft());
    }
    // Neither the arrows used on the bar nor the extended keys pressed in a menu were handed to
    // the editor.
    EXPECT_TRUE(handledScans.empty());
}

TEST_F(EditingLoop, EscOnTheBarLeavesThePageAsItWas) {
    // Marks the two rows that the fixture leaves unfilled, so that a change there shows as well.
    putText("title", 0, 0, 31);
    putText("status", 24, 0, 31);
    ScreenPicture before = screenNow();
    terminal.pushKey(KEYCODE_ESC);
    runEditingLoop();
    EXPECT_TRUE(dialogCalls.empty());
    for (int row = 0; row < 25; ++row) {
        if (row == 1) {
            continue;  // the bar
        }
        for (int col = 0; col < 80; ++col) {
            // ASSERT stops at the first cell that differs; otherwise a redrawn page could report
            // nearly two thousand of them.
            ASSERT_EQ(cellChar(row, col), before.charAt(row, col)) << row << "," << col;
            ASSERT_EQ(cellAttr(row, col), before.attr(row, col)) << row << "," << col;
        }
    }
}

TEST_F(EditingLoop, BarKeysReachTheEditorWhileTheBarWaits) {
    // Down is passed on too and opens no pull-down. Esc ends the loop and is not among the scans
    // handed over.
    pushKeys({KEY_DOWN, KEY_F1, extendedKey(SCAN_PGUP), KEYCODE_ESC});
    runEditingLoop();
    EXPECT_EQ(handledScans, (std::vector<int>{SCAN_DOWN, SCAN_F1, SCAN_PGUP}));
}

TEST_F(EditingLoop, ChosenDialogClosesThePulldownAndThePageIsRedrawn) {
    // One dialog changes the current line instead of recording, so the new text can reach the
    // screen only if the page is drawn after the dialog.
    MenuTableCopy menus(programMenuTable(), [](const MenuItem& item) -> DialogAction {
        if (std::string(item.text) != "Colors to use") {
            return recorderOf(item);
        }
        return [](int line) { setLine(lineStore.lines[line], CMD_DISPLAY, "new"); };
    });
    installMenuTable(menus.table());
    pushKeys({letter('d'), letter('c'), KEYCODE_ESC});
    runEditingLoop();
    EXPECT_EQ(windowSlots[1].saved, 0);
    for (int i = 0; i < 5; ++i) {
        std::string expected =
            i == CURSOR_LINE ? "Display new" : "Display line " + std::to_string(i);
        EXPECT_EQ(rowText(2 + i, 0, static_cast<int>(expected.size()) - 1), expected) << i;
    }
    EXPECT_TRUE(allAttr(2 + CURSOR_LINE, 0, 79, 47));
    EXPECT_TRUE(allAttr(2, 0, 13, 11));
    EXPECT_EQ(rowText(2, 14, 79), std::string(66, ' '));  // the frame of the pull-down is gone
    // A row past the five lines: the '#' put there before the run must have been cleared by the
    // redraw.
    EXPECT_EQ(rowText(23), std::string(80, ' '));
}

TEST_F(EditingLoop, DialogsNotInstalledStillCloseThePulldown) {
    MenuTableCopy menus(programMenuTable(),
                        [](const MenuItem&) -> DialogAction { return nullptr; });
    installMenuTable(menus.table());
    // Two choices in one run, the first from the nested menu. The second needs both menus closed,
    // since its f has to open a title of the bar.
    pushKeys({letter('u'), letter('t'), letter('i'), letter('f'), letter('u'), KEYCODE_ESC});
    runEditingLoop();
    // Slots 1 to 5 hold the pull-downs and slot 6 the nested menu.
    for (int slot = 1; slot <= 6; ++slot) {
        EXPECT_EQ(windowSlots[slot].saved, 0) << slot;
    }
    EXPECT_TRUE(allAttr(2 + CURSOR_LINE, 0, 79, 47));
}

TEST_F(EditingLoop, NeighbouringPulldownOpensWithItsTitleHighlighted) {
    // Left on the first title goes round to Other, the last one, and Right in its pull-down goes
    // round to the first again. No Esc follows, so Display string is still open when the keys run
    // out.
    pushKeys({KEY_LEFT, KEYCODE_ENTER, KEY_RIGHT});  // Other, then Right
    EXPECT_THROW(runEditingLoop(), KeysExhausted);
    EXPECT_EQ(windowSlots[5].saved, 0);
    EXPECT_EQ(windowSlots[1].saved, 1);
    EXPECT_TRUE(allAttr(1, 2, 15, 116));
    // Other is back in the bar's normal look, its first letter in an attribute of its own.
    EXPECT_EQ(cellAttr(1, 65), 78);
    EXPECT_TRUE(allAttr(1, 66, 69, 79));
    EXPECT_EQ(rowText(3, 2, 18), "String to display");
    EXPECT_EQ(cellChar(2, 63), ' ');  // the corner of Other's frame is gone
    // The current line has its own attribute again where '#' stood with attribute 5, so the page
    // was drawn anew when the pull-downs changed.
    EXPECT_TRUE(allAttr(2 + CURSOR_LINE, 21, 79, 47));
}

TEST_F(EditingLoop, EscInTheNestedMenuRestoresItsAreaAndRunsUseAnswerAgain) {
    pushKeys({letter('u'), letter('t'), KEY_LEFT, KEY_RIGHT});
    // Stops with the nested menu open: Left and Right have closed neither menu nor moved off the
    // first item.
    EXPECT_THROW(runEditingLoop(), KeysExhausted);
    EXPECT_EQ(windowSlots[3].saved, 1);
    EXPECT_EQ(windowSlots[6].saved, 1);
    EXPECT_EQ(rowText(5, 43, 57), "If var# = value");
    EXPECT_TRUE(allAttr(5, 43, 57, 116));

    // The exception left the first run with two menus open, so slots, table and page are set up
    // afresh before the second.
    windowSlots = {};  // no slot defined, as at the start
    installMenuTable(recording.table());
    putRepeated('#', 22 * 80, 2, 0, 5);
    pushKeys({letter('u'), letter('t'), KEY_LEFT, KEY_RIGHT, KEYCODE_ESC});
    EXPECT_THROW(runEditingLoop(), KeysExhausted);  // waiting in Use answer
    EXPECT_EQ(windowSlots[6].saved, 0);
    EXPECT_EQ(windowSlots[3].saved, 1);
    EXPECT_EQ(rowText(3, 33, 46), "Test condition");
    EXPECT_TRUE(allAttr(3, 33, 46, 116));
    // The '#' with attribute 5 shows that the saved area was put back; a redraw of the page would
    // have replaced it.
    EXPECT_EQ(rowText(7, 42, 59), std::string(18, '#'));  // under the nested menu only
    EXPECT_TRUE(allAttr(7, 42, 59, 5));
    EXPECT_EQ(rowText(4, 49, 59), std::string(11, '#'));
}

/*
 * Checks what defining a menu leaves in windowSlots: the area, the size of the save buffer, the
 * items and the hot keys. The first test reads the slots that the fixture filled from the
 * program's menu table. The others define menus of their own from THREE_ITEMS, at and just beyond
 * the limits of slot, row and column, and compare the return value, the text printed and the slot.
 */
#include <cstddef>
#include <string>

#include "menu_fixture.h"

using namespace menu_tests;

namespace {

struct SlotShape {
    int slot;
    int top, bottom, left, right;
    std::size_t bufferBytes;
    const char* hotkeys;
    int framed;
};

}  // namespace

TEST_F(MenuTest, ProgramMenusCoverTheirAreas) {
    // The buffer takes two bytes a cell: slot 1 covers 4 rows of 20 columns, 160 bytes. The bar
    // covers one row, but its buffer has room for three: 3 * 78 * 2 = 468.
    const SlotShape shapes[] = {
        {MENU_BAR_SLOT, 1, 1, 1, 78, 468, "dgufo", 0},
        {1, 2, 5, 1, 20, 160, "sc", 1},
        {2, 2, 5, 18, 35, 144, "um", 1},
        {3, 2, 6, 32, 48, 170, "tol", 1},
        {4, 2, 6, 46, 63, 180, "fsu", 1},
        {5, 2, 8, 63, 77, 210, "pcqlb", 1},
        {6, 4, 8, 42, 59, 180, "iea", 1},
    };
    for (const SlotShape& shape : shapes) {
        SCOPED_TRACE(shape.slot);
        const WindowSlot& menu = windowSlots[shape.slot];
        EXPECT_EQ(menu.top, shape.top);
        EXPECT_EQ(menu.bottom, shape.bottom);
        EXPECT_EQ(menu.left, shape.left);
        EXPECT_EQ(menu.right, shape.right);
        EXPECT_EQ(menu.saveBuffer.size(), shape.bufferBytes);
        EXPECT_STREQ(menu.hotkeys, shape.hotkeys);
        EXPECT_EQ(menu.itemCount, static_cast<int>(std::string(shape.hotkeys).size()));
        EXPECT_EQ(menu.framed, shape.framed);
        EXPECT_EQ(menu.saved, 0);
        for (int i = 0; i < menu.itemCount; ++i) {
            // Setting bit 0x20 makes an ASCII capital small, 'S' to 's': a hot key is the first
            // letter of its item, and both stand in the same order.
            EXPECT_EQ(menu.items[i][0] | 0x20, shape.hotkeys[i]) << menu.items[i];
        }
    }
}

namespace {

constexpr const char* THREE_ITEMS[] = {"one", "two", "seventeen letters"};

enum class Kind { bar, pulldown };

struct Definition {
    const char* name;
    Kind kind;
    int slot, row, col;
    const char* message;  // empty: the definition succeeds
};

int define(const Definition& d) {
    if (d.kind == Kind::bar) {
        return defineMenuBar(d.slot, THREE_ITEMS, "ots", 3, d.row, d.col, 0);
    }
    return definePulldown(d.slot, THREE_ITEMS, "ots", 3, d.row, d.col, 1);
}

}  // namespace

TEST_F(MenuTest, DefinitionsRefuseSlotsPositionsAndSizesOffTheScreen) {
    // A pull-down ends at row + items + 1 and at column + longest item + 2. So row 19 ends on 23
    // and fits while row 20 ends on 24; column 59 ends on 78 and fits while column 60 ends on 79.
    const Definition definitions[] = {
        {"pull-down in the last slot", Kind::pulldown, 16, 2, 1, ""},
        {"pull-down past the table", Kind::pulldown, 17, 2, 1, "Too many menus\n"},
        {"pull-down below slot 0", Kind::pulldown, -1, 2, 1, "Too many menus\n"},
        {"bar in slot 15", Kind::bar, 15, 1, 1, ""},
        {"bar in slot 16", Kind::bar, 16, 1, 1, "Too many menus\n"},
        {"bar below slot 0", Kind::bar, -1, 1, 1, "Too many menus\n"},
        {"pull-down on row 25", Kind::pulldown, 9, 25, 1, "range error"},
        {"pull-down on column -1", Kind::pulldown, 9, 2, -1, "range error"},
        {"bar on column 80", Kind::bar, 12, 1, 80, "range error"},
        {"bar on row -1", Kind::bar, 12, -1, 1, "range error"},
        {"pull-down ending on row 23", Kind::pulldown, 9, 19, 1, ""},
        {"pull-down ending on row 24", Kind::pulldown, 9, 20, 1, "menu won't fit"},
        {"pull-down ending on column 78", Kind::pulldown, 9, 2, 59, ""},
        {"pull-down ending on column 79", Kind::pulldown, 9, 2, 60, "menu won't fit"},
        {"bar on row 21", Kind::bar, 12, 21, 1, ""},
        {"bar on row 22", Kind::bar, 12, 22, 1, "menu won't fit"},
    };
    for (const Definition& d : definitions) {
        SCOPED_TRACE(d.name);
        // Several cases share slot 9 or 12. If an accepted definition stayed there, a refused one
        // that wrote the same items would go unnoticed.
        windowSlots = {};  // no slot defined, as at the start
        // A slot outside 0 to 16 must not be used as an index; slot 0 stands in for it and is not
        // compared later.
        const WindowSlot before = windowSlots[d.slot < 0 || d.slot > 16 ? 0 : d.slot];
        testing::internal::CaptureStdout();
        int result = define(d);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), d.message);
        bool refused = d.message[0] != '\0';
        EXPECT_EQ(result, refused ? 0 : 1);
        if (refused && d.slot >= 0 && d.slot <= 16) {
            EXPECT_EQ(windowSlots[d.slot].saveBuffer.size(), before.saveBuffer.size());
            EXPECT_EQ(windowSlots[d.slot].items, before.items);
        } else if (!refused) {
            // This compares addresses: the slot points at the caller's array, which therefore has
            // to outlive the menu.
            EXPECT_EQ(windowSlots[d.slot].items, THREE_ITEMS);
        }
    }
}

TEST_F(MenuTest, DefinedMenusTakeTheGeometryOfTheirItems) {
    ASSERT_EQ(definePulldown(9, THREE_ITEMS, "ots", 3, 19, 59, 1), 1);
    const WindowSlot& menu = windowSlots[9];
    EXPECT_EQ(menu.bottom, 23);
    EXPECT_EQ(menu.right, 78);  // 17 letters: frame at 59 and 78
    EXPECT_EQ(menu.saveBuffer.size(), 5u * 2 * 20);

    ASSERT_EQ(defineMenuBar(12, THREE_ITEMS, "ots", 3, 20, 10, 0), 1);
    const WindowSlot& bar = windowSlots[12];
    EXPECT_EQ(bar.top, 20);
    EXPECT_EQ(bar.bottom, 20);
    EXPECT_EQ(bar.left, 10);
    EXPECT_EQ(bar.right, 78);
    EXPECT_EQ(bar.saveBuffer.size(), 3u * 69 * 2);
}

/*
 * Checks the characters, attributes and cursor that menus leave on the scripted screen, and the
 * saving and restoring of what lies under them. The tests usually fill the area with other text or
 * run a menu until its keys run out, then read the cells while the menu still stands. Attribute
 * 116 marks the highlighted entry in bars and pull-downs alike.
 */
#include <iterator>
#include <string>

#include "menu_fixture.h"

using namespace menu_tests;

namespace {

// Where each title starts; a title's last column follows from its length, as 2 + 14 - 1 = 15 for
// the first.
constexpr int BAR_COLUMNS[] = {2, 19, 33, 47, 65};
const std::string BAR_TITLES[] = {"Display string", "Get answer", "Use answer", "Flags & levels",
                                  "Other"};

}  // namespace

TEST_F(MenuTest, BarShowsItsTitlesWithTheFirstHighlighted) {
    putRepeated('#', 80, 1, 0, 31);
    runUntilKeysRunOut(MENU_BAR_SLOT);
    EXPECT_EQ(cellChar(1, 0), '#');  // the bar covers columns 1 to 78
    EXPECT_EQ(cellChar(1, 79), '#');
    EXPECT_EQ(rowText(1, 1, 78), std::string(" Display string   Get answer    Use answer    ") +
                                     "Flags & levels    Other" + std::string(9, ' '));
    for (int i = 0; i < static_cast<int>(std::size(BAR_TITLES)); ++i) {
        SCOPED_TRACE(BAR_TITLES[i]);
        int col = BAR_COLUMNS[i];
        int last = col + static_cast<int>(BAR_TITLES[i].size()) - 1;
        EXPECT_EQ(rowText(1, col, last), BAR_TITLES[i]);
        if (i == 0) {
            EXPECT_TRUE(allAttr(1, col, last, 116));
        } else {
            // An unhighlighted title shows its first letter, the hot key, in 78 and the rest in
            // 79; the highlight covers both with 116.
            EXPECT_EQ(cellAttr(1, col), 78);
            EXPECT_TRUE(allAttr(1, col + 1, last, 79));
        }
        EXPECT_EQ(cellAttr(1, col - 1), 79);
    }
    EXPECT_TRUE(allAttr(1, 70, 78, 79));
    EXPECT_EQ(cursorState().row, 1);
    EXPECT_EQ(cursorState().col, 2);
    EXPECT_EQ(menuCurrentItem, 0);
}

TEST_F(MenuTest, PulldownDrawsItsFrameAndItems) {
    // Seven full rows from row 2 on, so that the cells beside and below the menu show whether it
    // draws outside its area.
    putRepeated('#', 80 * 7, 2, 0, 31);
    runUntilKeysRunOut(1);  // rows 2-5, columns 1-20
    EXPECT_EQ(rowText(2, 0, 21), "#\xDA" + std::string(18, '\xC4') + "\xBF#");
    EXPECT_EQ(rowText(3, 0, 21), "#\xB3String to display \xB3#");
    EXPECT_EQ(rowText(4, 0, 21),
              "#\xB3"
              "Colors to use     \xB3#");
    EXPECT_EQ(rowText(5, 0, 21), "#\xC0" + std::string(18, '\xC4') + "\xD9#");
    EXPECT_EQ(rowText(6, 1, 20), std::string(20, '#'));
    for (int row = 2; row <= 5; ++row) {
        EXPECT_EQ(cellAttr(row, 1), 14);
        EXPECT_EQ(cellAttr(row, 20), 14);
    }
    EXPECT_TRUE(allAttr(2, 1, 20, 14));
    EXPECT_TRUE(allAttr(5, 1, 20, 14));
    EXPECT_TRUE(allAttr(3, 2, 18, 116));  // the first item, highlighted
    // The highlight ends with the item's 17 letters; the blank before the frame keeps 7, as does
    // the padding after the shorter second item.
    EXPECT_TRUE(allAttr(3, 19, 19, 7));
    EXPECT_TRUE(allAttr(4, 2, 14, 15));
    EXPECT_TRUE(allAttr(4, 15, 19, 7));
    EXPECT_EQ(cursorState().row, 3);
    EXPECT_EQ(cursorState().col, 2);
}

TEST_F(MenuTest, PulldownMovesItsHighlight) {
    pushKeys({KEY_DOWN, KEY_DOWN});
    runUntilKeysRunOut(5);  // rows 2-8, columns 63-77
    EXPECT_EQ(menuCurrentItem, 2);
    // Item 2 lies on row 2 + 1 + 2 = 5, below the top of the frame and two items.
    EXPECT_TRUE(allAttr(5, 64, 75, 116));
    for (int row : {3, 4, 6, 7}) {
        EXPECT_EQ(cellAttr(row, 64), 15) << row;
    }
    EXPECT_EQ(cursorState().row, 5);
    EXPECT_EQ(cursorState().col, 64);
}

TEST_F(MenuTest, AreaUnderAMenuIsSavedOnceUntilRestored) {
    for (int row = 2; row <= 6; ++row) {
        // The attribute differs from row to row, so a restore that lost attributes or mixed up
        // rows would show in the comparison.
        putText("under the menu here", row, 30, 40 + row);
    }
    ScreenPicture before = screenNow();
    terminal.pushKey(KEYCODE_ESC);
    EXPECT_EQ(runMenu(3), MENU_ESCAPE);
    EXPECT_EQ(windowSlots[3].saved, 1);
    putText("written over it", 4, 33, 7);
    terminal.pushKey(KEYCODE_ESC);
    EXPECT_EQ(runMenu(3), MENU_ESCAPE);  // must not save the menu's own picture
    restoreWindow(3);
    EXPECT_EQ(windowSlots[3].saved, 0);
    EXPECT_EQ(screenNow(), before);

    putText("changed", 3, 33, 7);  // once restored, the area is saved anew
    terminal.pushKey(KEYCODE_ESC);
    runMenu(3);
    restoreWindow(3);
    EXPECT_EQ(rowText(3, 33, 39), "changed");
}

TEST_F(MenuTest, HighlightBarTitleRedrawsTheBarWithOneTitleHighlighted) {
    // No menu runs here: the call alone draws the whole bar, sets menuCurrentItem and places the
    // cursor.
    highlightBarTitle(MENU_BAR_SLOT, 3);
    EXPECT_EQ(menuCurrentItem, 3);
    EXPECT_TRUE(allAttr(1, 47, 60, 116));
    EXPECT_EQ(cellAttr(1, 2), 78);
    EXPECT_TRUE(allAttr(1, 3, 15, 79));
    EXPECT_EQ(rowText(1, 47, 60), "Flags & levels");
    EXPECT_EQ(cursorState().row, 1);
    EXPECT_EQ(cursorState().col, 47);
}

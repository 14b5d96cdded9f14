/*
 * Saves rectangles of the screen into numbered slots and checks that restoring puts characters and
 * attributes back. A slot must first be given its rectangle by defineWindow, which also sizes its
 * buffer; saveWindow then fills the buffer and restoreWindow copies it to the screen. The slots
 * are shared through windowSlots, so the fixture defines the two large ones again before each
 * test.
 */
#include "screen/windows.h"

#include "support/screen_fixture.h"

class Windows : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        defineWindow(0, 0, 24, 79, SLOT_FULL_SCREEN, 0);
        defineWindow(0, 0, 23, 79, SLOT_UPPER_SCREEN, 0);
    }
    // A screen where every cell differs from its neighbours, attributes too.
    static void paintPattern() {
        for (int row = 0; row < SCREEN_ROWS; ++row) {
            for (int col = 0; col < SCREEN_COLS; ++col) {
                // Characters run from '!' to 'z' and attributes from 0 to 127. One column on
                // changes the character by one step, one row on by seven, so a picture restored
                // shifted or transposed cannot match.
                putCell(row, col, static_cast<char>('!' + (row * 7 + col) % 90), (row + col) % 128);
            }
        }
    }
};

TEST_F(Windows, DefiningSizesTheBuffer) {
    defineWindow(2, 1, 5, 20, 1, 1);
    // 4 rows by 20 columns, both edges included, at two bytes a cell: 160.
    EXPECT_EQ(windowSlots[1].saveBuffer.size(), 160u);
    EXPECT_EQ(windowSlots[1].framed, 1);
    EXPECT_EQ(windowSlots[1].saved, 0);
    EXPECT_EQ(windowSlots[SLOT_FULL_SCREEN].saveBuffer.size(), 4000u);
    EXPECT_EQ(windowSlots[SLOT_UPPER_SCREEN].saveBuffer.size(), 3840u);
}

TEST_F(Windows, RestoreGivesBackTheScreenExactly) {
    paintPattern();
    ScreenPicture before = screenNow();
    setCursor(12, 34);
    saveWindow(SLOT_FULL_SCREEN);
    clearScreen();
    putText("a dialog", 10, 10, 79);
    restoreWindow(SLOT_FULL_SCREEN);
    EXPECT_EQ(screenNow(), before);
    EXPECT_EQ(cursorState().row, 12);
    EXPECT_EQ(cursorState().col, 34);
}

TEST_F(Windows, UpperScreenLeavesTheStatusLineAlone) {
    paintPattern();
    saveWindow(SLOT_UPPER_SCREEN);
    putText("new status", 24, 0, 31);
    putText("over", 23, 0, 31);
    restoreWindow(SLOT_UPPER_SCREEN);
    EXPECT_EQ(rowText(24, 0, 9), "new status");
    // The pattern has "hijk" here, since '!' + (23 * 7) % 90 is 'h'; row 23 is the last one the
    // slot covers.
    EXPECT_NE(rowText(23, 0, 3), "over");
}

// A slot holds one picture, not a stack: the second save replaces the first.
TEST_F(Windows, SavingTwiceKeepsTheSecondPicture) {
    putText("first", 0, 0, 7);
    saveWindow(SLOT_FULL_SCREEN);
    putText("second", 0, 0, 7);
    saveWindow(SLOT_FULL_SCREEN);
    clearScreen();
    restoreWindow(SLOT_FULL_SCREEN);
    EXPECT_EQ(rowText(0, 0, 5), "second");
}

TEST_F(Windows, BufferHoldsTheRectangleColumnByColumn) {
    defineWindow(3, 10, 4, 11, 2, 0);
    putText("ab", 3, 10, 1);
    putText("cd", 4, 10, 2);
    saveWindow(2);
    // Column 10 is stored from top to bottom before column 11, each character followed by its
    // attribute.
    EXPECT_EQ(windowSlots[2].saveBuffer,
              (std::vector<std::uint8_t>{'a', 1, 'c', 2, 'b', 1, 'd', 2}));
}

TEST_F(Windows, SaveAndBlankKeepsTheColours) {
    defineWindow(5, 5, 6, 8, 3, 1);
    putRepeated('R', 4, 5, 5, 79);
    putRepeated('R', 4, 6, 5, 79);
    saveAndBlankWindow(3);
    EXPECT_EQ(rowText(5, 5, 8), "    ");
    EXPECT_TRUE(allAttr(6, 5, 8, 79));
    // Set by hand, so that the 0 expected at the end can only come from restoreWindow.
    windowSlots[3].saved = 1;
    restoreWindow(3);
    EXPECT_EQ(rowText(6, 5, 8), "RRRR");
    EXPECT_EQ(windowSlots[3].saved, 0);
}

TEST_F(Windows, RectanglesOffTheScreenTouchNothingOutside) {
    // Of this rectangle only rows 23 and 24 and columns 78 and 79 are on the screen.
    defineWindow(23, 78, 26, 82, 4, 0);
    putCell(24, 79, 'z', 7);
    saveWindow(4);
    clearScreen();
    restoreWindow(4);
    EXPECT_EQ(cellChar(24, 79), 'z');
}

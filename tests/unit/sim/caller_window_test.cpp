// The caller window: wrapping, scrolling and the row that never moves.
#include <gtest/gtest.h>

#include "sim_fixture.h"

namespace {

using namespace sim_tests;

class SimCallerWindowTest : public SimTest {
  protected:
    // Row 24 lies below the window and gets its own text and attribute, so that a scroll or clear
    // reaching too far shows. The text in row 0 shows whether the window's own rows moved.
    void SetUp() override {
        SimTest::SetUp();
        putText("status row", 24, 0, 63);
        putText("first row", 0, 0, 15);
    }

    CallerWindow window;
};

TEST_F(SimCallerWindowTest, PutCharWrapsAfterColumn79) {
    window.newLine();
    window.setColumn(79);
    // This fills column 79 of row 1 and moves the position to row 2, column 0, where 'b' then
    // lands.
    window.putChar('a', 15);
    window.putChar('b', 15);
    EXPECT_EQ(cellChar(1, 79), 'a');
    EXPECT_EQ(cellChar(2, 0), 'b');
    EXPECT_EQ(window.row(), 2);
    EXPECT_EQ(window.column(), 1);
}

TEST_F(SimCallerWindowTest, PutCharAtTheLastCellScrollsAndKeepsTheStatusRow) {
    // 23 line ends lead from row 0 to row 23, the window's last, without scrolling. The character
    // at column 79 then scrolls at once, so 'z' is found on row 22.
    for (int row = 0; row < 23; ++row) {
        window.newLine();
    }
    window.setColumn(79);
    window.putChar('z', 15);
    EXPECT_EQ(window.row(), 23);
    EXPECT_EQ(window.column(), 0);
    EXPECT_EQ(cellChar(22, 79), 'z');
    EXPECT_EQ(trimmedRow(23), "");
    EXPECT_TRUE(allAttr(23, 0, 79, ATTR_NORMAL));
    EXPECT_EQ(trimmedRow(24), "status row");
    EXPECT_TRUE(allAttr(24, 0, 9, 63));
    EXPECT_EQ(trimmedRow(0), "");  // the first row has scrolled away
}

TEST_F(SimCallerWindowTest, NewLineMovesDownUntilTheLastRow) {
    window.setColumn(40);
    window.newLine();
    EXPECT_EQ(window.row(), 1);
    EXPECT_EQ(window.column(), 0);
    EXPECT_EQ(trimmedRow(0), "first row");
}

TEST_F(SimCallerWindowTest, ShowTextLeavesThePositionAndIsCutAtColumn79) {
    window.setColumn(75);
    // Columns 75 to 79 have room for "abcde"; the other three letters are dropped instead of
    // wrapping to row 1.
    window.showText("abcdefgh", 112);
    EXPECT_EQ(rowText(0, 75, 79), "abcde");
    EXPECT_EQ(trimmedRow(1), "");
    EXPECT_EQ(window.column(), 75);
    EXPECT_EQ(window.row(), 0);
}

TEST_F(SimCallerWindowTest, ClearBlanksTheWindowOnly) {
    window.newLine();
    window.setColumn(10);
    window.clear();
    EXPECT_EQ(trimmedRow(0), "");
    EXPECT_TRUE(allAttr(0, 0, 79, ATTR_NORMAL));
    EXPECT_EQ(trimmedRow(24), "status row");
    EXPECT_EQ(window.row(), 0);
    EXPECT_EQ(window.column(), 0);
}

}  // namespace

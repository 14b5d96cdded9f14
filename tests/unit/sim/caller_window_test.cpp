// The caller window: wrapping, scrolling and the row that never moves.
#include <gtest/gtest.h>

#include "sim_fixture.h"

namespace {

using namespace sim_tests;

class SimCallerWindowTest : public SimTest {
  protected:
    // The base has to set up the screen first. The two marked rows then show what a test moved or
    // spared: row 0 can scroll away, row 24 must not.
    void SetUp() override {
        SimTest::SetUp();
        putText("status row", 24, 0, 63);
        putText("first row", 0, 0, 15);
    }
};

TEST_F(SimCallerWindowTest, PutCharWrapsAfterColumn79) {
    // From row 0 this goes to row 1, so the a ends row 1 and the b starts row 2.
    callerNewLine();
    callerSetColumn(79);
    callerPutChar('a', 15);
    callerPutChar('b', 15);
    EXPECT_EQ(cellChar(1, 79), 'a');
    EXPECT_EQ(cellChar(2, 0), 'b');
    EXPECT_EQ(callerRow(), 2);
    EXPECT_EQ(callerColumn(), 1);
}

TEST_F(SimCallerWindowTest, PutCharAtTheLastCellScrollsAndKeepsTheStatusRow) {
    // 23 steps lead from row 0 to row 23, the last of the window, without scrolling. The z in
    // column 79 then wraps at once, which scrolls: it ends up in row 22 above a blank row 23.
    for (int row = 0; row < 23; ++row) {
        callerNewLine();
    }
    callerSetColumn(79);
    callerPutChar('z', 15);
    EXPECT_EQ(callerRow(), 23);
    EXPECT_EQ(callerColumn(), 0);
    EXPECT_EQ(cellChar(22, 79), 'z');
    EXPECT_EQ(trimmedRow(23), "");
    EXPECT_TRUE(allAttr(23, 0, 79, ATTR_NORMAL));
    EXPECT_EQ(trimmedRow(24), "status row");
    EXPECT_TRUE(allAttr(24, 0, 9, 63));
    EXPECT_EQ(trimmedRow(0), "");  // the first row has scrolled away
}

TEST_F(SimCallerWindowTest, NewLineMovesDownUntilTheLastRow) {
    callerSetColumn(40);
    callerNewLine();
    EXPECT_EQ(callerRow(), 1);
    EXPECT_EQ(callerColumn(), 0);
    EXPECT_EQ(trimmedRow(0), "first row");
}

TEST_F(SimCallerWindowTest, ShowTextLeavesThePositionAndIsCutAtColumn79) {
    callerSetColumn(75);
    // Columns 75 to 79 take five letters; fgh is dropped and not wrapped.
    callerShowText("abcdefgh", 112);
    EXPECT_EQ(rowText(0, 75, 79), "abcde");
    EXPECT_EQ(trimmedRow(1), "");
    EXPECT_EQ(callerColumn(), 75);
    EXPECT_EQ(callerRow(), 0);
}

TEST_F(SimCallerWindowTest, ClearBlanksTheWindowOnly) {
    // Moves away from the origin, so that the zeros checked at the end come from callerClear.
    callerNewLine();
    callerSetColumn(10);
    callerClear();
    EXPECT_EQ(trimmedRow(0), "");
    EXPECT_TRUE(allAttr(0, 0, 79, ATTR_NORMAL));
    EXPECT_EQ(trimmedRow(24), "status row");
    EXPECT_EQ(callerRow(), 0);
    EXPECT_EQ(callerColumn(), 0);
}

}  // namespace

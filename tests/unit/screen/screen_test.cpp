#include "support/screen_fixture.h"

using Screen = ScreenTest;

TEST_F(Screen, TextRunsOnIntoTheNextRow) {
    putText("abc", 3, 78, 31);
    EXPECT_EQ(rowText(3, 78, 79), "ab");
    EXPECT_EQ(rowText(4, 0, 0), "c");
    EXPECT_EQ(cellAttr(4, 0), 31);
}

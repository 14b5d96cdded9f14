// The set-up screen: status row, instruction box, flag sets and level.
#include <gtest/gtest.h>

#include "sim/setup.h"
#include "sim/status_row.h"
#include "sim_fixture.h"

namespace {

using namespace sim_tests;

// Drives the set-up screen with queued keys and checks the status row, the flags it keeps and the
// flags and level the run starts with. runSetup returns true when Enter starts the run and false
// when Esc gives it up. Inside a flag set or the level field Enter only closes that edit, so a
// test that edits needs one more Enter at the end. In the status row the flags of A to D begin at
// columns 4, 16, 28 and 40, and the level at 69.
const std::string FRESH_STATUS_ROW =
    "  A --------  B --------  C --------  D --------     Security Level: 0          ";

constexpr std::uint16_t RIGHT = extendedKey(SCAN_RIGHT);
constexpr std::uint16_t LEFT = extendedKey(SCAN_LEFT);

class SimSetupTest : public SimTest {};

// The box covers columns 4 to 77, so the inside has to be 72 characters wide for the 74 compared.
std::string framed(char left, const std::string& inside, char right) {
    return std::string(1, left) + inside + std::string(1, right);
}

TEST_F(SimSetupTest, DrawsTheStatusRowAndTheBoxAndEscLeavesThem) {
    putText("editor", 3, 0, 11);
    // Neither x nor F1 does anything at this level; Esc has to be the key that ends the set-up.
    terminal.pushKeys({makeKey(0x2D, 'x'), extendedKey(SCAN_F1), KEYCODE_ESC});
    EXPECT_FALSE(runSetup());
    EXPECT_FALSE(terminal.keysLeft());

    EXPECT_EQ(rowText(STATUS_ROW), FRESH_STATUS_ROW);
    EXPECT_TRUE(allAttr(STATUS_ROW, 0, 79, ATTR_WHITE_ON_CYAN));
    EXPECT_EQ(trimmedRow(3), "");  // the screen was cleared first

    const char h = static_cast<char>(196);
    // 29 + 12 + 31 = 72: the title stands one column left of the middle.
    EXPECT_EQ(rowText(13, 4, 77), framed(static_cast<char>(218),
                                         std::string(29, h) + "Set Defaults" + std::string(31, h),
                                         static_cast<char>(191)));
    const std::string first =
        " Hit A,B,C or D to select flagset to change. Use cursor left-right keys";
    EXPECT_EQ(rowText(14, 4, 77),
              framed(static_cast<char>(179), first + std::string(72 - first.size(), ' '),
                     static_cast<char>(179)));
    EXPECT_EQ(rowText(19, 5, 50), " at this time and return you to the editor.   ");
    EXPECT_EQ(rowText(20, 4, 77),
              framed(static_cast<char>(192), std::string(72, h), static_cast<char>(217)));
    for (int row = 13; row <= 20; ++row) {
        EXPECT_TRUE(allAttr(row, 4, 77, 79)) << "row " << row;
    }
    // With row 21 below, this shows that the box takes rows 13 to 20 and no more.
    EXPECT_EQ(trimmedRow(12), "");
    EXPECT_EQ(trimmedRow(21), "");
}

TEST_F(SimSetupTest, EditsAFlagSetWithArrowsSpaceAndEnter) {
    // Esc and x are ignored while a set is edited; Esc does not leave the set-up from here.
    terminal.pushKeys({'a', LEFT, KEYCODE_SPACE, KEYCODE_ESC, makeKey(0x2D, 'x')});
    for (int i = 0; i < 9; ++i) {
        terminal.pushKey(RIGHT);  // one more than there are flags
    }
    // The first Enter closes the flag set, the second starts the run.
    terminal.pushKeys({KEYCODE_SPACE, KEYCODE_ENTER, KEYCODE_ENTER});
    putText("editor", 3, 0, 11);
    EXPECT_TRUE(runSetup());
    EXPECT_FALSE(terminal.keysLeft());

    EXPECT_EQ(std::string(savedFlags[0].data()), "X------X");
    EXPECT_EQ(std::string(started->flags[0].data()), "X------X");
    EXPECT_EQ(rowText(STATUS_ROW, 0, 12), "  A X------X ");
    EXPECT_TRUE(allAttr(STATUS_ROW, 0, 79, ATTR_WHITE_ON_CYAN));
    // Left on flag 1 stays there; Right stops at flag 8.
    EXPECT_EQ(terminal.cursorsAtWaits[2].col, 4);
    // Waits 5 to 13 take the nine Rights, so wait 14 shows where they ended: column 11 is flag 8,
    // as flag 1 is in column 4.
    EXPECT_EQ(terminal.cursorsAtWaits[14].col, 11);
    // While the set is edited it stands out in white on red.
    const ScreenPicture& editing = terminal.atWaits[3];
    EXPECT_EQ(editing.trimmedRow(STATUS_ROW).substr(4, 8), "X-------");
    EXPECT_EQ(editing.attr(STATUS_ROW, 4), 79);
    // Column 16 is the first flag of B, which is not being edited and keeps the row's colour.
    EXPECT_EQ(editing.attr(STATUS_ROW, 16), ATTR_WHITE_ON_CYAN);
    // Enter on the set-up blanks everything but the status row.
    for (int row = 0; row < STATUS_ROW; ++row) {
        EXPECT_EQ(trimmedRow(row), "") << "row " << row;
    }
    EXPECT_EQ(cursorState().row, 25);
}

TEST_F(SimSetupTest, EverySetByEitherLetterCase) {
    // A different flag is set in each of the three, so flags written to the wrong set would show.
    // The cursor begins at flag 1 each time a set is opened.
    terminal.pushKeys({'B', KEYCODE_SPACE, KEYCODE_ENTER, 'c', RIGHT, KEYCODE_SPACE, KEYCODE_ENTER,
                       'd', RIGHT, RIGHT, KEYCODE_SPACE, KEYCODE_ENTER, KEYCODE_ENTER});
    EXPECT_TRUE(runSetup());
    EXPECT_EQ(rowText(STATUS_ROW, 0, 48), "  A --------  B X-------  C -X------  D --X----- ");
}

TEST_F(SimSetupTest, ASecondRunShowsAllOffUntilASetIsEdited) {
    // Eight flags and a closing NUL, which the comparisons as strings rely on.
    savedFlags[0] = {'-', 'X', '-', '-', '-', '-', '-', '-', '\0'};
    savedFlags[1] = {'X', 'X', '-', '-', '-', '-', '-', 'X', '\0'};
    // Opening B brings back its kept flags, and Enter without a change is enough to put them in
    // the status row.
    terminal.pushKeys({'b', KEYCODE_ENTER, KEYCODE_ENTER});
    EXPECT_TRUE(runSetup());
    EXPECT_EQ(terminal.atWaits[0].trimmedRow(STATUS_ROW), FRESH_STATUS_ROW.substr(0, 70));
    EXPECT_EQ(rowText(STATUS_ROW, 14, 23), "B XX-----X");
    EXPECT_EQ(rowText(STATUS_ROW, 2, 11), "A --------");
    // The run starts with the caller the status row shows: the set not
    // edited is off, whatever was kept of it.
    EXPECT_EQ(std::string(started->flags[0].data()), "--------");
    EXPECT_EQ(std::string(started->flags[1].data()), "XX-----X");
    EXPECT_EQ(started->level, "0");
}

TEST_F(SimSetupTest, SecurityLevelTakesFiveCharactersOfAnyKind) {
    terminal.pushKey('s');
    // The 4 is the sixth character and is dropped; the Enter after it closes the field only.
    terminal.pushText("ab1234\r");
    terminal.pushKey(KEYCODE_ENTER);
    EXPECT_TRUE(runSetup());
    EXPECT_FALSE(terminal.keysLeft());
    EXPECT_EQ(rowText(STATUS_ROW, 53, 79), "Security Level: ab123      ");
    EXPECT_EQ(started->level, "ab123");
    EXPECT_TRUE(allAttr(STATUS_ROW, 0, 79, ATTR_WHITE_ON_CYAN));
    // While it is typed the field is blank in white on red, with the cursor in it.
    const ScreenPicture& typing = terminal.atWaits[1];
    EXPECT_EQ(typing.trimmedRow(STATUS_ROW), FRESH_STATUS_ROW.substr(0, 68));
    EXPECT_EQ(typing.attr(STATUS_ROW, 69), 79);
    EXPECT_EQ(typing.attr(STATUS_ROW, 74), 79);
    EXPECT_EQ(terminal.cursorsAtWaits[3].row, STATUS_ROW);
    // Wait 3 comes after a and b were typed: 69 + 2 = 71.
    EXPECT_EQ(terminal.cursorsAtWaits[3].col, 71);
    EXPECT_EQ(cursorState().row, 25);
}

// The 7 is dropped and the 0 shown before does not come back, so the run starts with an empty
// level, not with 0.
TEST_F(SimSetupTest, SecurityLevelEscLeavesTheFieldBlank) {
    terminal.pushKeys({'S', '7', KEYCODE_ESC, KEYCODE_ENTER});
    EXPECT_TRUE(runSetup());
    EXPECT_EQ(rowText(STATUS_ROW, 53, 79), "Security Level:" + std::string(12, ' '));
    EXPECT_EQ(started->level, "");
}

}  // namespace

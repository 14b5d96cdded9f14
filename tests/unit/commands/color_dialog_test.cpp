// Changecolor: arrow keys step the colours, with wraps at both ends, and a
// sample shows them.
#include <string>
#include <vector>

#include "commands/color_dialog.h"
#include "dialog_fixture.h"

using namespace dialogs_test;

namespace {

class ColorLines : public CommandDialogTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(ColorLines, WriteForegroundAndBackground) {
    const TypingCase& c = GetParam();
    useScript(c.before);
    editorState.insertMode = c.insertMode;
    // Taken before the dialog opens and compared after it closes, so the box and the question must
    // give back every cell they covered.
    ScreenPicture before = screenNow();
    run(changeColorDialog, c.keys);
    EXPECT_EQ(script(), c.after);
    EXPECT_EQ(screenNow(), before);
}

// The text is the foreground number, a blank, and the background number: 14 1 is foreground 14 on
// background 1.
Line color(const char* text) {
    return {CMD_CHANGECOLOR, text};
}

// Right and Left step the foreground through 0 to 15; Down adds to the background and Up
// subtracts, within 0 to 7. In left_from_0_wraps_to_15 the foreground goes 15, 0, 15, 14; Enter
// then opens the question and a second Enter answers yes. Numbers loaded from the script are not
// clamped: from 20, Right goes to 0, but Left goes to 19, and the 9 beside it stays. An unreadable
// number drops both, so x 3 gives 15 0. Insert mode ignores the line under the cursor and puts a
// new one before it.
INSTANTIATE_TEST_SUITE_P(
    Table, ColorLines,
    ::testing::Values(
        TypingCase{"defaults", {}, 0, keys({ENTER, "y"}), {color("15 0")}},
        TypingCase{"right_from_15_wraps_to_0", {}, 0, keys({RIGHT, ENTER, "y"}), {color("0 0")}},
        TypingCase{"left_from_0_wraps_to_15",
                   {},
                   0,
                   keys({RIGHT, LEFT, LEFT, ENTER, ENTER}),
                   {color("14 0")}},
        TypingCase{"up_from_0_wraps_to_7", {}, 0, keys({UP, ENTER, "Y"}), {color("15 7")}},
        TypingCase{
            "down_from_7_wraps_to_0", {}, 0, keys({UP, DOWN, DOWN, ENTER, "y"}), {color("15 1")}},
        TypingCase{"letters_digits_and_other_keys_do_nothing",
                   {},
                   0,
                   keys({"a1 ", F1, ENTER, "y"}),
                   {color("15 0")}},
        TypingCase{"esc_asks_nothing", {}, 0, keys({RIGHT, ESC}), {}},
        TypingCase{"answered_no", {}, 0, keys({RIGHT, ENTER, "n"}), {}},
        TypingCase{
            "preloaded", {color("14 1")}, 0, keys({LEFT, DOWN, ENTER, "y"}), {color("13 2")}},
        TypingCase{"preloaded_out_of_range_right",
                   {color("20 0")},
                   0,
                   keys({RIGHT, ENTER, "y"}),
                   {color("0 0")}},
        TypingCase{"preloaded_out_of_range_left",
                   {color("20 9")},
                   0,
                   keys({LEFT, ENTER, "y"}),
                   {color("19 9")}},
        TypingCase{"preloaded_unreadable_keeps_defaults",
                   {color("x 3")},
                   0,
                   keys({ENTER, "y"}),
                   {color("15 0")}},
        TypingCase{"insert_mode_starts_from_defaults",
                   {color("14 1")},
                   1,
                   keys({ENTER, "y"}),
                   {color("15 0"), color("14 1")}}),
    ByName());

TEST_F(CommandDialogTest, ColorBoxAndSample) {
    ScreenPicture shown = shownAfter(changeColorDialog, {});
    EXPECT_EQ(shown.rowText(10, 15, 58), topBorder(44, 14, "ChangeColor"));
    EXPECT_EQ(shown.rowText(11, 15, 58),
              V + std::string(" Arrow left - right to change foreground. ") + V);
    EXPECT_EQ(shown.rowText(12, 15, 58),
              V + std::string(" Arrow up - down to change background.    ") + V);
    EXPECT_EQ(shown.rowText(13, 15, 58), "\xC3" + std::string(42, H) + "\xB4");
    EXPECT_EQ(shown.rowText(17, 15, 58), bottomBorder(44));
    for (int row = 10; row <= 17; ++row) {
        EXPECT_EQ(shown.attr(row, 15), 31);
        EXPECT_EQ(shown.attr(row, 58), 31);
    }
    EXPECT_EQ(shown.rowText(15, 20, 53), " Foreground-background appearance ");
    EXPECT_TRUE(shown.allAttr(15, 20, 53, 15));
    for (int row : {14, 16}) {
        EXPECT_EQ(shown.rowText(row, 20, 53), std::string(34, ' '));
        EXPECT_TRUE(shown.allAttr(row, 20, 53, 0));
        EXPECT_TRUE(shown.allAttr(row, 16, 19, 31));
    }
}

// The sample text follows the keys; its blank end cells keep the first colours.
TEST_F(CommandDialogTest, ColorSampleFollowsTheKeys) {
    ScreenPicture shown = shownAfter(changeColorDialog, keys({DOWN, LEFT}));
    // From 15 on 0, Down gives background 1 and Left foreground 14. Redrawing covers columns 21 to
    // 52 only, one cell less at each end than the first drawing.
    EXPECT_TRUE(shown.allAttr(15, 21, 52, 1 * 16 + 14));
    EXPECT_EQ(shown.attr(15, 20), 15);
    EXPECT_EQ(shown.attr(15, 53), 15);

    // Here the colours come from the script before the first drawing, so all 34 cells, the two at
    // the ends included, have 14 on 1.
    useScript({color("14 1")});
    shown = shownAfter(changeColorDialog, {});
    EXPECT_TRUE(shown.allAttr(15, 20, 53, 30));
}

TEST_F(CommandDialogTest, ColorSaveQuestion) {
    ScreenPicture shown = shownAfter(changeColorDialog, keys({ENTER}));
    // The question is written over the bottom border, row 17, and no answer is queued, so the
    // picture is taken while it waits.
    EXPECT_EQ(shown.rowText(17, 24, 49), " Save these colors? <Y/n> ");
    EXPECT_TRUE(shown.allAttr(17, 24, 49, 79));
}

}  // namespace

// Each field's check at its boundaries, and the message a refused typing
// puts over the box's bottom border.
#include <string>
#include <vector>

#include "commands/answer_dialogs.h"
#include "commands/condition_dialogs.h"
#include "commands/output_answer_dialog.h"
#include "dialog_fixture.h"

using namespace dialogs_test;

namespace {

// One row of the table: the dialog, the keys that lead to one of its fields, the text typed there,
// and the message with the cell where it begins. A row with accepted set still names a message and
// its place, since the test looks there to see that it is absent.
struct CheckCase {
    const char* name;
    DialogAction dialog;
    KeyList before;      // the keys that lead to the field
    const char* typing;  // then Enter
    bool accepted;
    int row;
    int col;
    const char* message;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of CheckCase.
// Failures then show the row's name instead of the bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << c.name;
}

class FieldChecks : public CommandDialogTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(FieldChecks, RefuseOutOfRangeWithTheirMessage) {
    const CheckCase& c = GetParam();
    KeyList typed = c.before;
    // The typing and its Enter are joined to a copy of the leading keys, so the field is judged by
    // the last key of the list and the picture shows the answer to it.
    for (Keys piece : {Keys(c.typing), Keys(ENTER)}) {
        typed.insert(typed.end(), piece.codes.begin(), piece.codes.end());
    }
    ScreenPicture shown = shownAfter(c.dialog, typed);
    std::string message = c.message;
    // Acceptance is proved only as the absence of this one message at its place, so an accepted
    // row must name the message that its value would bring if the check were too strict.
    if (c.accepted) {
        EXPECT_NE(shown.textAt(c.row, c.col, message), message);
    } else {
        EXPECT_EQ(shown.textAt(c.row, c.col, message), message);
        // The last column is inclusive, hence the minus 1: LENGTH has 40 characters, so from
        // column 19 it covers 19 to 58.
        EXPECT_TRUE(shown.allAttr(c.row, c.col, c.col + message.size() - 1, 79));
    }
}

constexpr char LENGTH[] = "You must enter a value between 1 and 255";
constexpr char VARIABLE[] = "You must enter a value between 1 and 20";
constexpr char MINIMUM[] = "Hit Enter(none) or a value between 1 and 255";
// The blanks at both ends of this and the next messages are part of the text: the comparison and
// the attribute check cover them too.
constexpr char CHOICES[] = " You must have more than one choice ";
constexpr char CHOICE_VARIABLE[] = " You must enter a value between 1 and 20 ";
constexpr char LETTERS[] = " Valid flag letters are ABCD ";
constexpr char NUMBERS[] = " Valid flag numbers are 1-8 ";
constexpr char SWITCH[] = " OFF or ON are the only valid choices ";
constexpr char LEVEL[] = "You must enter a value between 0 and 32000.";
// With its full stop this has 48 characters and fills columns 15 to 62. A third digit in the
// maximum uses up the place of the stop.
constexpr char ABOVE_80[] = "The minimum must not be above the maximum of 80.";
constexpr char ABOVE_7[] = "The minimum must not be above the maximum of 7.";
// Without its full stop, so that it ends on the box's right corner.
constexpr char ABOVE_100[] = "The minimum must not be above the maximum of 100";

// Each list continues the one before: nothing for the first field, 80 as the maximum, then 3 as
// the variable. ABOVE_80 depends on that 80.
const KeyList ASK_MAX = {};
const KeyList ASK_VARIABLE = keys({"80", ENTER});
const KeyList ASK_MINIMUM = keys({"80", ENTER, "3", ENTER});

// Limits are tested from both sides, as 255 accepted and 256 refused. The minimum has two refusals
// on row 17: 0 and 256 break its own range and bring MINIMUM at column 16, while 81 is in range
// but above the maximum of 80 and brings ABOVE_80 at column 15.
const CheckCase CHECKS[] = {
    {"ask_max_0", askDialog, ASK_MAX, "0", false, 13, 19, LENGTH},
    {"ask_max_1", askDialog, ASK_MAX, "1", true, 13, 19, LENGTH},
    {"ask_max_255", askDialog, ASK_MAX, "255", true, 13, 19, LENGTH},
    {"ask_max_256", askDialog, ASK_MAX, "256", false, 13, 19, LENGTH},
    {"ask_max_letters", askDialog, ASK_MAX, "abc", false, 13, 19, LENGTH},
    {"ask_max_leading_blank", askDialog, ASK_MAX, " 7", true, 13, 19, LENGTH},
    {"ask_max_point", askDialog, ASK_MAX, "3.", true, 13, 19, LENGTH},
    {"ask_variable_0", askDialog, ASK_VARIABLE, "0", false, 15, 19, VARIABLE},
    {"ask_variable_20", askDialog, ASK_VARIABLE, "20", true, 15, 19, VARIABLE},
    {"ask_variable_21", askDialog, ASK_VARIABLE, "21", false, 15, 19, VARIABLE},
    {"ask_minimum_0", askDialog, ASK_MINIMUM, "0", false, 17, 16, MINIMUM},
    {"ask_minimum_1", askDialog, ASK_MINIMUM, "1", true, 17, 16, MINIMUM},
    {"ask_minimum_256", askDialog, ASK_MINIMUM, "256", false, 17, 16, MINIMUM},
    {"ask_minimum_above_maximum", askDialog, ASK_MINIMUM, "81", false, 17, 15, ABOVE_80},
    {"ask_minimum_at_maximum", askDialog, ASK_MINIMUM, "80", true, 17, 15, ABOVE_80},
    {"ask_minimum_above_a_maximum_of_three_digits", askDialog, keys({"100", ENTER, "3", ENTER}),
     "101", false, 17, 15, ABOVE_100},
    // Both lengths as a run reads them: 7.9 is 7, and 7x is 7.
    {"ask_minimum_read_as_run", askDialog, keys({"7.9", ENTER, "3", ENTER}), "7x", true, 17, 15,
     ABOVE_7},
    {"ask_minimum_above_fraction", askDialog, keys({"7.9", ENTER, "3", ENTER}), "8", false, 17, 15,
     ABOVE_7},
    {"choices_one", getChoiceDialog, {}, "1", false, 13, 22, CHOICES},
    {"choices_two_alike", getChoiceDialog, {}, "11", true, 13, 22, CHOICES},
    {"choice_variable_21", getChoiceDialog, keys({"AB", ENTER}), "21", false, 15, 17,
     CHOICE_VARIABLE},
    {"choice_variable_20", getChoiceDialog, keys({"AB", ENTER}), "20", true, 15, 17,
     CHOICE_VARIABLE},
    {"list_0", listAnswerDialog, {}, "0", false, 12, 17, VARIABLE},
    {"list_21", listAnswerDialog, {}, "21", false, 12, 17, VARIABLE},
    {"list_1", listAnswerDialog, {}, "1", true, 12, 17, VARIABLE},
    {"output_21", outputAnswerDialog, {}, "21", false, 12, 18, VARIABLE},
    {"output_20", outputAnswerDialog, {}, "20", true, 12, 18, VARIABLE},
    {"if_21", ifDialog, {}, "21", false, 12, 20, VARIABLE},
    {"if_1", ifDialog, {}, "1", true, 12, 20, VARIABLE},
    {"flag_E1", setFlagDialog, {}, "E1", false, 12, 23, LETTERS},
    {"flag_d1", setFlagDialog, {}, "d1", true, 12, 23, LETTERS},
    {"flag_A9", setFlagDialog, {}, "A9", false, 12, 23, NUMBERS},
    {"flag_A0", setFlagDialog, {}, "A0", false, 12, 23, NUMBERS},
    {"flag_letter_alone", setFlagDialog, {}, "A", false, 12, 23, NUMBERS},
    {"flag_a8", setFlagDialog, {}, "a8", true, 12, 23, NUMBERS},
    {"switch_ONN", setFlagDialog, keys({"A1", ENTER}), "ONN", false, 13, 20, SWITCH},
    {"switch_of", setFlagDialog, keys({"A1", ENTER}), "of", false, 13, 20, SWITCH},
    {"switch_off", setFlagDialog, keys({"A1", ENTER}), "off", true, 13, 20, SWITCH},
    {"level_0", setSecurityDialog, {}, "0", true, 12, 17, LEVEL},
    {"level_32000", setSecurityDialog, {}, "32000", true, 12, 17, LEVEL},
    {"level_32001", setSecurityDialog, {}, "32001", false, 12, 17, LEVEL},
    {"level_negative", setSecurityDialog, {}, "-1", false, 12, 17, LEVEL},
};

// The last argument names the tests. GoogleTest wants such names unique and made of letters,
// digits and underscores, so keep new rows to that.
INSTANTIATE_TEST_SUITE_P(Table, FieldChecks, ::testing::ValuesIn(CHECKS), ByName());

// The refusal of a minimum above a maximum of three digits ends on the box's
// right corner, column 62: nothing of it lands beyond the box.
TEST_F(CommandDialogTest, MinimumAboveAThreeDigitMaximumStaysInsideTheBox) {
    // 101 is the smallest minimum that a maximum of 100 refuses.
    ScreenPicture shown = shownAfter(askDialog, keys({"100", ENTER, "3", ENTER, "101", ENTER}));
    EXPECT_EQ(shown.rowText(17, 15, 62), ABOVE_100);
    EXPECT_TRUE(shown.allAttr(17, 15, 62, 79));
    // A 49th character would land in column 63; it is looked for both as a full stop and by the
    // message's attribute.
    EXPECT_NE(shown.rowText(17, 63, 63), ".");
    EXPECT_FALSE(shown.allAttr(17, 63, 63, 79));
}

// The next prompt, drawn on the message's row, erases it.
TEST_F(CommandDialogTest, MessageGoesWhenItsRowIsDrawnAgain) {
    // The refused 256 stays in the field, so one Backspace leaves 25, which Enter accepts, and the
    // dialog goes on to the prompt on row 13. The whole width from 15 to 62 is compared, as the
    // message covered 19 to 58.
    ScreenPicture shown = shownAfter(askDialog, keys({"256", ENTER, BS, ENTER}));
    EXPECT_EQ(shown.rowText(13, 15, 62),
              V + std::string(" Enter variable # assignment for this answer: ") + V);
    EXPECT_TRUE(shown.allAttr(13, 15, 62, 31));
}

// The numbers message is one character shorter than the letters message;
// the border is drawn again between them.
TEST_F(CommandDialogTest, FlagNumbersMessageLeavesNothingOfTheLettersMessage) {
    // E1 fails on its letter; two Backspaces empty the field, and A9 then fails on its number.
    ScreenPicture shown = shownAfter(setFlagDialog, keys({"E1", ENTER, BS, BS, "A9", ENTER}));
    EXPECT_EQ(shown.textAt(12, 23, NUMBERS), NUMBERS);
    // The letters message has 29 characters and ends in column 51, the numbers message has 28 and
    // ends in column 50. Column 51 is thus the cell where a remnant would show.
    EXPECT_EQ(shown.rowText(12, 51, 51), std::string(1, H));
    EXPECT_EQ(shown.attr(12, 51), 31);
}

// A refused flag comes back in capitals for the next edit.
TEST_F(CommandDialogTest, FlagTypingIsTurnedIntoCapitalsInTheField) {
    // The letter E is refused, so the dialog stays in the field and its text can be read from the
    // screen.
    ScreenPicture shown = shownAfter(setFlagDialog, keys({"e1", ENTER}));
    EXPECT_EQ(shown.rowText(11, 54, 55), "E1");
}

}  // namespace

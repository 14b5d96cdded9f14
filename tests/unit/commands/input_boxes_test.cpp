// The boxes of the input dialogs as they stand at the save question: borders
// with the title, prompts, fields and the question over the bottom border.
#include <string>
#include <vector>

#include "commands/answer_dialogs.h"
#include "commands/condition_dialogs.h"
#include "commands/output_answer_dialog.h"
#include "dialog_fixture.h"

using namespace dialogs_test;

namespace {

// One run of cells in a single row that share one attribute. A row that holds a field is split
// into several entries: row 11 of ListAnswer has its prompt with 31, the "5" in the field with 116
// and the right border with 31 again.
struct Cells {
    int row;
    int col;
    std::string text;
    int attr;
};

struct BoxCase {
    const char* name;
    DialogAction dialog;
    KeyList keys;  // up to the save question
    // Cells that are not listed go unchecked. SetSecurity, for one, lists just the question from
    // its bottom row and none of the border around it.
    std::vector<Cells> expected;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of BoxCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const BoxCase& c, std::ostream* out) {
    *out << c.name;
}

// The text has to be padded to two cells less than the box: 46 characters for a box 48 wide. It
// becomes a std::string before V is added, because V is a character and adding it to the bare
// pointer would move the pointer instead of joining text.
std::string bar(const char* inside) {
    return V + std::string(inside) + V;
}
std::string lines(int count) {
    return std::string(count, H);
}

// These are 24 characters, so a question that starts at column 26 ends at 49 and the border goes
// on at 50. In the If box it starts at 27 and the border goes on at 51.
constexpr char SAVE[] = " Save this data?: <Y/n> ";
// Both corners are single bytes, so the size of a string built from them is also its width in
// cells, which the test relies on.
const std::string BOTTOM_LEFT = "\xC0";
const std::string BOTTOM_RIGHT = "\xD9";

class InputBoxes : public CommandDialogTest, public ::testing::WithParamInterface<BoxCase> {};

// The dialog runs once per case, and all expected runs are compared with that one picture. The
// checks are EXPECTs, so one wrong run does not hide the others.
TEST_P(InputBoxes, StandWhereTheyShould) {
    ScreenPicture shown = shownAfter(GetParam().dialog, GetParam().keys);
    for (const Cells& cells : GetParam().expected) {
        // The last column is inclusive: "80" at column 17 ends at 17 + 2 - 1 = 18.
        int last = cells.col + static_cast<int>(cells.text.size()) - 1;
        EXPECT_EQ(shown.rowText(cells.row, cells.col, last), cells.text) << "row " << cells.row;
        EXPECT_TRUE(shown.allAttr(cells.row, cells.col, last, cells.attr)) << "row " << cells.row;
    }
}

// The bottom rows add up to the box width. For Ask, a corner and 10 lines fill columns 15 to 25,
// the question 26 to 49, and 12 lines and a corner 50 to 62, which makes 48 cells. OutputAnswer
// goes on to a panel over all 80 columns, whose top row closes the box at columns 15 and 62. Its
// first two cases stop before the save question, at the label field and at the question about a
// blank label; answering that with "n" leads back to the field.
INSTANTIATE_TEST_SUITE_P(
    All, InputBoxes,
    ::testing::Values(
        BoxCase{"Ask",
                askDialog,
                keys({"80", ENTER, "3", ENTER, "10", ENTER}),
                {{10, 15, topBorder(48, 20, "Ask"), 31},
                 {11, 15, bar(" How many characters to allow for the answer? "), 31},
                 {12, 15, V + std::string(" "), 31},
                 {12, 17, "80", 116},
                 {13, 15, bar(" Enter variable # assignment for this answer: "), 31},
                 {14, 17, "3", 116},
                 {15, 15, bar(" OPTIONAL-Min # of characters for this answer "), 31},
                 {16, 17, "10", 116},
                 {17, 15, BOTTOM_LEFT + lines(10), 31},
                 {17, 26, SAVE, 79},
                 {17, 50, lines(12) + BOTTOM_RIGHT, 31},
                 {18, 15, std::string(48, 's'), 11}}},
        BoxCase{
            "GetChoice",
            getChoiceDialog,
            keys({"AB", ENTER, "4", ENTER}),
            {{10, 7, topBorder(65, 25, "GetChoice"), 31},
             {11, 7, bar(" Enter choices that are valid: (using format 1234 or ABCD etc) "), 31},
             {12, 9, "AB", 116},
             {13, 7, bar(" Enter variable # assignment for this answer:                  "), 31},
             {14, 9, "4", 116},
             {15, 7, BOTTOM_LEFT + lines(18), 31},
             {15, 26, SAVE, 79},
             {15, 50, lines(21) + BOTTOM_RIGHT, 31}}},
        BoxCase{"ListAnswer",
                listAnswerDialog,
                keys({"5", ENTER}),
                {{10, 15, topBorder(43, 14, "ListAnswer"), 31},
                 {11, 15, V + std::string(" Enter variable # to list:  "), 31},
                 {11, 44, "5", 116},
                 {11, 57, std::string(1, V), 31},
                 {12, 15, BOTTOM_LEFT + lines(10), 31},
                 {12, 26, SAVE, 79},
                 {12, 50, lines(7) + BOTTOM_RIGHT, 31}}},
        BoxCase{"If",
                ifDialog,
                keys({"3", ENTER, "Yes", ENTER}),
                {{10, 15, topBorder(48, 21, "If"), 31},
                 {11, 15, V + std::string(" Enter variable # to test: "), 31},
                 {11, 43, "3", 116},
                 {12, 15, bar(" Value to test for:                           "), 31},
                 {13, 17, "Yes", 116},
                 {14, 15, BOTTOM_LEFT + lines(11), 31},
                 {14, 27, SAVE, 79},
                 {14, 51, lines(11) + BOTTOM_RIGHT, 31}}},
        BoxCase{"SetFlag",
                setFlagDialog,
                keys({"D7", ENTER, "ON", ENTER}),
                {{10, 15, topBorder(48, 19, "SetFlag"), 31},
                 {11, 15, V + std::string(" Enter flagset to set (ie D7,A3,etc): "), 31},
                 {11, 54, "D7", 116},
                 {12, 15, V + std::string(" Enter switch value (ON/OFF):         "), 31},
                 {12, 54, "ON", 116},
                 {13, 15, BOTTOM_LEFT + lines(10), 31},
                 {13, 26, SAVE, 79}}},
        BoxCase{"SetSecurity",
                setSecurityDialog,
                keys({"100", ENTER}),
                {{10, 15, topBorder(48, 16, "SetSecurity"), 31},
                 {11, 15, V + std::string(" Set security to what level?      "), 31},
                 {11, 50, "100", 116},
                 {12, 26, SAVE, 79}}},
        BoxCase{"OutputAnswer_label_panel",
                outputAnswerDialog,
                keys({"3", ENTER}),
                {{10, 15, topBorder(48, 16, "OutputAnswer"), 31},
                 {11, 15, V + std::string(" Enter variable # to write to .asw file: "), 31},
                 {11, 57, "3", 116},
                 {12, 0,
                  lines(15) + BOTTOM_RIGHT +
                      " Descriptor label to use for this answer:     " + "\xC0" + lines(17),
                  31},
                 {13, 0, "Column:1" + std::string(72, ' '), 31},
                 {14, 0, std::string(80, ' '), 116},
                 {15, 0, lines(80), 31}}},
        BoxCase{"OutputAnswer_blank_label_question",
                outputAnswerDialog,
                keys({"3", ENTER, ENTER}),
                {{15, 0, lines(16), 31},
                 {15, 16, " Leave descriptor label blank (Y/n/ESC aborts) ", 79},
                 {15, 63, lines(17), 31}}},
        BoxCase{"OutputAnswer_save_question",
                outputAnswerDialog,
                keys({"3", ENTER, ENTER, "n", "Lbl", ENTER}),
                {{14, 0, "Lbl", 116},
                 {15, 0, lines(26), 31},
                 {15, 26, SAVE, 79},
                 {15, 50, lines(30), 31}}}),
    ByName());

// Overwrite mode on an If line: both fields start from its values.
TEST_F(CommandDialogTest, IfFieldsStartFromTheLineInOverwriteMode) {
    useScript({{CMD_IF, "2 = \"New York\""}});
    // With no keys the picture shows the dialog waiting in its first field.
    ScreenPicture variable = shownAfter(ifDialog, {});
    EXPECT_EQ(variable.rowText(11, 43, 44), "2 ");
    // The line is set up again so that the second run starts from the same script as the first.
    useScript({{CMD_IF, "2 = \"New York\""}});
    // A lone Enter accepts the preloaded variable and moves on to the value field.
    ScreenPicture value = shownAfter(ifDialog, keys({ENTER}));
    // Nine cells are read for eight characters: the blank at the end shows that the closing quote
    // was not loaded into the field.
    EXPECT_EQ(value.rowText(13, 17, 25), "New York ");
}

}  // namespace

// The line each input dialog writes for what is typed: one table per dialog.
#include <string>
#include <vector>

#include "commands/answer_dialogs.h"
#include "commands/condition_dialogs.h"
#include "commands/output_answer_dialog.h"
#include "dialog_fixture.h"

using namespace dialogs_test;

namespace {

// One run of a dialog from an exact key sequence to the script it leaves. The number of keys is
// part of the expectation: a case that ends without a final y or n shows that the dialog closed
// before its save question.
struct LineCase {
    const char* name;
    DialogAction dialog;
    std::vector<Line> before;  // the cursor stands on line 0
    // With 0 the dialog starts from the line under the cursor if that holds its own command, and
    // replaces that line; with 1 its fields start empty and the new line goes in above.
    int insertMode;
    KeyList keys;  // every key is used, and no more are asked for
    // Equal to `before` wherever the dialog is abandoned, so a stray or half-built line fails the
    // case.
    std::vector<Line> after;
};

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

auto caseName = ByName();

// One test body serves every table below. The first argument of each instantiation keeps equal
// case names such as "preloaded" apart, but within one table a name must be unique.
class DialogLines : public CommandDialogTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(DialogLines, WriteTheArgumentTextAsTyped) {
    const LineCase& c = GetParam();
    // The default capacity of 1000 leaves ample room, so no out-of-room notice can ask for a key
    // the case does not list.
    useScript(c.before);
    editorState.insertMode = c.insertMode;
    run(c.dialog, c.keys);
    EXPECT_EQ(script(), c.after);
    // The fixture fills row 0 with 'a', row 1 with 'b' and so on to 'x' in row 23, so any piece of
    // a dialog box left behind shows. Row 24 is left out because a saved `Ask` or `GetChoice`
    // changes the variable note there.
    for (int row = 0; row < 24; ++row) {
        EXPECT_EQ(rowText(row), std::string(80, static_cast<char>('a' + row))) << "row " << row;
    }
}

// Stands for a line of another command: a dialog must not load its text, yet may replace the line
// when saved in overwrite mode.
const Line QUIT{CMD_QUIT, " "};

// The fields come as maximum, variable, minimum, then the save question, and the text is written
// in that order with the minimum left out when empty. A refused entry keeps its text: 256 is
// refused, one backspace leaves 25, and "25 3" is stored. A minimum of 10 over a maximum of 5 is
// refused likewise and mended to 4. Typing is not normalised: "2.5", " 3" and "2x" joined by
// single blanks give "2.5  3 2x", with two blanks before the 3. A preloaded 1000 is cut to the
// field's three characters, 100.
INSTANTIATE_TEST_SUITE_P(
    Ask, DialogLines,
    ::testing::Values(
        LineCase{"no_minimum",
                 askDialog,
                 {},
                 0,
                 keys({"80", ENTER, "3", ENTER, ENTER, "y"}),
                 {{CMD_ASK, "80 3"}}},
        LineCase{"with_minimum",
                 askDialog,
                 {},
                 0,
                 keys({"80", ENTER, "3", ENTER, "10", ENTER, "y"}),
                 {{CMD_ASK, "80 3 10"}}},
        // Refused, and asked again with the typing still in the field.
        LineCase{"minimum_above_maximum",
                 askDialog,
                 {},
                 0,
                 keys({"5", ENTER, "3", ENTER, "10", ENTER, BS, BS, "4", ENTER, "y"}),
                 {{CMD_ASK, "5 3 4"}}},
        LineCase{"minimum_equal_to_maximum",
                 askDialog,
                 {},
                 0,
                 keys({"5", ENTER, "3", ENTER, "5", ENTER, "y"}),
                 {{CMD_ASK, "5 3 5"}}},
        LineCase{"typings_kept",
                 askDialog,
                 {},
                 0,
                 keys({"2.5", ENTER, " 3", ENTER, "2x", ENTER, "y"}),
                 {{CMD_ASK, "2.5  3 2x"}}},
        LineCase{"refused_typing_stays_in_the_field",
                 askDialog,
                 {},
                 0,
                 keys({"256", ENTER, BS, ENTER, "3", ENTER, ENTER, "y"}),
                 {{CMD_ASK, "25 3"}}},
        LineCase{"answered_no", askDialog, {}, 0, keys({"80", ENTER, "3", ENTER, ENTER, "n"}), {}},
        LineCase{"maximum_empty", askDialog, {}, 0, keys({ENTER}), {}},
        LineCase{"maximum_esc", askDialog, {}, 0, keys({"80", ESC}), {}},
        // The minimum is still asked for, then the dialog closes without the question.
        LineCase{"variable_empty", askDialog, {}, 0, keys({"80", ENTER, ENTER, "10", ENTER}), {}},
        LineCase{"variable_esc", askDialog, {}, 0, keys({"80", ENTER, "3", ESC, ENTER}), {}},
        LineCase{"preloaded",
                 askDialog,
                 {{CMD_ASK, "80 3 10"}},
                 0,
                 keys({ENTER, ENTER, ENTER, "y"}),
                 {{CMD_ASK, "80 3 10"}}},
        LineCase{"preloaded_and_edited",
                 askDialog,
                 {{CMD_ASK, "80 3"}},
                 0,
                 keys({ENTER, BS, "4", ENTER, ENTER, "y"}),
                 {{CMD_ASK, "80 4"}}},
        LineCase{"preloaded_word_cut_to_the_field",
                 askDialog,
                 {{CMD_ASK, "1000 3"}},
                 0,
                 keys({ENTER, ENTER, ENTER, "y"}),
                 {{CMD_ASK, "100 3"}}},
        LineCase{"insert_mode_starts_empty",
                 askDialog,
                 {{CMD_ASK, "80 3"}},
                 1,
                 keys({ENTER}),
                 {{CMD_ASK, "80 3"}}},
        LineCase{"insert_mode_inserts_above",
                 askDialog,
                 {{CMD_ASK, "80 3"}},
                 1,
                 keys({"9", ENTER, "1", ENTER, ENTER, "y"}),
                 {{CMD_ASK, "9 1"}, {CMD_ASK, "80 3"}}},
        LineCase{"other_command_starts_empty", askDialog, {QUIT}, 0, keys({ENTER}), {QUIT}},
        LineCase{"other_command_replaced",
                 askDialog,
                 {QUIT},
                 0,
                 keys({"9", ENTER, "1", ENTER, ENTER, "y"}),
                 {{CMD_ASK, "9 1"}}}),
    ByName());

// The choices come first, then the variable, and they are stored in that order with a blank
// between. Blanks and repeats among the choices are kept, so "A A" and 4 give "A A 4". Of 26 typed
// letters the field takes A to T; the other six keys are used up without effect. An empty field
// closes the dialog at once, which is why "choices_empty" needs one key and "variable_empty" has
// none for the save question. ESC at that question counts as no.
INSTANTIATE_TEST_SUITE_P(
    GetChoice, DialogLines,
    ::testing::Values(
        LineCase{"typed",
                 getChoiceDialog,
                 {},
                 0,
                 keys({"1234", ENTER, "4", ENTER, "y"}),
                 {{CMD_GETCHOICE, "1234 4"}}},
        LineCase{"repeated_and_blank_kept",
                 getChoiceDialog,
                 {},
                 0,
                 keys({"A A", ENTER, "4", ENTER, "y"}),
                 {{CMD_GETCHOICE, "A A 4"}}},
        LineCase{"twenty_choices_at_most",
                 getChoiceDialog,
                 {},
                 0,
                 keys({"ABCDEFGHIJKLMNOPQRSTUVWXYZ", ENTER, "4", ENTER, "y"}),
                 {{CMD_GETCHOICE, "ABCDEFGHIJKLMNOPQRST 4"}}},
        LineCase{"choices_empty", getChoiceDialog, {}, 0, keys({ENTER}), {}},
        LineCase{"variable_empty", getChoiceDialog, {}, 0, keys({"AB", ENTER, ENTER}), {}},
        LineCase{"answered_no", getChoiceDialog, {}, 0, keys({"AB", ENTER, "4", ENTER, ESC}), {}},
        LineCase{"preloaded",
                 getChoiceDialog,
                 {{CMD_GETCHOICE, "ABCD 4"}},
                 0,
                 keys({ENTER, ENTER, "y"}),
                 {{CMD_GETCHOICE, "ABCD 4"}}},
        LineCase{"insert_mode_starts_empty",
                 getChoiceDialog,
                 {{CMD_GETCHOICE, "ABCD 4"}},
                 1,
                 keys({ENTER}),
                 {{CMD_GETCHOICE, "ABCD 4"}}}),
    ByName());

// There is one field, holding two characters. 21 is refused and stays, so one backspace leaves 2,
// which is accepted. A preloaded text is not split into words first: " 12" becomes " 1", and the
// leading blank is stored again. In the insert mode case the lone ENTER meets an empty field and
// closes the dialog; had the 5 been loaded, the save question would have wanted another key.
INSTANTIATE_TEST_SUITE_P(
    ListAnswer, DialogLines,
    ::testing::Values(
        LineCase{
            "typed", listAnswerDialog, {}, 0, keys({"5", ENTER, "y"}), {{CMD_LISTANSWER, "5"}}},
        LineCase{"empty", listAnswerDialog, {}, 0, keys({ENTER}), {}},
        LineCase{"refused_then_mended",
                 listAnswerDialog,
                 {},
                 0,
                 keys({"21", ENTER, BS, ENTER, "y"}),
                 {{CMD_LISTANSWER, "2"}}},
        LineCase{"preloaded",
                 listAnswerDialog,
                 {{CMD_LISTANSWER, "5"}},
                 0,
                 keys({ENTER, "y"}),
                 {{CMD_LISTANSWER, "5"}}},
        // The whole text goes in, cut to the field's two characters.
        LineCase{"preloaded_whole_text_cut",
                 listAnswerDialog,
                 {{CMD_LISTANSWER, " 12"}},
                 0,
                 keys({ENTER, "y"}),
                 {{CMD_LISTANSWER, " 1"}}},
        LineCase{"insert_mode_starts_empty",
                 listAnswerDialog,
                 {{CMD_LISTANSWER, "5"}},
                 1,
                 keys({ENTER}),
                 {{CMD_LISTANSWER, "5"}}}),
    ByName());

// The variable is asked for first but stored last, behind the label in quotes, whose closing blank
// is kept as in "Name: ". Leaving the label empty, by ENTER or ESC, brings an extra question
// before the save question. There ENTER, y or Y accepts a line without label, n goes back to the
// label field, and ESC abandons the dialog. So "preloaded_without_label" needs three ENTERs before
// its y: for the variable, for the empty label and for the extra question.
INSTANTIATE_TEST_SUITE_P(
    OutputAnswer, DialogLines,
    ::testing::Values(
        LineCase{"labelled",
                 outputAnswerDialog,
                 {},
                 0,
                 keys({"3", ENTER, "Name: ", ENTER, "y"}),
                 {{CMD_OUTPUTANSWER, "\"Name: \" 3"}}},
        LineCase{"blank_label_enter",
                 outputAnswerDialog,
                 {},
                 0,
                 keys({"3", ENTER, ENTER, ENTER, "y"}),
                 {{CMD_OUTPUTANSWER, "3"}}},
        LineCase{"blank_label_y",
                 outputAnswerDialog,
                 {},
                 0,
                 keys({"3", ENTER, ENTER, "y", "y"}),
                 {{CMD_OUTPUTANSWER, "3"}}},
        LineCase{"blank_label_Y",
                 outputAnswerDialog,
                 {},
                 0,
                 keys({"3", ENTER, ESC, "Y", ENTER}),
                 {{CMD_OUTPUTANSWER, "3"}}},
        LineCase{"blank_label_n_returns_to_the_label",
                 outputAnswerDialog,
                 {},
                 0,
                 keys({"3", ENTER, ENTER, "n", "Lbl", ENTER, "y"}),
                 {{CMD_OUTPUTANSWER, "\"Lbl\" 3"}}},
        LineCase{"blank_label_esc_abandons",
                 outputAnswerDialog,
                 {},
                 0,
                 keys({"3", ENTER, ENTER, ESC}),
                 {}},
        LineCase{"variable_empty", outputAnswerDialog, {}, 0, keys({ENTER}), {}},
        LineCase{"answered_no", outputAnswerDialog, {}, 0, keys({"3", ENTER, "L", ENTER, "n"}), {}},
        LineCase{"preloaded",
                 outputAnswerDialog,
                 {{CMD_OUTPUTANSWER, "\"Name: \" 3"}},
                 0,
                 keys({ENTER, ENTER, "y"}),
                 {{CMD_OUTPUTANSWER, "\"Name: \" 3"}}},
        LineCase{"preloaded_without_label",
                 outputAnswerDialog,
                 {{CMD_OUTPUTANSWER, "3"}},
                 0,
                 keys({ENTER, ENTER, ENTER, "y"}),
                 {{CMD_OUTPUTANSWER, "3"}}},
        LineCase{"insert_mode_starts_empty",
                 outputAnswerDialog,
                 {{CMD_OUTPUTANSWER, "3"}},
                 1,
                 keys({ENTER}),
                 {{CMD_OUTPUTANSWER, "3"}}}),
    ByName());

// The variable and the value are joined as `2 = "New York"`, and a preloaded line must be taken
// apart the same way, with the blank inside the quotes kept. A value of two blanks counts as a
// value and is stored, while an empty one closes the dialog without the save question. The value
// field holds 40 characters, so accepting a preloaded value of 45 without typing anything still
// shortens the stored line by five.
INSTANTIATE_TEST_SUITE_P(
    If, DialogLines,
    ::testing::Values(LineCase{"typed",
                               ifDialog,
                               {},
                               0,
                               keys({"3", ENTER, "Yes", ENTER, "y"}),
                               {{CMD_IF, "3 = \"Yes\""}}},
                      LineCase{"value_with_blanks",
                               ifDialog,
                               {},
                               0,
                               keys({"2", ENTER, "New York", ENTER, "y"}),
                               {{CMD_IF, "2 = \"New York\""}}},
                      LineCase{"value_of_blanks",
                               ifDialog,
                               {},
                               0,
                               keys({"2", ENTER, "  ", ENTER, "y"}),
                               {{CMD_IF, "2 = \"  \""}}},
                      LineCase{"value_empty", ifDialog, {}, 0, keys({"3", ENTER, ENTER}), {}},
                      LineCase{"variable_empty", ifDialog, {}, 0, keys({ESC}), {}},
                      LineCase{"preloaded",
                               ifDialog,
                               {{CMD_IF, "2 = \"New York\""}},
                               0,
                               keys({ENTER, ENTER, "y"}),
                               {{CMD_IF, "2 = \"New York\""}}},
                      LineCase{"preloaded_value_cut_to_40",
                               ifDialog,
                               {{CMD_IF, "2 = \"" + std::string(45, 'v') + "\""}},
                               0,
                               keys({ENTER, ENTER, "y"}),
                               {{CMD_IF, "2 = \"" + std::string(40, 'v') + "\""}}},
                      LineCase{"insert_mode_starts_empty",
                               ifDialog,
                               {{CMD_IF, "2 = \"x\""}},
                               1,
                               keys({ENTER}),
                               {{CMD_IF, "2 = \"x\""}}}),
    ByName());

// Both fields are stored in capitals, so "d7" and "on" give "D7 ON". Each field is checked by
// itself when ENTER is pressed: "e1" is refused and erased with two backspaces before "b2" is
// typed, then "onn" is refused and one backspace leaves "on", for "B2 ON" in the end. Leaving the
// switch empty after a valid flag stores nothing and skips the save question, just as an empty
// flag does.
INSTANTIATE_TEST_SUITE_P(
    SetFlag, DialogLines,
    ::testing::Values(LineCase{"capitals",
                               setFlagDialog,
                               {},
                               0,
                               keys({"d7", ENTER, "on", ENTER, "y"}),
                               {{CMD_SETFLAG, "D7 ON"}}},
                      LineCase{"off",
                               setFlagDialog,
                               {},
                               0,
                               keys({"A1", ENTER, "Off", ENTER, "y"}),
                               {{CMD_SETFLAG, "A1 OFF"}}},
                      LineCase{
                          "refused_then_mended",
                          setFlagDialog,
                          {},
                          0,
                          keys({"e1", ENTER, BS, BS, "b2", ENTER, "onn", ENTER, BS, ENTER, "y"}),
                          {{CMD_SETFLAG, "B2 ON"}}},
                      LineCase{"flag_empty", setFlagDialog, {}, 0, keys({ENTER}), {}},
                      LineCase{"switch_empty", setFlagDialog, {}, 0, keys({"A1", ENTER, ESC}), {}},
                      LineCase{"preloaded",
                               setFlagDialog,
                               {{CMD_SETFLAG, "C3 OFF"}},
                               0,
                               keys({ENTER, ENTER, "y"}),
                               {{CMD_SETFLAG, "C3 OFF"}}},
                      LineCase{"insert_mode_starts_empty",
                               setFlagDialog,
                               {{CMD_SETFLAG, "C3 OFF"}},
                               1,
                               keys({ENTER}),
                               {{CMD_SETFLAG, "C3 OFF"}}}),
    ByName());

// The cases take both ends of the accepted range, 0 and 32000, and the first value above it. 32001
// is refused and stays in the field, so one backspace makes it 3200, which is stored. A typed 0 is
// a real value, unlike an empty field, which closes the dialog. The field holds five characters: a
// preloaded 123456 is cut to 12345, which lies within the range and is stored once accepted.
INSTANTIATE_TEST_SUITE_P(
    SetSecurity, DialogLines,
    ::testing::Values(
        LineCase{
            "lowest", setSecurityDialog, {}, 0, keys({"0", ENTER, "y"}), {{CMD_SETSECURITY, "0"}}},
        LineCase{"highest",
                 setSecurityDialog,
                 {},
                 0,
                 keys({"32000", ENTER, "y"}),
                 {{CMD_SETSECURITY, "32000"}}},
        LineCase{"refused_then_mended",
                 setSecurityDialog,
                 {},
                 0,
                 keys({"32001", ENTER, BS, ENTER, "y"}),
                 {{CMD_SETSECURITY, "3200"}}},
        LineCase{"empty", setSecurityDialog, {}, 0, keys({ENTER}), {}},
        LineCase{"preloaded",
                 setSecurityDialog,
                 {{CMD_SETSECURITY, "100"}},
                 0,
                 keys({ENTER, "y"}),
                 {{CMD_SETSECURITY, "100"}}},
        LineCase{"preloaded_cut_to_five",
                 setSecurityDialog,
                 {{CMD_SETSECURITY, "123456"}},
                 0,
                 keys({ENTER, "y"}),
                 {{CMD_SETSECURITY, "12345"}}},
        LineCase{"insert_mode_starts_empty",
                 setSecurityDialog,
                 {{CMD_SETSECURITY, "100"}},
                 1,
                 keys({ENTER}),
                 {{CMD_SETSECURITY, "100"}}}),
    ByName());

}  // namespace

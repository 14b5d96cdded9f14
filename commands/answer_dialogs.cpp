/*
 * Describes three dialogs as constant tables and hands each one to runInputDialog. A table names
 * the command code, the box, the steps in the order they are asked, and two converters: one splits
 * an existing argument into field texts, the other joins the typings into a new argument. Fields
 * are known by position alone, so the steps, the preload list and the indexes into the typings
 * must keep the same order.
 */
#include "commands/answer_dialogs.h"

#include "commands/input_dialogs.h"
#include "screen/windows.h"
#include "script/arguments.h"
#include "script/field_limits.h"

namespace {

// Looks at the length alone: repeated characters and blanks count like any others.
bool hasSeveralChoices(std::string_view typing) {
    return typing.size() >= CHOICES_FIRST;
}

// ---- Ask: maximum length, variable, optional minimum length ----

constexpr int ASK_BOX_COL = 15;
// From column 15 the box reaches column 62, both sides included. The same width limits the refusal
// sentence below.
constexpr int ASK_BOX_WIDTH = 48;

// A minimum above the maximum would make every answer too short or too long;
// the lengths compare as the run reads them. The sentence stands over the
// box's bottom border from its left corner, and keeps its full stop only
// where that still ends on the right corner (a maximum of three digits has
// none), so no cell beyond the box is written.
std::string minimumAboveMaximum(std::string_view minimum, const FieldBuffers& fields) {
    // The maximum can be read from field 0 because its step comes first and has been accepted by
    // the time the minimum is checked.
    std::optional<int> shortest = readListAnswer(minimum);
    std::optional<int> longest = readListAnswer(fields[0].data());
    if (!shortest || !longest || *shortest <= *longest) {
        // An empty sentence means no objection, and editUntilAccepted then takes the typing. A
        // length that cannot be read is not refused here.
        return {};
    }
    std::string sentence =
        "The minimum must not be above the maximum of " + std::to_string(*longest);
    // The words before the number take 45 cells. A maximum of 20 makes 47, and the full stop fills
    // the 48th; a maximum of 100 makes 48 already and gets no full stop.
    return sentence.size() < ASK_BOX_WIDTH ? sentence + "." : sentence;
}

// Each size counts the ending null, so size 4 takes three digits. An empty variable does not stop
// the dialog at once: the minimum is still asked, and only then does runFieldSteps report failure.
// The minimum must stay behind the maximum, since its relation reads that field.
const FieldStep ASK_STEPS[] = {
    {.promptRow = 11,
     .prompt = " How many characters to allow for the answer? ",
     .place = FieldPlace::BelowPrompt,
     .size = 4,
     .col = 17,
     .messageCol = 19,
     .rules = {{isAnswerLength, "You must enter a value between 1 and 255"}}},
    {.promptRow = 13,
     .prompt = " Enter variable # assignment for this answer: ",
     .place = FieldPlace::BelowPrompt,
     .size = 3,
     .col = 17,
     .messageCol = 19,
     .rules = {{isVariableNumber, VARIABLE_MESSAGE}},
     .whenEmpty = WhenEmpty::ClosesLater},
    {.promptRow = 15,
     .prompt = " OPTIONAL-Min # of characters for this answer ",
     .place = FieldPlace::BelowPrompt,
     .size = 4,
     .col = 17,
     .messageCol = 16,
     .rules = {{isAnswerLength, "Hit Enter(none) or a value between 1 and 255"}},
     .whenEmpty = WhenEmpty::IsAllowed,
     .relation = {minimumAboveMaximum, ASK_BOX_COL}},
};

// The order is that of ASK_STEPS, not of the prompts' importance: maximum, variable, minimum.
Preloaded askPreload(std::string_view text) {
    AskFields fields = askFields(text);
    return {fields.maximum, fields.variable, fields.minimum};
}

// typed[2] is empty when the optional minimum was left out, and is passed on as it is.
std::string askText(const Typings& typed) {
    return askArgument(typed[0], typed[1], typed[2]);
}

// The slot leaves out the status row, so the note about the variable is not wiped when the screen
// is put back. noteField counts from 0 and must follow the variable if the steps change places.
const InputDialog ASK = {.code = CMD_ASK,
                         .slot = SLOT_UPPER_SCREEN,
                         .box = {ASK_BOX_COL, ASK_BOX_WIDTH, 20, "Ask"},
                         .steps = ASK_STEPS,
                         .saveCol = 26,
                         .preload = askPreload,
                         .argument = askText,
                         .noteField = 1};

// ---- GetChoice: the choice characters, variable ----

const FieldStep GET_CHOICE_STEPS[] = {
    {.promptRow = 11,
     .prompt = " Enter choices that are valid: (using format 1234 or ABCD etc) ",
     .place = FieldPlace::BelowPrompt,
     .size = CHOICES_LAST + 1,
     .col = 9,
     .messageCol = 22,
     .rules = {{hasSeveralChoices, " You must have more than one choice "}}},
    {.promptRow = 13,
     .prompt = " Enter variable # assignment for this answer:                  ",
     .place = FieldPlace::BelowPrompt,
     .size = 3,
     .col = 9,
     .messageCol = 17,
     .rules = {{isVariableNumber, " You must enter a value between 1 and 20 "}}},
};

// Two steps fill two places; the third stays empty.
Preloaded getChoicePreload(std::string_view text) {
    GetChoiceFields fields = getChoiceFields(text);
    return {fields.choices, fields.variable, {}};
}

std::string getChoiceText(const Typings& typed) {
    return getChoiceArgument(typed[0], typed[1]);
}

const InputDialog GET_CHOICE = {.code = CMD_GETCHOICE,
                                .slot = SLOT_UPPER_SCREEN,
                                .box = {7, 65, 25, "GetChoice"},
                                .steps = GET_CHOICE_STEPS,
                                .saveCol = 26,
                                .preload = getChoicePreload,
                                .argument = getChoiceText,
                                .noteField = 1};

// ---- ListAnswer: variable ----

const FieldStep LIST_ANSWER_STEPS[] = {
    {.promptRow = 11,
     .prompt = " Enter variable # to list:               ",
     .place = FieldPlace::InPromptRow,
     .size = 3,
     .col = 44,
     .messageCol = 17,
     .rules = {{isVariableNumber, VARIABLE_MESSAGE}}},
};

// A single field needs no splitting or joining, so the shared converters are enough. No note is
// asked for, and the full screen can be saved.
const InputDialog LIST_ANSWER = {.code = CMD_LISTANSWER,
                                 .slot = SLOT_FULL_SCREEN,
                                 .box = {15, 43, 14, "ListAnswer"},
                                 .steps = LIST_ANSWER_STEPS,
                                 .saveCol = 26,
                                 .preload = wholeText,
                                 .argument = typedText};

}  // namespace

void askDialog(int cursorLine) {
    runInputDialog(ASK, cursorLine);
}

void getChoiceDialog(int cursorLine) {
    runInputDialog(GET_CHOICE, cursorLine);
}

void listAnswerDialog(int cursorLine) {
    runInputDialog(LIST_ANSWER, cursorLine);
}

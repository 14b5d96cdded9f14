/*
 * Defines three dialogs as data for runInputDialog, with the field checks their steps refer to.
 * Each dialog has a table of steps, a box and a pair of converters between the argument text and
 * the fields. The checks see a typing only after an empty one has been turned away, and the rules
 * of a step run in the order listed, so a later rule can build on an earlier one.
 */
#include "commands/condition_dialogs.h"

#include "commands/input_dialogs.h"
#include "commands/number_check.h"
#include "screen/windows.h"
#include "script/arguments.h"
#include "script/field_limits.h"

namespace {

// The flag typing is in capitals by the time it is checked.
bool isFlagLetter(std::string_view typing) {
    // Needs at least one character; editUntilAccepted leaves before the rules when the field is
    // empty.
    return typing[0] >= FLAG_LETTER_FIRST && typing[0] <= FLAG_LETTER_LAST;
}
bool isFlagNumber(std::string_view typing) {
    // For "D7" the part checked is "7". For a lone "D" it is empty, which substr allows because
    // the start equals the length; on an empty typing substr would throw.
    return numberInRange(typing.substr(1), 1, FLAGS_PER_SET);
}
// The comparison is exact. "off" passes only because the step sets capitals, which are made before
// the rules run.
bool isSwitch(std::string_view typing) {
    return typing == SWITCH_ON || typing == SWITCH_OFF;
}
bool isSecurityLevel(std::string_view typing) {
    return numberInRange(typing, SECURITY_FIRST, SECURITY_LAST);
}

// ---- If: variable, the value to test for ----

const FieldStep IF_STEPS[] = {
    {.promptRow = 11,
     .prompt = " Enter variable # to test:                    ",
     .place = FieldPlace::InPromptRow,
     .size = 3,
     .col = 43,
     .messageCol = 20,
     .rules = {{isVariableNumber, VARIABLE_MESSAGE}}},
    // Any typing of one character or more, blanks included.
    {.promptRow = 12,
     .prompt = " Value to test for:                           ",
     .place = FieldPlace::BelowPrompt,
     .size = IF_VALUE_MAX + 1,
     .col = 17,
     .messageCol = 0,
     .rules = {}},
};

// Variable first, value second, as in IF_STEPS; the third place has no step here.
Preloaded ifPreload(std::string_view text) {
    IfFields fields = ifFields(text);
    return {fields.variable, fields.value, {}};
}

// The value step has neither rules nor capitals, so typed[1] keeps its letter case.
std::string ifText(const Typings& typed) {
    return ifArgument(typed[0], typed[1]);
}

const InputDialog IF = {.code = CMD_IF,
                        .slot = SLOT_FULL_SCREEN,
                        .box = {15, 48, 21, "If"},
                        .steps = IF_STEPS,
                        .saveCol = 27,
                        .preload = ifPreload,
                        .argument = ifText};

// ---- SetFlag: the flag, ON or OFF ----

const FieldStep SET_FLAG_STEPS[] = {
    {.promptRow = 11,
     .prompt = " Enter flagset to set (ie D7,A3,etc):         ",
     .place = FieldPlace::InPromptRow,
     .size = 3,
     .col = 54,
     .messageCol = 23,
     .rules = {{isFlagLetter, " Valid flag letters are ABCD "},
               {isFlagNumber, " Valid flag numbers are 1-8 "}},
     .capitals = true},
    {.promptRow = 12,
     .prompt = " Enter switch value (ON/OFF):                 ",
     .place = FieldPlace::InPromptRow,
     .size = 4,
     .col = 54,
     .messageCol = 20,
     .rules = {{isSwitch, " OFF or ON are the only valid choices "}},
     .capitals = true},
};

// With sizes 3 and 4 the fields hold two characters, as in "D7", and three, as in "OFF".
Preloaded setFlagPreload(std::string_view text) {
    SetFlagFields fields = setFlagFields(text);
    return {fields.flag, fields.onOff, {}};
}

std::string setFlagText(const Typings& typed) {
    return setFlagArgument(typed[0], typed[1]);
}

// The letter rule stands before the number rule, so "E9", wrong in both, is answered with the
// message about letters first.
const InputDialog SET_FLAG = {.code = CMD_SETFLAG,
                              .slot = SLOT_FULL_SCREEN,
                              .box = {15, 48, 19, "SetFlag"},
                              .steps = SET_FLAG_STEPS,
                              .saveCol = 26,
                              .preload = setFlagPreload,
                              .argument = setFlagText};

// ---- SetSecurity: the level ----

const FieldStep SET_SECURITY_STEPS[] = {
    {.promptRow = 11,
     .prompt = " Set security to what level?                  ",
     .place = FieldPlace::InPromptRow,
     .size = SECURITY_CHARS + 1,
     .col = 50,
     .messageCol = 17,
     .rules = {{isSecurityLevel, "You must enter a value between 0 and 32000."}}},
};

// The level is the whole argument, so no converters of its own are needed.
const InputDialog SET_SECURITY = {.code = CMD_SETSECURITY,
                                  .slot = SLOT_FULL_SCREEN,
                                  .box = {15, 48, 16, "SetSecurity"},
                                  .steps = SET_SECURITY_STEPS,
                                  .saveCol = 26,
                                  .preload = wholeText,
                                  .argument = typedText};

}  // namespace

// The tables are constant: nothing typed in one run is kept in them for the next.
void ifDialog(int cursorLine) {
    runInputDialog(IF, cursorLine);
}

void setFlagDialog(int cursorLine) {
    runInputDialog(SET_FLAG, cursorLine);
}

void setSecurityDialog(int cursorLine) {
    runInputDialog(SET_SECURITY, cursorLine);
}

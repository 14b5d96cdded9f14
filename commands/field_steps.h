#pragma once
// The fields of an input dialog, one after another: each step draws its
// prompt into the box, edits its field and checks the typing, showing the
// message of a failed check over the box's bottom border and editing the same
// field again, with the rejected typing still in it.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "commands/dialog_box.h"

constexpr int MAX_FIELDS = 3;
constexpr int SHORT_FIELD_BYTES = 41;  // the largest short field: If's value, 40 characters

using FieldBuffer = std::array<char, SHORT_FIELD_BYTES>;
using FieldBuffers = std::array<FieldBuffer, MAX_FIELDS>;
using Typings = std::array<std::string_view, MAX_FIELDS>;

// A check of the typing and the message shown when it fails. Checks see only
// typings of one character or more: an empty field never reaches them.
struct FieldRule {
    bool (*holds)(std::string_view typing) = nullptr;
    const char* message = nullptr;
};

// A check of the typing against the fields before it: the message when it
// fails, empty when it holds. The message stands over the bottom border from
// messageCol.
struct FieldRelation {
    std::string (*refusal)(std::string_view typing, const FieldBuffers& fields) = nullptr;
    int messageCol = 0;
};

// What an empty field (Enter on nothing, or Esc) does.
enum class WhenEmpty {
    Closes,       // the dialog closes at once, without change
    ClosesLater,  // the next fields are still asked, then the dialog closes
    IsAllowed,    // an optional field
};

enum class FieldPlace {
    InPromptRow,  // after the prompt's text, inside its row
    BelowPrompt,  // in a blank box row of its own
};

struct FieldStep {
    int promptRow;
    const char* prompt;
    FieldPlace place;
    int size;  // the field's buffer: at most size - 1 characters
    int col;
    int messageCol;      // the messages stand over the bottom border from here
    FieldRule rules[2];  // in order; the first that fails shows its message
    WhenEmpty whenEmpty = WhenEmpty::Closes;
    bool capitals = false;        // the typing is turned into capitals before the check
    FieldRelation relation = {};  // checked once every rule holds

    int fieldRow() const { return promptRow + (place == FieldPlace::BelowPrompt ? 1 : 0); }
    int bottomRow() const { return fieldRow() + 1; }
};

// Puts a pre-loaded value into a field's buffer of size bytes, cut to what
// the field can hold.
void preloadField(char* buffer, int size, std::string_view value);

// Runs the steps in order, step i on field i (at most MAX_FIELDS steps).
// False when an empty field closes the dialog.
bool runFieldSteps(const DialogBox& box, std::span<const FieldStep> steps, FieldBuffers& fields);

Typings typingsOf(const FieldBuffers& fields);

// The checks the dialogs share.
bool isVariableNumber(std::string_view typing);  // 1 to 20
constexpr char VARIABLE_MESSAGE[] = "You must enter a value between 1 and 20";
bool isAnswerLength(std::string_view typing);  // 1 to 255

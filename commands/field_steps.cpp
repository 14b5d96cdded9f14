/*
 * Runs the fields of a dialog one after the other: draws a step, edits its field until the typing
 * is accepted, and decides what an empty field means. The typings live in the caller's buffers,
 * which are edited in place and turned into Typings afterwards. A relation gets the same buffers,
 * so it should read only fields of earlier steps; later ones have not been checked yet.
 */
#include "commands/field_steps.h"

#include <algorithm>
#include <cstring>

#include "commands/number_check.h"
#include "screen/field_edit.h"
#include "script/field_limits.h"
#include "script/letter_case.h"

namespace {

// The border goes under this step's rows, so the box grows downwards as the steps are reached.
void drawStepRows(const DialogBox& box, const FieldStep& step) {
    drawBoxRow(box, step.promptRow, step.prompt);
    if (step.place == FieldPlace::BelowPrompt) {
        drawBoxRow(box, step.fieldRow());
    }
    drawBottomBorder(box, step.bottomRow());
}

// A rule without a function counts as kept. The first failure decides the message, so the order of
// the rules matters.
const FieldRule* firstFailedRule(const FieldStep& step, std::string_view typing) {
    for (const FieldRule& rule : step.rules) {
        if (rule.holds != nullptr && !rule.holds(typing)) {
            return &rule;
        }
    }
    return nullptr;
}

void toCapitals(char* text) {
    for (; *text != '\0'; ++text) {
        *text = upperLetter(*text);
    }
}

// The border first, so that a longer message shown before leaves nothing behind.
void showFailure(const DialogBox& box, const FieldStep& step, const char* message, int col) {
    drawBottomBorder(box, step.bottomRow());
    showAlert(message, step.bottomRow(), col);
}

// Edits field i until its typing passes every rule and holds against the
// fields before it. False when it is empty.
bool editUntilAccepted(const DialogBox& box, const FieldStep& step, FieldBuffers& fields,
                       std::size_t i) {
    FieldBuffer& field = fields[i];
    for (;;) {
        editField(field.data(), step.size, step.fieldRow(), step.col, ATTR_RED_ON_GREY);
        // Tested before the rules, which may therefore read the first character.
        if (field[0] == '\0') {
            return false;
        }
        // Written into the buffer itself, so the rules and the finished argument both see the
        // capitals.
        if (step.capitals) {
            toCapitals(field.data());
        }
        if (const FieldRule* failed = firstFailedRule(step, field.data())) {
            showFailure(box, step, failed->message, step.messageCol);
            continue;
        }
        // Held in a string of its own, so the text passed to showFailure stays valid while it is
        // drawn. After a refusal the loop edits the same buffer again.
        std::string refusal =
            step.relation.refusal != nullptr ? step.relation.refusal(field.data(), fields) : "";
        if (refusal.empty()) {
            return true;
        }
        showFailure(box, step, refusal.c_str(), step.relation.messageCol);
    }
}

}  // namespace

void preloadField(char* buffer, int size, std::string_view value) {
    // size counts the ending null and must be at least 1: with size 4, "1234" is cut to "123".
    std::size_t length = std::min(value.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, value.data(), length);
    buffer[length] = '\0';
}

bool runFieldSteps(const DialogBox& box, std::span<const FieldStep> steps, FieldBuffers& fields) {
    bool closeAfterwards = false;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        drawStepRows(box, steps[i]);
        if (editUntilAccepted(box, steps[i], fields, i)) {
            continue;
        }
        switch (steps[i].whenEmpty) {
            case WhenEmpty::Closes:
                return false;
            // The remaining steps are still asked, but the result is false whatever they bring.
            case WhenEmpty::ClosesLater:
                closeAfterwards = true;
                break;
            case WhenEmpty::IsAllowed:
                break;
        }
    }
    return !closeAfterwards;
}

// Covers every buffer, not only those a step has edited, so each must hold a null-ended text.
Typings typingsOf(const FieldBuffers& fields) {
    Typings typings;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        typings[i] = fields[i].data();
    }
    return typings;
}

bool isVariableNumber(std::string_view typing) {
    return numberInRange(typing, VARIABLE_FIRST, VARIABLE_LAST);
}

bool isAnswerLength(std::string_view typing) {
    return numberInRange(typing, ASK_LENGTH_FIRST, ASK_LENGTH_LAST);
}

/*
 * Runs a one-field dialog as a modal loop: the screen is saved, the box drawn, the field edited
 * until the caller's check accepts it or it comes back empty, and the screen restored. The typing
 * stays in the caller's buffer throughout, so a refused text is still there for the next edit, and
 * the check can leave its own result with the caller.
 */
#include "editor/field_dialog.h"

#include <cstring>

#include "screen/attributes.h"
#include "screen/field_edit.h"
#include "screen/frames.h"
#include "screen/screen.h"
#include "screen/windows.h"

namespace {

constexpr int TOP_ROW = 10;
constexpr int NOTE_ROW = TOP_ROW + 1;
constexpr int FIELD_ROW = TOP_ROW + 2;
constexpr int BOTTOM_ROW = TOP_ROW + 3;
constexpr int MESSAGE_INDENT = 4;  // the refusals stand over the bottom border from here

// The border first, so that a longer refusal shown before leaves nothing behind.
void showRefusal(const FieldDialog& dialog, const Frame& frame, const std::string& refusal) {
    putFrameBottom(frame, BOTTOM_ROW);
    putText(refusal.c_str(), BOTTOM_ROW, dialog.left + MESSAGE_INDENT, ATTR_WHITE_ON_RED);
}

void drawDialog(const FieldDialog& dialog, const Frame& frame) {
    putFrameTop(frame, TOP_ROW, dialog.titleLead, dialog.title);
    putFrameText(frame, NOTE_ROW, dialog.note);
    putFrameText(frame, FIELD_ROW, dialog.prompt);
    putFrameBottom(frame, BOTTOM_ROW);
    if (!dialog.openingRefusal.empty()) {
        showRefusal(dialog, frame, dialog.openingRefusal);
    }
}

bool editUntilAccepted(const FieldDialog& dialog, const Frame& frame, char* buffer,
                       const FieldRefusal& refuse) {
    // The field starts right after the left border and the prompt: with left 10 and the
    // 7-character prompt " Text: " that is column 18.
    const int fieldCol = dialog.left + 1 + static_cast<int>(std::strlen(dialog.prompt));
    for (;;) {
        editField(buffer, dialog.fieldSize, FIELD_ROW, fieldCol, ATTR_RED_ON_GREY);
        // Emptiness is tested before the check, so refuse is never given an empty typing.
        if (buffer[0] == '\0') {
            return false;
        }
        std::string refusal = refuse(buffer);
        if (refusal.empty()) {
            return true;
        }
        showRefusal(dialog, frame, refusal);
    }
}

}  // namespace

bool runFieldDialog(const FieldDialog& dialog, char* buffer, const FieldRefusal& refuse) {
    const Frame frame = {dialog.left, dialog.width, ATTR_WHITE_ON_BLUE};
    saveWindow(SLOT_FULL_SCREEN);
    drawDialog(dialog, frame);
    bool accepted = editUntilAccepted(dialog, frame, buffer, refuse);
    restoreWindow(SLOT_FULL_SCREEN);
    return accepted;
}

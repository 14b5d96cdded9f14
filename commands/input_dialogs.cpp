/*
 * Takes one InputDialog from opening to storing. It saves the screen, fills the fields from the
 * cursor line when that may be used, runs the steps, asks whether to save, then builds and commits
 * the argument. The early returns leave the store unchanged, and the DialogScreen puts the screen
 * back.
 */
#include "commands/input_dialogs.h"

#include "commands/commit_line.h"
#include "commands/dialog_screen.h"

void runInputDialog(const InputDialog& dialog, int cursorLine) {
    DialogScreen screen(dialog.slot);
    FieldBuffers fields{};
    if (std::optional<std::string_view> text = ownLineText(cursorLine, dialog.code)) {
        Preloaded values = dialog.preload(*text);
        for (std::size_t i = 0; i < dialog.steps.size(); ++i) {
            preloadField(fields[i].data(), dialog.steps[i].size, values[i]);
        }
    }
    drawTopBorder(dialog.box, DIALOG_TOP_ROW);
    if (!runFieldSteps(dialog.box, dialog.steps, fields)) {
        return;
    }
    if (!askToSave(dialog.box, dialog.steps.back().bottomRow(), dialog.saveCol, SAVE_THIS_DATA)) {
        return;
    }
    Typings typings = typingsOf(fields);
    bool stored = commitDialogLine(cursorLine, dialog.code, dialog.argument(typings));
    if (stored && dialog.noteField != NO_NOTE) {
        // The saved area is restored after this, so a dialog with a note needs a slot that leaves
        // out the status row.
        showLastVariable(typings[dialog.noteField]);
    }
}

Preloaded wholeText(std::string_view text) {
    return {std::string(text), {}, {}};
}

std::string typedText(const Typings& typed) {
    return std::string(typed[0]);
}

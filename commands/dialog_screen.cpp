/*
 * Keeps a window slot saved for as long as a dialog's object lives, and finds the text a dialog
 * may start from; both depend on the insert mode in editorState.
 */
#include "commands/dialog_screen.h"

#include "commands/dialog_box.h"
#include "editor/editor_state.h"
#include "editor/session_store.h"
#include "editor/status_line.h"
#include "screen/windows.h"

DialogScreen::DialogScreen(int savedSlot)
    : slot(savedSlot), insertModeAtStart(editorState.insertMode) {
    saveWindow(slot);
}

DialogScreen::~DialogScreen() {
    restoreWindow(slot);
    // Must follow the restore, which would otherwise paint the old indicator back.
    if (insertModeAtStart && !editorState.insertMode) {
        drawInsertIndicator();
    }
}

std::optional<std::string_view> ownLineText(int cursorLine, CommandCode code) {
    // The end line (index count) holds no command.
    if (editorState.insertMode || cursorLine < 0 || cursorLine >= lineStore.count) {
        return std::nullopt;
    }
    const ScriptLine& line = lineStore.lines[cursorLine];
    if (line.code != code) {
        return std::nullopt;
    }
    return lineText(line);
}

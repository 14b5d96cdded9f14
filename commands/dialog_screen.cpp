#include "commands/dialog_screen.h"

#include "commands/dialog_box.h"
#include "editor/editor_state.h"
#include "screen/screen.h"
#include "screen/windows.h"

namespace {

constexpr int STATUS_ROW = 24;
constexpr int INSERT_INDICATOR_COL = 38;

}  // namespace

DialogScreen::DialogScreen(int slot)
    : slot_(slot), insertModeAtStart_(editorState.insertMode != 0) {
    saveWindow(slot_);
}

DialogScreen::~DialogScreen() {
    restoreWindow(slot_);
    if (insertModeAtStart_ && editorState.insertMode == 0) {
        putText("   ", STATUS_ROW, INSERT_INDICATOR_COL, ATTR_DIALOG);
    }
}

std::optional<std::string_view> ownLineText(int cursorLine, CommandCode code) {
    // The end line (index count) holds no command.
    if (editorState.insertMode != 0 || cursorLine < 0 || cursorLine >= lineStore.count) {
        return std::nullopt;
    }
    const ScriptLine& line = lineStore.lines[cursorLine];
    if (line.code != code) {
        return std::nullopt;
    }
    return lineText(line);
}

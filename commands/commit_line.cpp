#include "commands/commit_line.h"

#include <cstdio>
#include <optional>

#include "commands/dialog_box.h"
#include "commands/number_check.h"
#include "editor/editor_state.h"
#include "editor/line_operations.h"
#include "editor/status_line.h"
#include "script/arguments.h"

namespace {

// Opens a place at the cursor when inserting, and tells whether there is a
// record to write into: on the end line of a full store there is none.
bool roomAt(int line, bool insert) {
    if (insert) {
        openLineAtCursor();  // on a full store it tells the user itself
    }
    if (line == lineStore.count && lineStore.isFull()) {
        if (!insert) {
            tellStoreFull();
        }
        return false;
    }
    return true;
}

}  // namespace

bool commitDialogLine(int line, CommandCode code, std::string_view text) {
    if (!roomAt(line, editorState.insertMode)) {
        return false;
    }
    setLine(lineStore.lines[line], code, text);
    if (line == lineStore.count) {
        ++lineStore.count;
        ++editorState.cursorLine;
    } else if (editorState.insertMode) {
        ++editorState.cursorLine;
    }
    return true;
}

bool commitBlankLine(int line) {
    if (!roomAt(line, true)) {
        return false;
    }
    setLine(lineStore.lines[line], CMD_TEXT, NO_ARGUMENT);
    ++editorState.cursorLine;
    return true;
}

void showLastVariable(std::string_view variableTyping) {
    // The typing has passed the variable check, so it starts with a number.
    double variable = leadingNumber(variableTyping).value_or(0);
    char number[15];  // the note keeps to 39 characters
    std::snprintf(number, sizeof number, "%2.0f", variable);
    showLastVariableNote(number);
}

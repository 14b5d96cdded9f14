#include "commands/commit_line.h"

#include <cstdio>
#include <optional>

#include "commands/dialog_box.h"
#include "commands/number_check.h"
#include "editor/editor_state.h"
#include "editor/line_operations.h"
#include "editor/session_store.h"
#include "editor/status_line.h"
#include "editor/undo_history.h"
#include "script/arguments.h"

namespace {

enum class Room {
    None,    // the end line of a full store: no record to write into
    Opened,  // a place opened at the line
    Line,    // the line itself, written over (or the end line, appended to)
};

// Opens a place at the cursor when inserting, and tells where the line goes.
Room roomAt(int line, bool insert) {
    // On a full store the opening tells the user itself.
    bool opened = insert && openLineAtCursor();
    if (line == lineStore.count && lineStore.isFull()) {
        if (!insert) {
            tellStoreFull();
        }
        return Room::None;
    }
    return opened ? Room::Opened : Room::Line;
}

// Writes the line into its room and tells the history what that did.
void writeLine(int line, Room room, CommandCode code, std::string_view text) {
    const ScriptLine before = lineStore.lines[line];
    bool appended = line == lineStore.count;
    setLine(lineStore.lines[line], code, text);
    if (appended) {
        ++lineStore.count;
    }
    if (room == Room::Opened || appended) {
        noteLineInserted(line);
    } else {
        noteLineReplaced(line, before);
    }
}

bool storeDialogLine(int line, CommandCode code, std::string_view text) {
    Room room = roomAt(line, editorState.insertMode);
    if (room == Room::None) {
        return false;
    }
    bool appended = line == lineStore.count;
    writeLine(line, room, code, text);
    if (appended || editorState.insertMode) {
        ++editorState.cursorLine;
    }
    return true;
}

bool storeBlankLine(int line) {
    Room room = roomAt(line, true);
    if (room == Room::None) {
        return false;
    }
    writeLine(line, room, CMD_TEXT, NO_ARGUMENT);
    ++editorState.cursorLine;
    return true;
}

}  // namespace

bool commitDialogLine(int line, CommandCode code, std::string_view text) {
    beginUndoStep();
    bool stored = storeDialogLine(line, code, text);
    endUndoStep();
    return stored;
}

bool commitBlankLine(int line) {
    beginUndoStep();
    bool stored = storeBlankLine(line);
    endUndoStep();
    return stored;
}

void showLastVariable(std::string_view variableTyping) {
    // The typing has passed the variable check, so it starts with a number.
    double variable = leadingNumber(variableTyping).value_or(0);
    char number[15];  // the note keeps to 39 characters
    std::snprintf(number, sizeof number, "%2.0f", variable);
    showLastVariableNote(number);
}

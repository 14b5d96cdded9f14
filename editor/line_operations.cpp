/*
 * Opens, deletes and restores single script lines and switches insert mode. Opening and deleting
 * move the lines in the store and shift a fully marked block to match. Deleting and restoring run
 * inside an undo step and note their line there, while openLineAtCursor leaves both to its caller.
 */
#include "editor/line_operations.h"

#include <algorithm>
#include <string>

#include "editor/editor_state.h"
#include "editor/editor_view.h"
#include "editor/session_store.h"
#include "editor/status_line.h"
#include "editor/undo_history.h"

namespace {

// A half-marked block is forgotten whenever lines shift.
bool keepMarksOnlyWhenBoth() {
    if (isBlockMarked()) {
        return true;
    }
    editorState.blockStartSet = false;
    editorState.blockEndSet = false;
    return false;
}

}  // namespace

void toggleInsertMode() {
    if (editorState.insertMode) {
        editorState.insertMode = false;
        drawInsertIndicator();
        return;
    }
    if (lineStore.isFull()) {
        tellNoRoomToInsert();
        return;
    }
    editorState.insertMode = true;
    drawInsertIndicator();
}

bool openLineAtCursor() {
    if (lineStore.isFull()) {
        editorState.insertMode = false;
        tellStoreFull();
        return false;
    }
    lineStore.openPlaces(editorState.cursorLine, 1);
    lineStore.lines[editorState.cursorLine].fileLine = 0;  // no line of the file

    if (keepMarksOnlyWhenBoth()) {
        // At or above the block's start the whole block moves on; inside it only the end does.
        // With a block of 5 to 8, opening at 5 gives 6 to 9, opening at 7 gives 5 to 9, and
        // opening at 9 changes nothing.
        if (editorState.cursorLine <= editorState.blockStart) {
            ++editorState.blockStart;
            ++editorState.blockEnd;
        } else if (editorState.cursorLine <= editorState.blockEnd) {
            ++editorState.blockEnd;
        }
    }
    return true;
}

void deleteCurrentLine() {
    int cursor = editorState.cursorLine;
    if (cursor >= lineStore.count) {
        return;
    }
    beginUndoStep();
    // A copy, because noteLineRemoved still needs the line after removeLines has taken it out of
    // the store.
    const ScriptLine line = lineStore.lines[cursor];
    editorState.deletedCode = line.code;
    std::string_view text = lineText(line);
    // Cleared first, so that no tail of a longer earlier text stays behind the new one.
    std::fill(editorState.deletedText.begin(), editorState.deletedText.end(), '\0');
    std::copy(text.begin(), text.end(), editorState.deletedText.begin());

    lineStore.removeLines(cursor, 1);
    noteLineRemoved(cursor, line);

    if (keepMarksOnlyWhenBoth()) {
        // With a block of 5 to 8, deleting 3 gives 4 to 7 and deleting 5 gives 5 to 7. A block of
        // 5 to 5 becomes 5 to 4, an empty block.
        if (cursor < editorState.blockStart) {
            --editorState.blockStart;
            --editorState.blockEnd;
        } else if (cursor <= editorState.blockEnd) {
            --editorState.blockEnd;
        }
    }
    refreshView();
    endUndoStep();
}

// A full store takes nothing: the restore buffer keeps the line, and the
// current line is left as it is.
void restoreDeletedLine() {
    if (editorState.deletedText[0] == '\0') {
        return;
    }
    beginUndoStep();
    if (openLineAtCursor()) {
        ScriptLine& line = lineStore.lines[editorState.cursorLine];
        setLine(line, editorState.deletedCode, editorState.deletedText.data());
        // Emptied only after the line is in place, so a second call restores nothing.
        editorState.deletedText.fill('\0');
        noteLineInserted(editorState.cursorLine);
    }
    endUndoStep();
}

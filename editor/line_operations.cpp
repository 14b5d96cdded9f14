#include "editor/line_operations.h"

#include <algorithm>
#include <string>

#include "editor/editor_state.h"
#include "editor/editor_view.h"
#include "editor/status_line.h"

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
    // Records cursorLine .. count (the blank end record too) move one place on;
    // the store keeps a spare record, so index count + 1 exists.
    ScriptLine* lines = lineStore.lines.get();
    std::copy_backward(lines + editorState.cursorLine, lines + lineStore.count + 1,
                       lines + lineStore.count + 2);
    lines[editorState.cursorLine].fileLine = 0;  // the place opened is no line of the file
    ++lineStore.count;

    if (keepMarksOnlyWhenBoth()) {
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
    ScriptLine* lines = lineStore.lines.get();
    editorState.deletedCode = lines[cursor].code;
    std::string_view text = lineText(lines[cursor]);
    std::fill(editorState.deletedText.begin(), editorState.deletedText.end(), '\0');
    std::copy(text.begin(), text.end(), editorState.deletedText.begin());

    std::copy(lines + cursor + 1, lines + lineStore.count, lines + cursor);
    clearLine(lines[lineStore.count - 1]);
    --lineStore.count;

    if (keepMarksOnlyWhenBoth()) {
        if (cursor < editorState.blockStart) {
            --editorState.blockStart;
            --editorState.blockEnd;
        } else if (cursor <= editorState.blockEnd) {
            --editorState.blockEnd;
        }
    }
    refreshView();
}

// A full store takes nothing: the restore buffer keeps the line, and the
// current line is left as it is.
void restoreDeletedLine() {
    if (editorState.deletedText[0] == '\0') {
        return;
    }
    if (!openLineAtCursor()) {
        return;
    }
    ScriptLine& line = lineStore.lines[editorState.cursorLine];
    setLine(line, editorState.deletedCode, editorState.deletedText.data());
    editorState.deletedText.fill('\0');
}

#include "editor/line_operations.h"

#include <algorithm>
#include <string>

#include "editor/editor_state.h"
#include "editor/editor_view.h"
#include "screen/screen.h"

namespace {

constexpr int STATUS_ROW = 24;
constexpr int INDICATOR_COL = 38;
constexpr int ATTR_STATUS = 31;   // bright white on blue
constexpr int ATTR_INSERT = 79;   // bright white on red
constexpr int ATTR_NOTICE = 116;  // red on light grey
// The notice and both texts that cover it again span columns 0 to 44.
constexpr int NOTICE_WIDTH = 45;

constexpr const char* OUT_OF_ROOM = "    Can't insert, out of room <press any KEY>";

void showOutOfRoom() {
    putText(OUT_OF_ROOM, STATUS_ROW, 0, ATTR_NOTICE);
}

// After a refused Ins: the key hint, padded over the whole notice.
void restoreKeyHint() {
    putText("F1=Help  F2=Simulate  <ESC> to exit          ", STATUS_ROW, 0, ATTR_STATUS);
}

// After a refused insertion of a line: the shorter hint, blanks up to column 44.
void restoreShortKeyHint() {
    const char* hint = "F1=Help   <ESC> to exit";
    putText(hint, STATUS_ROW, 0, ATTR_STATUS);
    int length = static_cast<int>(std::char_traits<char>::length(hint));
    putRepeated(' ', NOTICE_WIDTH - length, STATUS_ROW, length, ATTR_STATUS);
}

// A half-marked block is forgotten whenever lines shift.
bool keepMarksOnlyWhenBoth() {
    if (isBlockMarked()) {
        return true;
    }
    editorState.blockStartSet = 0;
    editorState.blockEndSet = 0;
    return false;
}

void clearRecord(ScriptLine& line) {
    setLine(line, CMD_TEXT, "");
}

}  // namespace

void tellStoreFull() {
    showOutOfRoom();
    readKeyAscii();
    restoreShortKeyHint();
}

void drawInsertIndicator() {
    if (editorState.insertMode != 0) {
        putText("INS", STATUS_ROW, INDICATOR_COL, ATTR_INSERT);
    } else {
        putText("   ", STATUS_ROW, INDICATOR_COL, ATTR_STATUS);
    }
}

void toggleInsertMode() {
    if (editorState.insertMode != 0) {
        editorState.insertMode = 0;
        drawInsertIndicator();
        return;
    }
    if (lineStore.isFull()) {
        showOutOfRoom();
        while (readKeyAscii() == 0) {
        }
        restoreKeyHint();
        return;
    }
    editorState.insertMode = 1;
    drawInsertIndicator();
}

bool openLineAtCursor() {
    if (lineStore.isFull()) {
        editorState.insertMode = 0;
        tellStoreFull();
        return false;
    }
    // Records cursorLine .. count (the blank end record too) move one place on;
    // the store keeps a spare record, so index count + 1 exists.
    ScriptLine* lines = lineStore.lines.get();
    std::copy_backward(lines + editorState.cursorLine, lines + lineStore.count + 1,
                       lines + lineStore.count + 2);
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
    clearRecord(lines[lineStore.count - 1]);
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

#include "editor/block_operations.h"

#include <algorithm>

#include "editor/editor_state.h"
#include "editor/line_operations.h"
#include "screen/frames.h"
#include "screen/screen.h"
#include "screen/windows.h"

namespace {

constexpr int BOX_TOP = 12;
constexpr int BOX_LEFT = 25;

struct BlockMessage {
    int width;
    const char* reason;  // row 13, with its surrounding blanks
    int pressBlanks;     // blanks before "Press any Key to continue." on row 14
};

constexpr BlockMessage COPY_INTO_ITSELF = {39, " You can't copy a block into itself. ", 5};
constexpr BlockMessage NO_ROOM_TO_COPY = {36, " Not enough memory to copy block. ", 3};
constexpr BlockMessage MOVE_ONTO_ITSELF = {39, " You can't move a block onto itself. ", 5};

// Shows the box over the screen until a key is pressed.
void tellUser(const BlockMessage& message) {
    saveWindow(SLOT_FULL_SCREEN);
    const Frame box = {BOX_LEFT, message.width, ATTR_WHITE_ON_RED};
    putFrameTop(box, BOX_TOP);
    putFrameText(box, BOX_TOP + 1, message.reason);
    putFrameText(box, BOX_TOP + 2, "Press any Key to continue.", message.pressBlanks);
    putFrameBottom(box, BOX_TOP + 3);
    readKeyAscii();
    restoreWindow(SLOT_FULL_SCREEN);
}

int blockLength() {
    return editorState.blockEnd - editorState.blockStart + 1;
}

bool cursorInsideBlock() {
    return editorState.blockStart <= editorState.cursorLine &&
           editorState.cursorLine <= editorState.blockEnd;
}

struct CopyOutcome {
    BlockCopyResult result;
    int sourceStart;  // where the copied lines stand once the copy is in
};

CopyOutcome copyToCursor() {
    int target = editorState.cursorLine;
    int length = blockLength();
    if (cursorInsideBlock()) {
        tellUser(COPY_INTO_ITSELF);
        return {BlockCopyResult::Refused, editorState.blockStart};
    }
    if (lineStore.count + length > lineStore.capacity) {
        tellUser(NO_ROOM_TO_COPY);
        return {BlockCopyResult::NoRoom, editorState.blockStart};
    }
    // Each opened place moves a block that lies after the target one line on,
    // so the marks keep naming the source lines.
    for (int i = 0; i < length; ++i) {
        editorState.cursorLine = target + i;
        openLineAtCursor();
    }
    int source = editorState.blockStart;
    ScriptLine* lines = lineStore.lines.get();
    std::copy(lines + source, lines + source + length, lines + target);

    editorState.blockStart = target;
    editorState.blockEnd = target + length - 1;
    editorState.cursorLine = target + length;
    return {BlockCopyResult::Done, source};
}

// Takes lines first .. first + length - 1 out of the script; the records
// freed at the end become blank lines. A block marked down to the end line
// holds one line that is not in the script: there is nothing to take out
// there, and taking it would cost the script its last line.
void removeLines(int first, int length) {
    length = std::min(length, lineStore.count - first);
    if (length <= 0) {
        return;
    }
    ScriptLine* lines = lineStore.lines.get();
    std::copy(lines + first + length, lines + lineStore.count, lines + first);
    for (int i = lineStore.count - length; i < lineStore.count; ++i) {
        clearLine(lines[i]);
    }
    lineStore.count = static_cast<std::int16_t>(lineStore.count - length);
}

}  // namespace

// The copies are lines of no file line: the file's lines stay where they were.
BlockCopyResult copyBlock() {
    BlockCopyResult result = copyToCursor().result;
    if (result == BlockCopyResult::Done) {
        for (int i = editorState.blockStart; i <= editorState.blockEnd; ++i) {
            lineStore.lines[i].fileLine = 0;
        }
    }
    return result;
}

void moveBlock() {
    if (cursorInsideBlock()) {
        tellUser(MOVE_ONTO_ITSELF);
        return;
    }
    int target = editorState.cursorLine;
    int length = blockLength();
    CopyOutcome copy = copyToCursor();
    if (copy.result != BlockCopyResult::Done) {
        return;
    }
    removeLines(copy.sourceStart, length);
    if (copy.sourceStart + length - 1 < target) {
        editorState.blockStart -= length;
        editorState.blockEnd -= length;
    }
    editorState.cursorLine = editorState.blockEnd + 1;
}

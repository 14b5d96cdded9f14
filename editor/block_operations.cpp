#include "editor/block_operations.h"

#include <algorithm>

#include "editor/editor_state.h"
#include "editor/line_operations.h"
#include "editor/session_store.h"
#include "editor/undo_history.h"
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

// What the copied lines are: new lines, from no line of the file (a copy),
// or the lines of the block that move (a move), which keep their file lines.
enum class CopiedLines { New, Moved };

struct CopyOutcome {
    BlockCopyResult result;
    int sourceStart;  // where the copied lines stand once the copy is in
};

CopyOutcome copyToCursor(CopiedLines copied) {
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
    if (length > 0) {
        noteLinesCopied(editorState.blockStart, length, target, copied == CopiedLines::New);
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
    if (copied == CopiedLines::New) {
        clearFileLines(lineStore, target, length);
    }

    editorState.blockStart = target;
    editorState.blockEnd = target + length - 1;
    editorState.cursorLine = target + length;
    return {BlockCopyResult::Done, source};
}

// Takes lines first .. first + length - 1 out of the script; the records
// freed at the end become blank lines. A block marked down to the end line
// holds one line that is not in the script: there is nothing to take out
// there, and taking it would cost the script its last line. Returns how
// many lines were taken out.
int removeLines(int first, int length) {
    length = std::min(length, lineStore.count - first);
    if (length <= 0) {
        return 0;
    }
    lineStore.removeLines(first, length);
    return length;
}

// The move's second half: the source lines out, the copy in place.
void removeSource(int sourceStart, int length, int target) {
    int removed = removeLines(sourceStart, length);
    if (removed > 0) {
        // A source before the copy moves the copy back by what was taken out.
        int copyAt = sourceStart > target ? target : target - removed;
        noteCopiesRemoved(sourceStart, removed, copyAt);
    }
}

}  // namespace

// The copies are lines of no file line: the file's lines stay where they were.
BlockCopyResult copyBlock() {
    beginUndoStep();
    BlockCopyResult result = copyToCursor(CopiedLines::New).result;
    endUndoStep();
    return result;
}

void moveBlock() {
    if (cursorInsideBlock()) {
        tellUser(MOVE_ONTO_ITSELF);
        return;
    }
    int target = editorState.cursorLine;
    int length = blockLength();
    beginUndoStep();
    CopyOutcome copy = copyToCursor(CopiedLines::Moved);
    if (copy.result == BlockCopyResult::Done) {
        removeSource(copy.sourceStart, length, target);
        if (copy.sourceStart + length - 1 < target) {
            editorState.blockStart -= length;
            editorState.blockEnd -= length;
        }
        editorState.cursorLine = editorState.blockEnd + 1;
    }
    endUndoStep();
}

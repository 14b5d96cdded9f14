#include "editor/block_marks.h"

#include "editor/editor_state.h"
#include "editor/editor_view.h"

// A single mark is not shown; a second mark that would make the block run
// backwards drops the other one, and the screen stays as it was.

void markBlockStart() {
    editorState.blockStart = editorState.cursorLine;
    editorState.blockStartSet = true;
    if (!editorState.blockEndSet) {
        return;
    }
    if (editorState.blockEnd < editorState.blockStart) {
        editorState.blockEndSet = false;
        return;
    }
    refreshView();
}

void markBlockEnd() {
    editorState.blockEnd = editorState.cursorLine;
    editorState.blockEndSet = true;
    if (!editorState.blockStartSet) {
        return;
    }
    if (editorState.blockEnd < editorState.blockStart) {
        editorState.blockStartSet = false;
        return;
    }
    refreshView();
}

void unmarkBlock() {
    editorState.blockStartSet = false;
    editorState.blockEndSet = false;
    refreshView();
}

#include "editor/editor_state.h"
#include "editor/editor_view.h"
#include "editor/view_keys.h"

// A single mark is not shown; a second mark that would make the block run
// backwards drops the other one, and the screen stays as it was.

void markBlockStart() {
    editorState.blockStart = editorState.cursorLine;
    editorState.blockStartSet = 1;
    if (editorState.blockEndSet == 0) {
        return;
    }
    if (editorState.blockEnd < editorState.blockStart) {
        editorState.blockEndSet = 0;
        return;
    }
    refreshView();
}

void markBlockEnd() {
    editorState.blockEnd = editorState.cursorLine;
    editorState.blockEndSet = 1;
    if (editorState.blockStartSet == 0) {
        return;
    }
    if (editorState.blockEnd < editorState.blockStart) {
        editorState.blockStartSet = 0;
        return;
    }
    refreshView();
}

void unmarkBlock() {
    editorState.blockStartSet = 0;
    editorState.blockEndSet = 0;
    refreshView();
}

/*
 * Owns the one editor record and answers questions about its block marks.
 */
#include "editor/editor_state.h"

EditorState editorState;

void resetEditorForNewScript() {
    editorState.cursorLine = 0;
    editorState.topLine = 0;
    editorState.horizontalOffset = 0;
    editorState.blockStartSet = false;
    editorState.blockEndSet = false;
}

bool isBlockMarked() {
    return editorState.blockStartSet && editorState.blockEndSet;
}

bool isLineInBlock(int line) {
    // With start 5 and end 3 no line passes both comparisons.
    return isBlockMarked() && editorState.blockStart <= line && line <= editorState.blockEnd;
}

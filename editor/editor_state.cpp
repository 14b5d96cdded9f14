#include "editor/editor_state.h"

EditorState editorState;

void resetEditorForNewScript() {
    editorState.cursorLine = 0;
    editorState.topLine = 0;
    editorState.horizontalOffset = 0;
    editorState.blockStartSet = 0;
    editorState.blockEndSet = 0;
}

bool isBlockMarked() {
    return editorState.blockStartSet != 0 && editorState.blockEndSet != 0;
}

bool isLineInBlock(int line) {
    return isBlockMarked() && editorState.blockStart <= line && line <= editorState.blockEnd;
}

/*
 * Returns the editor layer to its start-up state, one statement per record, leaving the menu slot
 * texts alone.
 */
#include "editor/editor_reset.h"

#include "editor/editor_hooks.h"
#include "editor/editor_state.h"
#include "editor/menu_table.h"
#include "editor/session_store.h"
#include "editor/undo_history.h"

void resetEditorLayer() {
    editorState = EditorState{};
    lineStore.release();
    releaseUndoHistory();
    uninstallMenuTable();
    installSimulateAction(nullptr);
}

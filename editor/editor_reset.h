#pragma once
// This layer's records put back as they stand when the program starts:
//   - `editorState` (editor_state): as before the first script, the restore
//     buffer empty.
//   - `lineStore` (session_store): no store.
//   - `history` (undo_history): nothing to undo, its memory given back.
//   - `installedTable` (menu_table): no menu table. Its `slotTexts` stay:
//     they are read only through window slots, which the screen's reset empties.
//   - `simulateAction` (editor_hooks): none installed.
// A record added to this layer is put back here too.
void resetEditorLayer();

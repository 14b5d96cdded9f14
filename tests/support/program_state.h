#pragma once
// The program's records put back as they stand when the program starts, so
// that every test begins (and leaves the next one) as if it ran alone. One
// reset per layer, each through that layer's own functions; the terminal and
// the exit hook are the screen fixture's to install and take away.
#include "app/hangup_rescue.h"
#include "editor/editor_hooks.h"
#include "editor/editor_state.h"
#include "editor/menu_table.h"
#include "editor/undo_history.h"
#include "menu/menu.h"
#include "screen/screen.h"
#include "screen/windows.h"
#include "script/line_store.h"
#include "script/script_directory.h"
#include "sim/answer_log.h"
#include "sim/caller_window.h"
#include "sim/flag_sets.h"

namespace program_state {

// A blank screen in attribute 7, the cursor at the top left in its normal
// shape, no window slot defined, and the video mode not yet checked.
inline void resetScreenLayer() {
    clearScreen();
    setCursor(0, 0);
    setCursorShape(6, 7);
    windowSlots = {};
    resetVideoModeCheck();
}

inline void resetScriptLayer() {
    lineStore.release();
    scriptDirectory.clear();
}

inline void resetMenuLayer() {
    menuCurrentItem = 0;
    setMenuKeyHandler(nullptr);
    setMenuControlKeyHandler(nullptr);
}

inline void resetEditorLayer() {
    editorState = EditorState{};
    releaseUndoHistory();
    uninstallMenuTable();
    installSimulateAction(nullptr);
}

inline void resetSimulatorLayer() {
    closeAnswerLog();
    answerLog = AnswerLog{};
    flagSets = {FLAGS_ALL_OFF, FLAGS_ALL_OFF, FLAGS_ALL_OFF, FLAGS_ALL_OFF};
    callerHome();
}

inline void resetAppLayer() {
    noteScriptClosed();
}

}  // namespace program_state

inline void resetProgramState() {
    program_state::resetAppLayer();
    program_state::resetSimulatorLayer();
    program_state::resetEditorLayer();
    program_state::resetMenuLayer();
    program_state::resetScriptLayer();
    program_state::resetScreenLayer();
}

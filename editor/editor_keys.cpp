#include "editor/editor_keys.h"

#include <cstdint>

#include "editor/block_marks.h"
#include "editor/block_operations.h"
#include "editor/dos_shell.h"
#include "editor/editor_hooks.h"
#include "editor/editor_state.h"
#include "editor/editor_view.h"
#include "editor/find_text.h"
#include "editor/go_to_line.h"
#include "editor/key_help.h"
#include "editor/line_operations.h"
#include "editor/undo_history.h"
#include "editor/view_navigation.h"
#include "platform/bios_keys.h"
#include "screen/screen.h"
#include "screen/windows.h"

namespace {

// After an operation that may have moved lines and the cursor: the page
// follows the cursor and the current line is highlighted again.
void showCursorLine() {
    revealCursor();
    // Must follow revealCursor, which redraws the page in ordinary colours and would wipe the
    // highlight.
    drawLine(editorState.cursorLine, ATTR_WHITE_ON_GREEN);
}

void copyMarkedBlock() {
    // The block operations read both mark positions without testing the flags, so the test has to
    // happen here.
    if (isBlockMarked()) {
        copyBlock();
        showCursorLine();
    }
}

void moveMarkedBlock() {
    if (isBlockMarked()) {
        moveBlock();
        showCursorLine();
    }
}

void restoreLine() {
    // An empty buffer means nothing to restore, and the page is then not redrawn either.
    if (editorState.deletedText[0] != '\0') {
        restoreDeletedLine();
        showCursorLine();
    }
}

// The script as it was before the last change, or after the change undone
// last, shown as after any change.
void undoChange() {
    if (undoStep()) {
        showCursorLine();
    }
}

void redoChange() {
    if (redoStep()) {
        showCursorLine();
    }
}

void simulate() {
    saveWindow(SLOT_FULL_SCREEN);
    runSimulateAction();
    restoreWindow(SLOT_FULL_SCREEN);
}

struct KeyAction {
    int scanCode;
    void (*action)();
};

constexpr KeyAction KEY_ACTIONS[] = {
    {SCAN_UP, moveUp},
    {SCAN_DOWN, moveDown},
    {SCAN_PGUP, pageUp},
    {SCAN_PGDN, pageDown},
    {SCAN_HOME, goHome},
    {SCAN_END, goEnd},
    {SCAN_CTRL_LEFT, scrollLeft},
    {SCAN_CTRL_RIGHT, scrollRight},
    {SCAN_F3, markBlockStart},
    {SCAN_F4, markBlockEnd},
    {SCAN_ALT_U, unmarkBlock},
    {SCAN_F5, copyMarkedBlock},
    {SCAN_ALT_C, copyMarkedBlock},
    {SCAN_F6, moveMarkedBlock},
    {SCAN_ALT_M, moveMarkedBlock},
    {SCAN_INS, toggleInsertMode},
    {SCAN_DEL, deleteCurrentLine},
    {SCAN_ALT_R, restoreLine},
    {SCAN_F1, showKeyHelp},
    {SCAN_F2, simulate},
    {SCAN_F10, runDosShell},
    {SCAN_F7, findNextText},
    {SCAN_F9, showMoreKeysHelp},
};

// Told apart by their whole code, so that a typed character whose code page
// 437 code is a control code never counts as the control key.
struct ControlKeyAction {
    std::uint16_t key;
    void (*action)();
};

constexpr ControlKeyAction CONTROL_KEY_ACTIONS[] = {
    {KEYCODE_CTRL_Z, undoChange},   {KEYCODE_CTRL_Y, redoChange},   {KEYCODE_CTRL_F, findText},
    {KEYCODE_CTRL_G, goToFileLine}, {KEYCODE_CTRL_N, findNextText},
};

}  // namespace

void handleEditorKey(int scanCode) {
    for (const KeyAction& key : KEY_ACTIONS) {
        if (key.scanCode == scanCode) {
            key.action();
            return;
        }
    }
}

void handleEditorControlKey(int key) {
    for (const ControlKeyAction& control : CONTROL_KEY_ACTIONS) {
        if (control.key == key) {
            control.action();
            return;
        }
    }
}

#include "app/main_flow.h"

#include <cstdio>
#include <optional>
#include <string>

#include "app/banners.h"
#include "app/boxes.h"
#include "app/configuration.h"
#include "app/hangup_rescue.h"
#include "app/load_notice.h"
#include "app/save_prompt.h"
#include "app/script_files.h"
#include "app/script_store.h"
#include "app/start_menu.h"
#include "commands/program_menus.h"
#include "editor/editing_loop.h"
#include "editor/editor_hooks.h"
#include "editor/editor_keys.h"
#include "editor/editor_state.h"
#include "editor/editor_view.h"
#include "editor/menu_table.h"
#include "editor/session_store.h"
#include "editor/status_line.h"
#include "editor/undo_history.h"
#include "menu/menu.h"
#include "platform/exact_files.h"
#include "platform/signals.h"
#include "screen/screen.h"
#include "screen/windows.h"
#include "script/script_writer.h"
#include "sim/simulation.h"

namespace {

bool writeStore(std::FILE* file) {
    return writeScript(file, lineStore);
}

// Run by the key wait before the program ends on a hangup, SIGTERM or the
// like; what it returns is told once the terminal is given back.
std::string rescueOnHangup() {
    return rescueNotice(rescueOpenScript(writeStore));
}

void startUp() {
    checkVideoMode();
    clearScreen();
    readConfiguration();
    showTitleScreen();
    wireProgram();
}

void drawRunFrame() {
    putRepeated(' ', SCREEN_COLS, 0, 0, ATTR_WHITE_ON_BLUE);
    putText("Zemlor ver2.4", 0, 2, ATTR_WHITE_ON_BLUE);
    putRepeated(' ', SCREEN_COLS, STATUS_ROW, 0, ATTR_WHITE_ON_BLUE);
}

void startNewScript() {
    createScriptStore(lineStore);
    clearTextArea();
    drawPage();
}

// Loads the script and opens it at its end. What did not fit the store is
// told before anything else, since a save would write only what was loaded.
ScriptFit loadScript(const ScriptFiles& files) {
    drawBox(15, 26, 28, {" Loading and Parsing File "}, ATTR_BLACK_ON_GREY, BoxFrame::Single);
    presentScreen();  // a slow disk keeps the box up for a while
    ScriptFit fit;
    lineStore.count =
        static_cast<std::int16_t>(readScriptFrom(files.hostScript, files.fileName, fit));
    handleEditorKey(SCAN_END);
    return fit;
}

// The start menu until it gives a name whose place can hold a script; the
// script's file is resolved here, once, for the whole editing run.
ScriptFiles chooseScript() {
    for (;;) {
        std::string fileName;
        runStartMenu(fileName);
        ScriptFiles files = scriptFilesFor(fileName);
        if (files.loaded.kind != FileKind::Other) {
            return files;
        }
        showNotAScriptBox(fileName);  // it changed since the menu looked
        clearScreen();
        drawRunFrame();
    }
}

// The editor and the save question, until the script is saved or discarded.
void editUntilClosed(ScriptFiles& files) {
    for (;;) {
        runEditingLoop();
        if (runSavePrompt(files, writeStore) != SavePromptOutcome::BackToEditor) {
            return;
        }
    }
}

}  // namespace

void wireProgram() {
    installMenuTable(programMenuTable());
    defineWindow(0, 0, LAST_ROW, LAST_COL, SLOT_FULL_SCREEN, false);
    defineWindow(0, 0, STATUS_ROW - 1, LAST_COL, SLOT_UPPER_SCREEN, false);
    setMenuKeyHandler(handleEditorKey);
    setMenuControlKeyHandler(handleEditorControlKey);
    // The flag sets of F2's set-up carry over from one run to the next for
    // as long as the program runs: the action keeps them.
    installSimulateAction(
        [flags = CallerStart().flags]() mutable { runSimulation(lineStore, flags); });
    setHangupHandler(rescueOnHangup);
}

namespace {

// Whether a script that is not there yet is said to be new: only for the
// FILE of the command line, where a mistyped name or folder would otherwise
// open an empty editor without a word. The start menu's N asked for one.
enum class NewScriptNotice { Hidden, Shown };

// The chosen script from its loading (or creation) to the save question, and
// the screen cleared after it.
void editScript(ScriptFiles files, NewScriptNotice newNotice = NewScriptNotice::Hidden) {
    startUndoHistory();  // nothing of the last script to undo
    std::optional<ScriptFit> fit;
    if (files.loaded.kind == FileKind::Regular) {
        fit = loadScript(files);
    } else {
        startNewScript();
    }
    drawKeyLine();
    drawLine(editorState.cursorLine, ATTR_WHITE_ON_GREEN);
    noteScriptOpen(files.hostScript);
    if (fit && !fit->complete()) {
        showIncompleteLoad(files.fileName, lineStore.count, *fit);
    }
    if (!fit && newNotice == NewScriptNotice::Shown) {
        showNewScriptNotice(files.hostScript);
    }
    editUntilClosed(files);
    noteScriptClosed();
    lineStore.release();
    releaseUndoHistory();
    clearScreen();
}

void startRun() {
    drawRunFrame();
    resetEditorForNewScript();
    lineStore.count = 0;
}

}  // namespace

void runEditingRun() {
    startRun();
    editScript(chooseScript());
}

void runMainOnFile(const std::string& path) {
    checkVideoMode();
    clearScreen();
    wireProgram();
    startRun();
    editScript(scriptFilesForHostPath(path), NewScriptNotice::Shown);
    // No key wait follows the save to notice a signal that came while it
    // ran: the program ends on it here, as it would at the start menu.
    if (hangupRequested()) {
        endAfterHangup();
    }
    showFarewellScreen();
}

void runMain() {
    startUp();
    for (;;) {
        runEditingRun();
    }
}

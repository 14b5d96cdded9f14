#pragma once
// What the editor starts but does not own: the command dialogs of the menu
// items and the simulator. The layers above install them at start-up, so the
// editor needs no knowledge of them. An action not installed does nothing,
// like a dialog left without storing a line.
#include <functional>

using DialogAction = void (*)(int cursorLine);

struct DialogActions {
    DialogAction displayDialog = nullptr;
    DialogAction changeColorDialog = nullptr;
    DialogAction askDialog = nullptr;
    DialogAction getChoiceDialog = nullptr;
    DialogAction outputAnswerDialog = nullptr;
    DialogAction listAnswerDialog = nullptr;
    DialogAction ifDialog = nullptr;
    DialogAction endIfDialog = nullptr;
    DialogAction elseDialog = nullptr;
    DialogAction setFlagDialog = nullptr;
    DialogAction setSecurityDialog = nullptr;
    DialogAction updateBoardsDialog = nullptr;
    DialogAction postInfoDialog = nullptr;
    DialogAction clearScreenDialog = nullptr;
    DialogAction quitDialog = nullptr;
    DialogAction logEntryDialog = nullptr;
    DialogAction blankLineDialog = nullptr;
};

void installDialogActions(const DialogActions& actions);
const DialogActions& dialogActions();

// Runs the simulation of the script in memory (F2). The editor saves and
// restores the whole screen around it. The action may keep what carries
// over from one run to the next.
void installSimulateAction(std::function<void()> simulate);
void runSimulateAction();

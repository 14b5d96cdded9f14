/*
 * Keeps the callbacks installed from outside; a new installation replaces the previous one, and a
 * simulate action that is still null is skipped.
 */
#include "editor/editor_hooks.h"

namespace {

DialogActions installedActions;
void (*simulateAction)() = nullptr;

}  // namespace

void installDialogActions(const DialogActions& actions) {
    installedActions = actions;
}

const DialogActions& dialogActions() {
    return installedActions;
}

void installSimulateAction(void (*simulate)()) {
    simulateAction = simulate;
}

void runSimulateAction() {
    if (simulateAction != nullptr) {
        simulateAction();
    }
}

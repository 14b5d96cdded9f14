#include "editor/editor_hooks.h"

#include <utility>

namespace {

DialogActions installedActions;
std::function<void()> simulateAction;

}  // namespace

void installDialogActions(const DialogActions& actions) {
    installedActions = actions;
}

const DialogActions& dialogActions() {
    return installedActions;
}

void installSimulateAction(std::function<void()> simulate) {
    simulateAction = std::move(simulate);
}

void runSimulateAction() {
    if (simulateAction) {
        simulateAction();
    }
}

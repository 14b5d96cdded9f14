#include "editor/editor_hooks.h"

namespace {

void (*simulateAction)() = nullptr;

}  // namespace

void installSimulateAction(void (*simulate)()) {
    simulateAction = simulate;
}

void runSimulateAction() {
    if (simulateAction != nullptr) {
        simulateAction();
    }
}

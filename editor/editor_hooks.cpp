/*
 * Keeps one replaceable simulate callback; installing moves it in, running skips an empty one.
 */
#include "editor/editor_hooks.h"

#include <utility>

namespace {

std::function<void()> simulateAction;

}  // namespace

void installSimulateAction(std::function<void()> simulate) {
    simulateAction = std::move(simulate);
}

void runSimulateAction() {
    if (simulateAction) {
        simulateAction();
    }
}

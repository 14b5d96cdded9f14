#include "editor/editing_loop.h"

#include <array>
#include <cstddef>
#include <span>

#include "editor/editor_hooks.h"
#include "editor/editor_state.h"
#include "editor/editor_view.h"
#include "menu/menu.h"
#include "menu/program_menus.h"
#include "screen/attributes.h"
#include "screen/windows.h"

namespace {

constexpr int USE_ANSWER_TITLE = 2;  // its first item opens the menu of "Test condition"

using ActionField = DialogAction DialogActions::*;
using D = DialogActions;

// The dialog of every item, pull-down by pull-down in bar order.
constexpr ActionField DISPLAY_ACTIONS[] = {&D::displayDialog, &D::changeColorDialog};
constexpr ActionField ANSWER_ACTIONS[] = {&D::askDialog, &D::getChoiceDialog};
constexpr ActionField USE_ACTIONS[] = {nullptr, &D::outputAnswerDialog, &D::listAnswerDialog};
constexpr ActionField FLAG_ACTIONS[] = {&D::setFlagDialog, &D::setSecurityDialog,
                                        &D::updateBoardsDialog};
constexpr ActionField OTHER_ACTIONS[] = {&D::postInfoDialog, &D::clearScreenDialog, &D::quitDialog,
                                         &D::logEntryDialog, &D::blankLineDialog};
constexpr std::array<std::span<const ActionField>, BAR_TITLE_COUNT> PULLDOWN_ACTIONS = {
    DISPLAY_ACTIONS, ANSWER_ACTIONS, USE_ACTIONS, FLAG_ACTIONS, OTHER_ACTIONS};
constexpr ActionField CONDITION_ACTIONS[] = {&D::ifDialog, &D::endIfDialog, &D::elseDialog};

// A dialog builds its line at the current line. One not installed does
// nothing, like a dialog left without storing a line.
void runDialog(std::span<const ActionField> actions, int item) {
    if (item < 0 || static_cast<std::size_t>(item) >= actions.size() || actions[item] == nullptr) {
        return;
    }
    DialogAction action = dialogActions().*actions[item];
    if (action != nullptr) {
        action(editorState.cursorLine);
    }
}

// The bar wraps around at both ends.
int leftOf(int selection) {
    return (selection + BAR_TITLE_COUNT - 1) % BAR_TITLE_COUNT;
}
int rightOf(int selection) {
    return (selection + 1) % BAR_TITLE_COUNT;
}

// The nested menu of "Test condition", until a dialog has run (true) or Esc
// leaves it (false). Left and Right lead nowhere from here.
bool runConditionMenu() {
    for (;;) {
        int choice = runMenu(TEST_CONDITION_SLOT);
        if (choice == MENU_LEFT || choice == MENU_RIGHT) {
            continue;
        }
        restoreWindow(TEST_CONDITION_SLOT);
        if (choice == MENU_ESCAPE) {
            return false;
        }
        runDialog(CONDITION_ACTIONS, choice);
        return true;
    }
}

// How a pull-down was left: the title selected now, and whether its
// pull-down opens next (after Left or Right) or the bar takes over again
// (after a dialog or Esc).
struct PulldownEnd {
    int selection;
    bool openNext;
};

// Runs the pull-down of the selection until it is finished.
PulldownEnd runPulldown(int selection) {
    for (;;) {
        int choice = runMenu(pulldownSlotOf(selection));
        if (choice == MENU_LEFT) {
            return {leftOf(selection), true};
        }
        if (choice == MENU_RIGHT) {
            return {rightOf(selection), true};
        }
        if (choice == MENU_ESCAPE) {
            return {selection, false};
        }
        if (selection == USE_ANSWER_TITLE && choice == 0) {
            if (!runConditionMenu()) {
                continue;  // back in "Use answer", on its first item
            }
        } else {
            runDialog(PULLDOWN_ACTIONS[selection], choice);
        }
        return {selection, false};
    }
}

void redrawAfterPulldown(int selection) {
    revealCursor();
    drawLine(editorState.cursorLine, ATTR_WHITE_ON_GREEN);
    highlightBarTitle(MENU_BAR_SLOT, selection);
}

}  // namespace

void runEditingLoop() {
    for (;;) {
        int selection = runMenu(MENU_BAR_SLOT);
        if (selection == MENU_ESCAPE) {
            return;
        }
        for (bool open = true; open;) {
            int slot = pulldownSlotOf(selection);
            PulldownEnd end = runPulldown(selection);
            restoreWindow(slot);
            redrawAfterPulldown(end.selection);
            selection = end.selection;
            open = end.openNext;
        }
    }
}

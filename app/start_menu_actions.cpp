/*
 * Carries out three of the start menu's choices: naming a new script, picking an existing one, and
 * changing scriptDirectory. The first two write fileName only after the name has passed its
 * checks, so a return to the menu leaves it untouched. The path action never chooses a script; its
 * effect is the changed directory, which the menu reads when it next builds its pattern.
 */
#include "app/start_menu_actions.h"

#include "app/boxes.h"
#include "app/file_picker.h"
#include "app/script_directory.h"
#include "app/start_menu.h"
#include "platform/host_files.h"
#include "screen/field_edit.h"
#include "screen/prompt_line.h"
#include "screen/screen.h"

namespace {

// Room for 51 characters and the closing NUL, 52 in all.
constexpr int PATH_SIZE = SCRIPT_DIRECTORY_MAX + 1;

void showInvalidPathBox() {
    showNoticeBox(12, 15, 42, {"Invalid path. Press any key to continue."}, ATTR_BLACK_ON_GREY,
                  BoxFrame::Double);
}

}  // namespace

MenuOutcome newScriptAction(std::string& fileName) {
    putText("Name of .q-a file to load (no .ext necessary):  ", STATUS_ROW, 5, ATTR_WHITE_ON_RED);
    char name[NAME_SIZE];
    promptLine(name, NAME_SIZE, STATUS_ROW, 55, ATTR_WHITE_ON_GREEN);
    // The empty test comes first, so an empty entry goes back to the menu without the refusal
    // message.
    if (name[0] == '\0' || refuseUnsafeName(name)) {
        return MenuOutcome::BackToMenu;
    }
    // Whether such a script exists already is for the main flow to find.
    std::string chosen = std::string(name) + ".q-a";
    // Tested with the extension added, since that is the name the file would have on the disk.
    if (refuseNonScript(chosen)) {
        return MenuOutcome::BackToMenu;
    }
    fileName = chosen;
    return MenuOutcome::Chosen;
}

MenuOutcome editScriptAction(std::string_view pattern, std::string& fileName) {
    clearMenuArea();
    std::string chosen;
    switch (pickFromScriptDirectory(pattern, chosen)) {
        case PickResult::NoFiles:
            showNoFilesBox();
            clearMenuArea();
            return MenuOutcome::BackToMenu;
        case PickResult::Chosen:
            if (refuseNonScript(chosen)) {
                return MenuOutcome::BackToMenu;  // it changed since it was listed
            }
            fileName = chosen;
            return MenuOutcome::Chosen;
        // Leaving the picker without a choice goes back without a notice.
        default:
            return MenuOutcome::BackToMenu;
    }
}

MenuOutcome setPathAction() {
    for (;;) {
        clearMenuArea();
        char path[PATH_SIZE] = {};
        // string::copy adds no NUL. The array starts as zeros and at most 51 of its 52 characters
        // are filled, so the last one still ends the string.
        scriptDirectory.copy(path, SCRIPT_DIRECTORY_MAX);
        drawBox(7, 5, 60, {" Enter new path to .q-a files", ""}, ATTR_BLACK_ON_GREY,
                BoxFrame::Double);
        editField(path, PATH_SIZE, 9, 7, ATTR_BLACK_ON_GREY);
        // An emptied field leaves the directory as it was; it does not select the current
        // directory.
        if (path[0] == '\0') {
            return MenuOutcome::BackToMenu;
        }
        // Scripts are listed and made in it: only a directory will do.
        if (hostDirectoryExists(path)) {
            // For this program run only; the configuration file stays as it is.
            scriptDirectory = path;
            return MenuOutcome::BackToMenu;
        }
        // After the notice the loop starts over with the directory still in force, so the rejected
        // text is not offered again.
        showInvalidPathBox();
    }
}

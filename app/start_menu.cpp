/*
 * Runs the start menu as a loop: draw the box, wait for a key, run that key's action, and either
 * return with a chosen name or clean the screen and go round again. The actions report through
 * MenuOutcome and hand the name back in fileName. The rest is shared by those actions: clearing
 * the screen areas, the picker's placement, and refusals that wait for a key and return true when
 * the caller must stop.
 */
#include "app/start_menu.h"

#include <algorithm>

#include "app/banners.h"
#include "app/boxes.h"
#include "app/file_picker.h"
#include "app/script_directory.h"
#include "app/script_files.h"
#include "app/start_menu_actions.h"
#include "app/start_menu_copy.h"
#include "platform/exact_files.h"
#include "platform/host_files.h"
#include "screen/screen.h"

namespace {

void drawMenuBox() {
    drawBox(
        10, 25, 32,
        {"<N> to create a new file", "<E> to edit an existing file", "<C> to copy an existing file",
         "<P> to set a new file path", "<ESC> to quit and exit"},
        ATTR_WHITE_ON_RED, BoxFrame::DoubleTopSingleSides);
}

// Waits for one of the menu's keys and runs its action; other keys do nothing.
MenuOutcome runMenuKey(std::string_view pattern, std::string& fileName) {
    // Only a key without a case comes round again; an action's outcome goes straight back to
    // runStartMenu, even when it is BackToMenu, so that the menu is redrawn.
    for (;;) {
        switch (readKeyAscii()) {
            case 'N':
            case 'n':
                return newScriptAction(fileName);
            case 'E':
            case 'e':
                return editScriptAction(pattern, fileName);
            case 'C':
            case 'c':
                return copyScriptAction(pattern, fileName);
            case 'P':
            case 'p':
                return setPathAction();
            case ASCII_ESC:
                // Needs no break: the farewell screen ends the program.
                showFarewellScreen();
            default:
                break;
        }
    }
}

}  // namespace

void clearMenuArea() {
    clearWindow(1, 0, STATUS_ROW - 1, LAST_COL);
}

void blankStatusRow() {
    putRepeated(' ', SCREEN_COLS, STATUS_ROW, 0, ATTR_BLACK_ON_BLUE);
}

PickResult pickFromScriptDirectory(std::string_view pattern, std::string& chosen) {
    return pickScriptFile(pattern, chosen, 2, 3, ATTR_YELLOW_ON_RED, ATTR_RED_ON_GREY,
                          ATTR_WHITE_ON_RED);
}

void showNoFilesBox() {
    showNoticeBox(7, 15, 49, {"No .q-a files found. Press any key to continue."},
                  ATTR_BLACK_ON_GREY, BoxFrame::Double);
}

bool refuseUnsafeName(std::string_view typed) {
    if (isPlainFileName(typed)) {
        return false;
    }
    blankStatusRow();
    putText("No name may start with . or hold \\ / * ? or .. : nothing made. Press any key.",
            STATUS_ROW, 3, ATTR_RED_ON_GREY);
    // The key only holds the message on the screen; its value is dropped.
    readKeyAscii();
    return true;
}

void showNotAScriptBox(std::string_view fileName) {
    std::string text =
        " " + lineWithName("", fileName, " is not a script file. Press any key.") + " ";
    // Two columns more than the text, for the frame: a text of 46 characters gives a box 48 wide.
    int width = static_cast<int>(text.size()) + 2;
    // Starts at column 15, or further left when a long name would push the box past the right
    // edge.
    showNoticeBox(7, std::min(15, SCREEN_COLS - width), width, {text}, ATTR_BLACK_ON_GREY,
                  BoxFrame::Double);
}

bool refuseNonScript(std::string_view fileName) {
    // A missing file passes as well as a regular one, since a new script has no file yet.
    if (stampFile(hostPath(scriptPath(fileName))).kind != FileKind::Other) {
        return false;
    }
    showNotAScriptBox(fileName);
    return true;
}

void runStartMenu(std::string& fileName) {
    fileName.clear();
    clearMenuArea();
    for (;;) {
        hideCursor();
        drawMenuBox();
        // Built anew on each round, because the path action may have changed scriptDirectory since
        // the last one.
        std::string pattern = scriptDirectory + "\\*.q-a";
        if (runMenuKey(pattern, fileName) == MenuOutcome::Chosen) {
            return;
        }
        // Removes what the action left in the menu area and on the status row before the box is
        // drawn again.
        clearMenuArea();
        blankStatusRow();
    }
}

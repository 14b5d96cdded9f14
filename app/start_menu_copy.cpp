// The C key of the start menu: copy a script to a new name, and perhaps edit
// the copy.
#include "app/boxes.h"
#include "app/copy_script.h"
#include "app/file_picker.h"
#include "app/start_menu_actions.h"
#include "platform/exact_files.h"
#include "platform/host_files.h"
#include "screen/fields.h"
#include "screen/screen.h"
#include "script/script_directory.h"

namespace {

constexpr int ATTR_LOAD_BOX = 31;  // bright white on blue

MenuOutcome abortCopy() {
    showNoticeBox(7, 15, 49, {" File copy aborted. Press any key to continue. "}, ATTR_NOTICE,
                  BoxFrame::Double);
    return MenuOutcome::BackToMenu;
}

// Asks on row 24 until Y or N is pressed, in either case.
bool allowOverwrite() {
    putText("File already exists. Permission to Overwrite it? <Y/N>", 24, 3, ATTR_ASK);
    for (;;) {
        switch (readKeyAscii()) {
            case 'Y':
            case 'y':
                return true;
            case 'N':
            case 'n':
                return false;
            default:
                break;
        }
    }
}

void showCopyFailedBox(const CopyResult& result) {
    showCentredNotice(7, {result.problem, result.kept, "Press any key to continue."}, ATTR_NOTICE);
}

// Copying a file onto itself would empty it before reading it.
void showSameFileBox() {
    showNoticeBox(7, 15, 49, {" Can't copy a file onto itself. Press any key. "}, ATTR_NOTICE,
                  BoxFrame::Double);
}

bool wantsToLoadCopy() {
    drawBox(10, 10, 24, {" Load file copy <Y/n> "}, ATTR_LOAD_BOX, BoxFrame::DoubleTopSingleSides);
    int key = readKeyAscii();
    return key == ASCII_ENTER || key == 'Y' || key == 'y';
}

}  // namespace

MenuOutcome copyScriptAction(std::string_view pattern, std::string& fileName) {
    clearMenuArea();
    std::string source;
    int picked = pickFromScriptDirectory(pattern, source);
    if (picked == PICK_NO_FILES) {
        showNoFilesBox();
        clearMenuArea();
    }
    if (picked != PICK_CHOSEN) {
        return abortCopy();
    }
    putText(" Filename to copy to (no extension necessary): ", 24, 3, ATTR_MENU_BOX);
    char name[NAME_SIZE];
    promptLine(name, NAME_SIZE, 24, 58, ATTR_ENTRY);
    if (name[0] == '\0') {
        return abortCopy();
    }
    if (refuseUnsafeName(name)) {
        return MenuOutcome::BackToMenu;
    }
    std::string copyName = std::string(name) + ".q-a";
    // Each path is resolved once; the checks and the copy work on these files.
    std::string sourceHost = hostPath(scriptPath(source));
    std::string destHost = hostPath(scriptPath(copyName));
    FileStamp sourceStamp = stampFile(sourceHost);
    FileStamp destStamp = stampFile(destHost);
    if (destStamp.kind == FileKind::Regular && destStamp.device == sourceStamp.device &&
        destStamp.inode == sourceStamp.inode) {
        showSameFileBox();
        return MenuOutcome::BackToMenu;
    }
    if (destStamp.kind == FileKind::Other) {
        showNotAScriptBox(copyName);
        return MenuOutcome::BackToMenu;
    }
    if (destStamp.kind != FileKind::Missing && !allowOverwrite()) {
        blankRow24();
        return abortCopy();
    }
    presentScreen();  // the answer is seen before a long copy starts
    CopyResult copy = copyScriptFile(sourceHost, destHost);
    if (!copy.copied) {
        showCopyFailedBox(copy);
        blankRow24();
        return MenuOutcome::BackToMenu;
    }
    if (!wantsToLoadCopy()) {
        return MenuOutcome::BackToMenu;  // the copy stays on the disk
    }
    fileName = copyName;
    return MenuOutcome::Chosen;
}

/*
 * Leads the user through copying a script: pick the source, type the new name, pass the checks on
 * the destination, copy, and decide whether to edit the result. Both files are resolved and
 * stamped before any check, and the checks run from the hardest refusal to the one the user can
 * overrule. Every way out before the last step goes back to the menu with fileName unchanged, even
 * when the copy itself was made.
 */
#include "app/start_menu_copy.h"

#include "app/boxes.h"
#include "app/copy_script.h"
#include "app/file_picker.h"
#include "app/script_directory.h"
#include "app/start_menu.h"
#include "platform/exact_files.h"
#include "platform/host_files.h"
#include "screen/prompt_line.h"
#include "screen/screen.h"

namespace {

MenuOutcome abortCopy() {
    showNoticeBox(7, 15, 49, {" File copy aborted. Press any key to continue. "},
                  ATTR_BLACK_ON_GREY, BoxFrame::Double);
    return MenuOutcome::BackToMenu;
}

// Asks on the status row until Y or N is pressed, in either case.
bool allowOverwrite() {
    putText("File already exists. Permission to Overwrite it? <Y/N>", STATUS_ROW, 3,
            ATTR_RED_ON_GREY);
    // Any other key, ESC included, is ignored, so the question cannot be left without an answer.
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
    showCentredNotice(7, {result.problem, result.kept, "Press any key to continue."},
                      ATTR_BLACK_ON_GREY);
}

// Copying a file onto itself would empty it before reading it.
void showSameFileBox() {
    showNoticeBox(7, 15, 49, {" Can't copy a file onto itself. Press any key. "},
                  ATTR_BLACK_ON_GREY, BoxFrame::Double);
}

bool wantsToLoadCopy() {
    drawBox(10, 10, 24, {" Load file copy <Y/n> "}, ATTR_WHITE_ON_BLUE,
            BoxFrame::DoubleTopSingleSides);
    int key = readKeyAscii();
    // Enter counts as yes, as the capital Y in the question shows; every key not tested here means
    // no.
    return key == ASCII_ENTER || key == 'Y' || key == 'y';
}

}  // namespace

MenuOutcome copyScriptAction(std::string_view pattern, std::string& fileName) {
    clearMenuArea();
    std::string source;
    PickResult picked = pickFromScriptDirectory(pattern, source);
    if (picked == PickResult::NoFiles) {
        showNoFilesBox();
        clearMenuArea();
    }
    // Also true for NoFiles, so after the box about missing scripts the abort notice follows.
    if (picked != PickResult::Chosen) {
        return abortCopy();
    }
    putText(" Filename to copy to (no extension necessary): ", STATUS_ROW, 3, ATTR_WHITE_ON_RED);
    char name[NAME_SIZE];
    promptLine(name, NAME_SIZE, STATUS_ROW, 58, ATTR_WHITE_ON_GREEN);
    if (name[0] == '\0') {
        return abortCopy();
    }
    // This refusal has shown its own message and waited for a key, so no abort notice is added.
    if (refuseUnsafeName(name)) {
        return MenuOutcome::BackToMenu;
    }
    std::string copyName = std::string(name) + ".q-a";
    // Each path is resolved once; the checks and the copy work on these files.
    std::string sourceHost = hostPath(scriptPath(source));
    // With the directory C:\Q and the typed name NEW, this resolves C:\Q\NEW.q-a.
    std::string destHost = hostPath(scriptPath(copyName));
    FileStamp sourceStamp = stampFile(sourceHost);
    FileStamp destStamp = stampFile(destHost);
    // Compares device and inode instead of names, so two names of one file, such as hard links,
    // are caught too. The kind is tested first because a missing destination has no file to
    // compare.
    if (destStamp.kind == FileKind::Regular && destStamp.device == sourceStamp.device &&
        destStamp.inode == sourceStamp.inode) {
        showSameFileBox();
        return MenuOutcome::BackToMenu;
    }
    // Stands before the overwrite question, so the user is never asked for leave to replace a
    // folder or device.
    if (destStamp.kind == FileKind::Other) {
        showNotAScriptBox(copyName);
        return MenuOutcome::BackToMenu;
    }
    // By now the destination is either missing or a regular file other than the source; only the
    // latter needs the user's consent.
    if (destStamp.kind != FileKind::Missing && !allowOverwrite()) {
        // Takes the question off the status row before the abort notice appears.
        blankStatusRow();
        return abortCopy();
    }
    presentScreen();  // the answer is seen before a long copy starts
    CopyResult copy = copyScriptFile(sourceHost, destHost);
    if (!copy.copied) {
        showCopyFailedBox(copy);
        blankStatusRow();
        return MenuOutcome::BackToMenu;
    }
    if (!wantsToLoadCopy()) {
        return MenuOutcome::BackToMenu;  // the copy stays on the disk
    }
    // Set only once the copy exists and the user wants it; the copy is then edited, not the
    // source.
    fileName = copyName;
    return MenuOutcome::Chosen;
}

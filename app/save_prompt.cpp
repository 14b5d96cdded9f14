#include "app/save_prompt.h"

#include "app/boxes.h"
#include "screen/screen.h"
#include "screen/windows.h"

namespace {

void drawQuestion() {
    drawBox(15, 25, 33, {" Save file? Y/N, ESC to return "}, ATTR_BLACK_ON_GREY, BoxFrame::Single);
}

void showFailure(const SaveResult& result) {
    // The question's box comes back whole, without the "Saving" mark.
    drawQuestion();
    showCentredNotice(7, {result.problem, result.kept, "Press any key to return to the question."},
                      ATTR_BLACK_ON_GREY);
}

// Asked when someone else changed the script's file since it was loaded: a
// save would make that version the backup. Only Y or y goes on.
bool saveOverChangedFile(const ScriptFiles& files) {
    std::string question = " " +
                           lineWithName("", files.fileName,
                                        " was changed on disk since it was loaded. Save anyway? "
                                        "Y/N") +
                           " ";
    int width = static_cast<int>(question.size()) + 2;
    drawBox(15, (SCREEN_COLS - width) / 2, width, {question}, ATTR_BLACK_ON_GREY, BoxFrame::Single);
    int key = readKeyAscii();
    return key == 'y' || key == 'Y';
}

// Said when another program's save in the script's folder held the lock
// for the whole wait; the user may try again.
void showSavedByAnother(const ScriptFiles& files) {
    SaveResult result;
    result.problem = lineWithName("", files.fileName, " is being saved by another program.");
    result.kept = lineWithName("", files.fileName, LEFT_AS_IT_WAS);
    showFailure(result);
}

// Saves, unless the user thinks better of it; false when the script was not
// saved, after the user was told why. The look at the file on the disk and
// the save are one step under the save lock, so that another program's save
// cannot come between them unseen; the lock is never held while a question
// waits for the user.
bool saveAfterChecks(ScriptFiles& files, ScriptWriter write, std::chrono::milliseconds lockWait) {
    FileStamp agreed = files.loaded;  // the version the user is content to replace
    for (;;) {
        FolderLockAttempt attempt = lockForSave(files, lockWait);
        if (attempt.busy) {
            showSavedByAnother(files);
            return false;
        }
        FileStamp now = stampFile(files.hostScript);
        if (changedSince(agreed, now)) {
            attempt.lock.release();
            if (!saveOverChangedFile(files)) {
                return false;
            }
            agreed = now;
            continue;  // asked again if it changed once more meanwhile
        }
        restoreWindow(SLOT_FULL_SCREEN);
        drawQuestion();
        SaveResult result = saveScript(files, write);
        if (result.scriptNow) {
            files.loaded = *result.scriptNow;
        }
        attempt.lock.release();  // before the notice waits for a key
        if (!result.saved) {
            showFailure(result);
        }
        return result.saved;
    }
}

}  // namespace

SavePromptOutcome runSavePrompt(ScriptFiles& files, ScriptWriter write,
                                std::chrono::milliseconds lockWait) {
    for (;;) {
        saveWindow(SLOT_FULL_SCREEN);
        drawQuestion();
        int key = readKeyAscii();
        if (key == 'y' && !saveAfterChecks(files, write, lockWait)) {
            restoreWindow(SLOT_FULL_SCREEN);
            continue;
        }
        restoreWindow(SLOT_FULL_SCREEN);
        if (key == 'y') {
            return SavePromptOutcome::Saved;
        }
        return key == 'n' ? SavePromptOutcome::Discarded : SavePromptOutcome::BackToEditor;
    }
}

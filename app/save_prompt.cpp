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

// Saves, unless the user thinks better of it; false when the script was not
// saved, after the user was told why.
bool saveAfterChecks(ScriptFiles& files, ScriptWriter write) {
    if (changedOnDisk(files) && !saveOverChangedFile(files)) {
        return false;
    }
    restoreWindow(SLOT_FULL_SCREEN);
    drawQuestion();
    SaveResult result = saveScript(files, write);
    if (result.scriptNow) {
        files.loaded = *result.scriptNow;
    }
    if (!result.saved) {
        showFailure(result);
    }
    return result.saved;
}

}  // namespace

SavePromptOutcome runSavePrompt(ScriptFiles& files, ScriptWriter write) {
    for (;;) {
        saveWindow(SLOT_FULL_SCREEN);
        drawQuestion();
        int key = readKeyAscii();
        if (key == 'y' && !saveAfterChecks(files, write)) {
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

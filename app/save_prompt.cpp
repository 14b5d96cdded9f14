#include "app/save_prompt.h"

#include "app/boxes.h"
#include "screen/screen.h"
#include "screen/windows.h"

namespace {

constexpr int ATTR_BOX = 112;  // black on light grey

void drawQuestion() {
    drawBox(15, 25, 33, {" Save file? Y/N, ESC to return "}, ATTR_BOX, BoxFrame::Single);
}

void showFailure(const SaveResult& result) {
    showCentredNotice(7, {result.problem, result.kept, "Press any key to return to the question."},
                      ATTR_BOX);
}

}  // namespace

SavePromptOutcome runSavePrompt(const ScriptFiles& files, ScriptWriter write) {
    for (;;) {
        saveWindow(SLOT_FULL_SCREEN);
        drawQuestion();
        int key = readKeyAscii();
        if (key == 'y') {
            SaveResult result = saveScript(files, write);
            if (!result.saved) {
                showFailure(result);
                restoreWindow(SLOT_FULL_SCREEN);
                continue;
            }
        }
        restoreWindow(SLOT_FULL_SCREEN);
        if (key == 'y') {
            return SavePromptOutcome::Saved;
        }
        return key == 'n' ? SavePromptOutcome::Discarded : SavePromptOutcome::BackToEditor;
    }
}

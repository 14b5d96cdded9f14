#pragma once
// The question put when the user leaves the editor: "Save file? Y/N, ESC to
// return". Only the lower-case y saves and only the lower-case n discards;
// every other key goes back to the editor with nothing changed.
#include "app/script_files.h"
#include "app/script_save.h"

enum class SavePromptOutcome {
    Saved,
    Discarded,
    BackToEditor,
};

// Asks over the editor, saving the whole screen in slot 15 and putting it
// back before it returns. A save that fails is explained in a box that waits
// for a key, and the question is asked again: the store is as it was, so the
// user can try again or discard (files.loaded follows what the failed save
// itself did to the script's file, SaveResult::scriptNow).
// A save waits up to lockWait for another program's save in the same folder
// (lockForSave), and says so when that does not end in time.
SavePromptOutcome runSavePrompt(ScriptFiles& files, ScriptWriter write,
                                std::chrono::milliseconds lockWait = SAVE_LOCK_WAIT);

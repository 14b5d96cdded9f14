#pragma once
// Whole editing runs over the scripted terminal: a script folder QA that is
// the script directory and the program wired as at start-up.
#include "app/hangup_rescue.h"
#include "app/main_flow.h"
#include "app/script_directory.h"
#include "editor/editor_state.h"
#include "editor/session_store.h"
#include "unit/app/script_folder_fixture.h"

class EditingRunTest : public ScriptFolderTest {
  protected:
    void SetUp() override {
        ScriptFolderTest::SetUp();
        wireProgram();
    }

    // Runs one editing run; false when it waited for a key not given.
    bool run() {
        try {
            runEditingRun();
            return true;
        } catch (const KeysExhausted&) {
            return false;
        }
    }
};

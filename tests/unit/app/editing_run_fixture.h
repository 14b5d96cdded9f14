#pragma once
// Whole editing runs over the scripted terminal: a script folder QA that is
// the script directory and the program wired as at start-up.
#include <filesystem>

#include "app/hangup_rescue.h"
#include "app/main_flow.h"
#include "editor/editor_state.h"
#include "script/line_store.h"
#include "script/script_directory.h"
#include "support/screen_fixture.h"
#include "support/temp_dir.h"

class EditingRunTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        std::filesystem::create_directories("QA");
        scriptDirectory = "QA";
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

    WorkingTempDirectory directory;
};

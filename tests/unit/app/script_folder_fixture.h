#pragma once
// Tests of the program over the scripted terminal, each in a working
// directory of its own that holds the script folder QA, the script directory.
#include <filesystem>

#include "app/script_directory.h"
#include "support/screen_fixture.h"
#include "support/temp_dir.h"

class ScriptFolderTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        std::filesystem::create_directories("QA");
        scriptDirectory = "QA";
    }

    WorkingTempDirectory directory;
};

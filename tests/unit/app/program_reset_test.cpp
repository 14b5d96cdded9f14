// The layers' resets put back what wiring the program installs, so that a
// test that wires the program leaves nothing of it to the tests after it.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/hangup_rescue.h"
#include "app/main_flow.h"
#include "app/script_store.h"
#include "editor/menu_table.h"
#include "editor/session_store.h"
#include "platform/signals.h"
#include "support/screen_fixture.h"
#include "support/temp_dir.h"

namespace {

using ProgramReset = ScreenTest;

// The hangup rescue that wireProgram installs would write the script of a
// later test to a rescue file when that test ends on a hangup.
TEST_F(ProgramReset, LeavesNoHangupRescueOfAWiredProgram) {
    WorkingTempDirectory directory;
    writeFile("FOO.Q-A", "Quit\r\n");
    wireProgram();
    resetProgramState();

    noteScriptOpen("FOO.Q-A");
    createScriptStore(lineStore);
    setLine(lineStore.lines[0], CMD_QUIT, " ");
    lineStore.count = 1;
    try {
        endAfterHangup();
        FAIL() << "the hangup did not end the program";
    } catch (const ProgramEnded& ended) {
        EXPECT_EQ(ended.end.status, 1);
        EXPECT_EQ(ended.end.notice, "");
    }
    EXPECT_FALSE(std::filesystem::exists("FOO.Q-A.save"));
}

TEST_F(ProgramReset, LeavesNoMenuTableOfAWiredProgram) {
    wireProgram();
    ASSERT_NE(installedMenuTable(), nullptr);
    resetProgramState();
    EXPECT_EQ(installedMenuTable(), nullptr);
}

}  // namespace

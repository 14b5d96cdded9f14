// Undo and redo in whole editing runs, through the real menus, dialogs and
// save question: the history is the open script's, and the save question
// stays as it was whatever undo did.
#include <string>

#include "unit/app/editing_run_fixture.h"

namespace {

constexpr std::uint16_t KEY_UP = extendedKey(SCAN_UP);
constexpr std::uint16_t KEY_DEL = extendedKey(SCAN_DEL);

const std::string LOADED = "Ask 40 1\r\nQuit\r\n";

}  // namespace

using UndoRun = EditingRunTest;

TEST_F(UndoRun, UndoneBackToTheLoadedScriptItIsStillAskedForAndSavedAsLoaded) {
    writeFile("QA/OLD.Q-A", LOADED);
    terminal.pushKeys({'e', KEYCODE_ENTER, KEY_UP});
    terminal.pushKeys({'o', 'c', 'y'});  // Clearscreen over Quit (insert mode is off)
    terminal.pushKeys({KEY_DEL, KEYCODE_CTRL_Z, KEYCODE_CTRL_Z});
    terminal.pushKeys({KEYCODE_ESC, 'y'});
    ASSERT_TRUE(run());

    ASSERT_GE(terminal.atWaits.size(), 2u);
    const ScreenPicture& asked = terminal.atWaits.back();
    EXPECT_EQ(asked.rowText(16, 26, 56), " Save file? Y/N, ESC to return ");
    const ScreenPicture& undone = terminal.atWaits[terminal.atWaits.size() - 2];
    EXPECT_EQ(undone.trimmedRow(2), "Ask 40 1");
    EXPECT_EQ(undone.rowText(3, 0, 5), "Quit  ");
    EXPECT_TRUE(undone.allAttr(3, 0, 79, 47)) << "the cursor on the line the step changed";
    EXPECT_TRUE(undone.allAttr(4, 0, 79, 7));
    EXPECT_EQ(readFile("QA/OLD.Q-A"), LOADED);
    EXPECT_EQ(readFile("QA/OLD.bak"), LOADED) << "saved as any script is, with its backup";
}

TEST_F(UndoRun, EachScriptStartsWithNothingToUndo) {
    writeFile("QA/OLD.Q-A", LOADED);
    terminal.pushKeys({'e', KEYCODE_ENTER, KEY_UP, KEY_DEL, KEYCODE_ESC, 'n'});
    ASSERT_TRUE(run());
    terminal.pushKeys({'e', KEYCODE_ENTER, KEYCODE_CTRL_Z, KEYCODE_ESC, 'y'});
    ASSERT_TRUE(run());
    EXPECT_EQ(readFile("QA/OLD.Q-A"), LOADED) << "the Del of the last run is not undone here";
}

/*
 * Runs the program from the start menu to the save question on keys queued beforehand, then checks
 * the screen, the editor state and the files in QA. A run that ends returns true; one that uses up
 * its keys stops at the key wait it had reached, and run() returns false with that screen still
 * up. Several tests use this to look at a box or page in the middle of a run. Editor state carries
 * over from one run to the next within a test. The last test takes the path for a script named on
 * the command line, in child processes, and reads their exit codes.
 */
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>

#include "app/hangup_rescue.h"
#include "app/main_flow.h"
#include "app/script_directory.h"
#include "editor/editor_state.h"
#include "editor/session_store.h"
#include "platform/signals.h"
#include "script/script_writer.h"
#include "unit/app/editing_run_fixture.h"

namespace {

bool realWriter(std::FILE* file) {
    return writeScript(file, lineStore);
}

// Counts every entry, those with a leading dot as well, so a leftover work file would show in the
// number.
std::size_t filesIn(const char* folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

}  // namespace

class EditingRun : public EditingRunTest {
  protected:
    bool screenIsBlank() const {
        for (int row = 0; row < SCREEN_ROWS; ++row) {
            // Checks the attribute along with the text, as a row of coloured spaces would
            // otherwise pass for blank.
            if (rowText(row) != std::string(80, ' ') || !allAttr(row, 0, 79, 7)) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(EditingRun, NewScriptIsEditedAndSavedWithCrLf) {
    terminal.pushKey('n');
    terminal.pushText("fresh");
    terminal.pushKey(KEYCODE_ENTER);
    terminal.pushKeys({'o', 'q', 'y'});  // Other, Quit in .q-a, yes
    terminal.pushKeys({KEYCODE_ESC, 'y'});
    ASSERT_TRUE(run());
    EXPECT_EQ(readFile("QA/fresh.q-a"), "Quit\r\n");
    EXPECT_EQ(filesIn("QA"), 1u) << "a new script has no backup";
    EXPECT_TRUE(screenIsBlank());
    EXPECT_FALSE(rescueOpenScript(realWriter)) << "no script is open after the run";
}

TEST_F(EditingRun, StartMenuRunsUnderTheTitleBarAndABlueRow) {
    EXPECT_FALSE(run());
    EXPECT_EQ(rowText(0), "  Zemlor ver2.4" + std::string(65, ' '));
    EXPECT_TRUE(allAttr(0, 0, 79, 31));
    EXPECT_EQ(rowText(24), std::string(80, ' '));
    EXPECT_TRUE(allAttr(24, 0, 79, 31));
    EXPECT_EQ(rowText(11, 26, 49), "<N> to create a new file");
}

TEST_F(EditingRun, LoadedScriptOpensAtItsEndWithTheKeyLine) {
    writeFile("QA/OLD.Q-A", "Ask 40 1\r\nQuit\r\n");
    terminal.pushKeys({'e', KEYCODE_ENTER});
    EXPECT_FALSE(run());  // waiting in the editor
    EXPECT_EQ(rowText(2, 0, 10), "Ask 40 1   ");
    EXPECT_TRUE(allAttr(2, 0, 7, 11));
    EXPECT_EQ(rowText(4), std::string(80, ' '));
    EXPECT_TRUE(allAttr(4, 0, 79, 47)) << "the cursor is on the end line";
    EXPECT_EQ(editorState.cursorLine, 2);
    EXPECT_EQ(rowText(24), "F1=Help  F2=Simulate  <ESC> to exit" + std::string(15, ' ') +
                               "Last variable# used was: 0" + std::string(4, ' '));
    EXPECT_TRUE(allAttr(24, 0, 79, 31));
    EXPECT_EQ(rowText(16, 26, 53), std::string(28, ' ')) << "the loading box is covered";
    // This call writes the rescue file that the next check reads; the run was broken off in the
    // editor, so its script still counts as open.
    EXPECT_EQ(rescueOpenScript(realWriter)->path,
              (std::filesystem::canonical("QA") / "OLD.Q-A.save").string());
    EXPECT_EQ(readFile("QA/OLD.Q-A.save"), "Ask 40 1\r\nQuit\r\n");
}

TEST_F(EditingRun, LoadingBoxReachesTheTerminalWhileTheScriptLoads) {
    // The page covers the box before the first key wait, so only a frame
    // sent before the load can show it.
    writeFile("QA/OLD.Q-A", "Quit\r\n");
    terminal.pushKeys({'e', KEYCODE_ENTER});
    EXPECT_THROW(runEditingRun(), KeysExhausted);
    EXPECT_TRUE(std::ranges::any_of(terminal.frames, [](const ScreenPicture& frame) {
        return frame.rowText(16, 26, 53) == "\xB3 Loading and Parsing File \xB3";
    }));
    EXPECT_EQ(rowText(16, 26, 53), std::string(28, ' ')) << "and the page covers it";
}

TEST_F(EditingRun, NewNameOfAnExistingScriptLoadsIt) {
    writeFile("QA/OLD.Q-A", "Quit\r\n");
    terminal.pushKey('n');
    // No script is named old.q-a, so the typed name finds OLD.Q-A in spite of the case.
    terminal.pushText("old");
    terminal.pushKey(KEYCODE_ENTER);
    EXPECT_FALSE(run());
    EXPECT_EQ(lineStore.count, 1);
    EXPECT_EQ(rowText(2, 0, 5), "Quit  ");
}

TEST_F(EditingRun, SaveQuestionReturnsToTheEditorUntilYOrN) {
    // Loading and saving turns quit into Quit, so the text shows whether a save took place.
    writeFile("QA/OLD.Q-A", "quit\r\n");
    terminal.pushKeys({'e', KEYCODE_ENTER});
    // A capital Y is no yes at this question: the run goes on, and the file still reads quit at
    // the end.
    terminal.pushKeys({KEYCODE_ESC, 'Y', KEYCODE_ESC, 'N', KEYCODE_ESC, KEYCODE_ESC});
    terminal.pushKeys({KEYCODE_ESC, 'n'});
    ASSERT_TRUE(run());
    EXPECT_EQ(readFile("QA/OLD.Q-A"), "quit\r\n") << "discarded";
    EXPECT_EQ(filesIn("QA"), 1u);

    terminal.pushKeys({'e', KEYCODE_ENTER, KEYCODE_ESC, 'y'});
    ASSERT_TRUE(run());
    EXPECT_EQ(readFile("QA/OLD.Q-A"), "Quit\r\n");
    EXPECT_EQ(readFile("QA/OLD.bak"), "quit\r\n");
    EXPECT_EQ(filesIn("QA"), 2u);
}

TEST_F(EditingRun, InsertModeCarriesOverButThePositionDoesNot) {
    writeFile("QA/OLD.Q-A", "Quit\r\n");
    // Stands for what an earlier run left behind; the new run has to keep the insert mode and
    // clear the other two.
    editorState.insertMode = 1;
    editorState.blockStartSet = 1;
    editorState.topLine = 5;
    terminal.pushKey('n');
    terminal.pushText("new");
    terminal.pushKey(KEYCODE_ENTER);
    EXPECT_FALSE(run());
    EXPECT_EQ(editorState.insertMode, 1);
    EXPECT_EQ(editorState.blockStartSet, 0);
    EXPECT_EQ(editorState.topLine, 0);
    EXPECT_EQ(lineStore.count, 0);
    EXPECT_TRUE(allAttr(2, 0, 79, 47)) << "the empty script's end line";
    EXPECT_EQ(rowText(24, 38, 40), "INS") << "row 24 shows the mode it carried over";
    EXPECT_TRUE(allAttr(24, 38, 40, 79));

    terminal.pushKeys({'n'});
    terminal.pushText("new");
    terminal.pushKeys({KEYCODE_ENTER, extendedKey(SCAN_INS)});
    EXPECT_FALSE(run());
    EXPECT_EQ(editorState.insertMode, 0);
    EXPECT_EQ(rowText(24, 38, 40), "   ") << "and Ins switches it off where it shows";
    EXPECT_TRUE(allAttr(24, 38, 40, 31));
}

TEST_F(EditingRun, ScriptThatDidNotFitIsToldBeforeEditing) {
    // 238 characters, or 240 with the quotes, are over the 234 that the notice names either way;
    // only the text is cut, and both lines are loaded.
    std::string longText = "\"" + std::string(238, 'x') + "\"";
    writeFile("QA/BIG.Q-A", "Display " + longText + "\r\nQuit\r\n");
    terminal.pushKeys({'e', KEYCODE_ENTER});
    EXPECT_FALSE(run());
    std::string screen;
    for (int row = 8; row <= 13; ++row) {
        screen += rowText(row) + "\n";
    }
    EXPECT_NE(screen.find("BIG.Q-A did not load exactly: 2 lines were loaded."), std::string::npos)
        << screen;
    EXPECT_NE(screen.find("1 text was longer than 234 characters and cut."), std::string::npos)
        << screen;
    EXPECT_NE(screen.find("Saving writes only what was loaded. Press any key to continue."),
              std::string::npos)
        << screen;

    clearScreen();
    terminal.pushKeys({'e', KEYCODE_ENTER, 'x'});
    EXPECT_FALSE(run());
    EXPECT_EQ(rowText(9), std::string(80, ' ')) << "the page is back after the key";
    EXPECT_EQ(rowText(2, 0, 9), "Display \"x");
}

TEST_F(EditingRun, ScriptLongerThanTheStoreSaysHowManyLinesWereLoaded) {
    std::string lines;
    for (int i = 0; i < 1005; ++i) {
        lines += "Quit\r\n";
    }
    writeFile("QA/LONG.Q-A", lines);
    terminal.pushKeys({'e', KEYCODE_ENTER});
    EXPECT_FALSE(run());
    std::string screen;
    for (int row = 8; row <= 12; ++row) {
        screen += rowText(row) + "\n";
    }
    EXPECT_NE(screen.find("LONG.Q-A did not fit: only its first 1000 lines were loaded."),
              std::string::npos)
        << screen;
}

using EditingRunDeathTest = EditingRun;

// A script named on the command line ends the program after its save, with
// no key wait in between. The scripted terminal's key wait never ends the
// program on a signal, as the real one does, so a signal that comes before
// the keys stands for one that came while the save ran: it must still give
// status 1, as everywhere else, and the save must be done.
TEST_F(EditingRunDeathTest, SignalDuringTheSaveOfAScriptNamedOnTheCommandLineGivesStatusOne) {
    terminal.pushKeys({KEYCODE_ESC, 'y'});  // each child takes them from a copy of its own
    for (bool signalled : {false, true}) {
        // The children share the disk with the test, so each round writes the old text again;
        // without it the second round would find Quit there even if nothing had been saved.
        writeFile("QA/OLD.Q-A", "quit\r\n");
        EXPECT_EXIT(
            {
                installSignalHandlers();
                if (signalled) {
                    // The handlers are in place by now; without them SIGTERM would end the child
                    // at once.
                    std::raise(SIGTERM);
                }
                int status = -1;
                try {
                    runMainOnFile("QA/OLD.Q-A");
                } catch (const ProgramEnded& ended) {
                    // The exit code carries both results: 10 for status 0, 11 for status 1, and 2
                    // if the script was not saved. With no ProgramEnded, status stays -1 and the
                    // code 9 matches neither expected value.
                    status = ended.end.status;
                }
                bool saved = readFile("QA/OLD.Q-A") == "Quit\r\n";
                _exit(saved ? 10 + status : 2);
            },
            ::testing::ExitedWithCode(signalled ? 11 : 10), "")
            << (signalled ? "with" : "without") << " a signal";
    }
}

// The application shell in a real pseudo-terminal: the start menu, the
// editor left with ESC, the save question, the farewell, and the rescue of an
// open script when the terminal hangs up.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tmux_session.h"

namespace {

const std::string ZEMLOR = ZEMLOR_BINARY;

// The program in a fresh directory whose ZEM.CFG names its folder QA; the
// exit status goes to a file there when the program ends.
struct App {
    // The comma operator runs prepare before the session is built, so the program finds ZEM.CFG
    // and the QA folder when it starts.
    App() : session((prepare(directory), startCommand()), optionsFor(directory)) {
        passTitleScreen(session);
    }

    static void prepare(const TempDirectory& directory) {
        std::filesystem::create_directories(directory.path() / "QA");
        // The folder stands on the third line; the two lines before it only fill their places.
        directory.write("ZEM.CFG", "first\r\nsecond\r\nQA\r\n");
    }
    static SessionOptions optionsFor(const TempDirectory& directory) {
        SessionOptions options;
        options.directory = directory.path();
        return options;
    }
    static std::string startCommand() { return withExitStatus(shellQuote(ZEMLOR)); }

    // Waiting for text at a fixed row and column makes sure the screen is drawn before a test
    // sends its next key.
    void waitForMenu() { session.waitForText(11, 26, "<N> to create a new file"); }
    void waitForEditor() { session.waitForText(24, 0, "F1=Help  F2=Simulate  <ESC> to exit"); }
    void type(const std::string& text) {
        // Each character goes as a key of its own, since tmux takes a whole word such as Escape
        // for the name of a key.
        for (char c : text) {
            session.sendKeys({std::string(1, c)});
        }
    }
    // Needs the editor open. It returns only when the menu is back, and the tests read the saved
    // file right after it.
    void saveAndLeave() {
        session.sendKeys({"Escape"});
        session.waitForText(16, 25, "\u2502 Save file? Y/N, ESC to return \u2502");
        session.sendKeys({"y"});
        waitForMenu();
    }
    std::string script(const std::string& name) const { return directory.read("QA/" + name); }
    int exitStatus() { return waitForExitStatus(directory); }
    // The pane runs a shell, because the command is wrapped to record its exit status; the program
    // is that shell's first child in Linux's /proc. The result is 0 when no child can be read, and
    // the caller must rule that out before kill, which would take 0 as the test's own process
    // group.
    int programPid() {
        int shell = session.panePid();
        std::ifstream children("/proc/" + std::to_string(shell) + "/task/" + std::to_string(shell) +
                               "/children");
        int pid = 0;
        children >> pid;
        return pid;
    }

    // Must stay declared before session: members are built in this order and destroyed in reverse,
    // so the directory exists before the session starts and outlives it.
    TempDirectory directory;
    TmuxSession session;
};

}  // namespace

TEST(AppE2e, NewScriptIsSavedWithCrLfAndTheFarewellEndsWithStatusZero) {
    App app;
    app.session.sendKeys({"n"});
    app.type("fresh");
    app.session.sendKeys({"Enter"});
    app.waitForEditor();
    app.session.sendKeys({"o"});
    // The corner of the box that "o" opens; "q" must not be sent before it is there.
    app.session.waitForText(2, 63, "\u250c");
    app.session.sendKeys({"q"});
    app.session.waitForText(11, 10, "\u2502 Insert a command");
    app.session.sendKeys({"y"});
    app.session.waitForText(2, 0, "Quit");
    app.saveAndLeave();
    EXPECT_EQ(app.script("fresh.q-a"), "Quit\r\n");
    // A new script has no earlier content, so there is nothing to keep as a backup.
    EXPECT_FALSE(app.directory.exists("QA/fresh.bak"));

    app.session.sendKeys({"Escape"});
    EXPECT_EQ(app.exitStatus(), 0);
    // The farewell is said again on the terminal's normal screen.
    waitUntil(
        [&] {
            return app.session.captureWithHistory().dump().find(
                       "Thanks for using the Zemlor v2.4") != std::string::npos;
        },
        "the farewell on the normal screen");
}

TEST(AppE2e, EditPicksAScriptFromMixedCaseNamesAndKeepsTheBackup) {
    App app;
    app.directory.write("QA/zulu.Q-A", "Quit\r\n");
    app.directory.write("QA/Alpha.q-a", "ask 40 1\r\n");
    app.directory.write("QA/MIKE.Q-A", "Endif\r\n");
    app.directory.write("QA/notes.txt", "not a script");
    app.session.sendKeys({"e"});
    // The files were written in another order, so this row shows that the list is sorted;
    // notes.txt does not appear among the scripts.
    PaneScreen list = app.session.waitForText(3, 4, "Alpha.q-a      MIKE.Q-A       zulu.Q-A");
    // The box's lower left corner directly under the names shows that the list is one row high.
    EXPECT_EQ(list.text(4, 3, 1), "\u255a") << list.dump();
    // Two steps right and two left end on the first name again, so Enter opens Alpha.q-a.
    app.session.sendKeys({"Right", "Right", "Left", "Left", "Enter"});
    app.session.waitForText(2, 0, "Ask 40 1");
    app.saveAndLeave();
    EXPECT_EQ(app.script("Alpha.q-a"), "Ask 40 1\r\n");
    // The backup keeps the bytes as they were, with the small "ask", while the saved script has
    // the editor's own spelling.
    EXPECT_EQ(app.script("Alpha.bak"), "ask 40 1\r\n");
}

TEST(AppE2e, CopyMakesAnExactCopyAndLoadsIt) {
    App app;
    app.directory.write("QA/SRC.Q-A", "Display \"hello\"\r\nQuit\r\n");
    app.session.sendKeys({"c"});
    app.session.waitForText(3, 4, "SRC.Q-A");
    app.session.sendKeys({"Enter"});
    app.session.waitForText(24, 3, " Filename to copy to (no extension necessary): ");
    app.type("dst");
    app.session.sendKeys({"Enter"});
    app.session.waitForText(11, 10, "\u2502 Load file copy <Y/n> \u2502");
    // Read before the question is answered, so the copy must be on disk whether or not it is
    // loaded afterwards.
    EXPECT_EQ(app.script("dst.q-a"), "Display \"hello\"\r\nQuit\r\n");
    app.session.sendKeys({"Enter"});
    app.session.waitForText(2, 0, "Display \"hello\"");
}

TEST(AppE2e, PathEntryChangesTheFolderOfTheList) {
    App app;
    std::filesystem::create_directories(app.directory.path() / "OTHER");
    app.directory.write("OTHER/THERE.Q-A", "Quit\r\n");
    app.directory.write("QA/HERE.Q-A", "Quit\r\n");
    app.session.sendKeys({"p"});
    app.session.waitForText(9, 7, "QA");
    // The field starts with the current folder; two backspaces remove the two letters of QA.
    app.session.sendKeys({"BSpace", "BSpace"});
    app.type("OTHER");
    app.session.sendKeys({"Enter"});
    app.waitForMenu();
    app.session.sendKeys({"e"});
    app.session.waitForText(3, 4, "THERE.Q-A");
    // Changing the folder in the menu leaves the configured one as it was.
    EXPECT_EQ(app.directory.read("ZEM.CFG"), "first\r\nsecond\r\nQA\r\n");
}

TEST(AppE2e, HangupWithAnOpenScriptLeavesTheSaveFile) {
    App app;
    app.directory.write("QA/WORK.Q-A", "Ask 40 1\r\n");
    app.session.sendKeys({"e"});
    app.session.waitForText(3, 4, "WORK.Q-A");
    app.session.sendKeys({"Enter"});
    app.waitForEditor();
    app.session.sendKeys({"o"});
    app.session.waitForText(2, 63, "\u250c");
    app.session.sendKeys({"q"});
    app.session.waitForText(11, 10, "\u2502 Insert a command");
    app.session.sendKeys({"y"});
    // The new line must be in the editor before the signal goes out, or the save file could lack
    // it.
    app.session.waitForText(3, 0, "Quit");
    int pid = app.programPid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid, SIGHUP), 0);
    EXPECT_EQ(app.exitStatus(), 1);
    EXPECT_EQ(app.script("WORK.Q-A.save"), "Ask 40 1\r\nQuit\r\n");
    EXPECT_EQ(app.script("WORK.Q-A"), "Ask 40 1\r\n") << "the script itself is untouched";
    // Two entries, the script and its .save file, show that no backup or temporary file was left
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(app.directory.path() / "QA"),
                            std::filesystem::directory_iterator{}),
              2);
}

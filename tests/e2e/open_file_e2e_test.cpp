// A script named on the command line, in a real pseudo-terminal: the editor
// opens it at once, without ZEM.CFG, the title screen or the start menu, and
// the save question ends the program through the farewell screen.
#include <gtest/gtest.h>

#include <string>

#include "tmux_session.h"

namespace {

const std::string ZEMLOR = ZEMLOR_BINARY;

// The program started on one path of a fresh directory, after the file
// there (if any) is written.
struct OpenFile {
    OpenFile(const std::string& path, const std::string* bytes)
        : session((prepare(directory, path, bytes),
                   withExitStatus(shellQuote(ZEMLOR) + " " + shellQuote(path))),
                  optionsFor(directory)) {}

    static void prepare(const TempDirectory& directory, const std::string& path,
                        const std::string* bytes) {
        if (bytes != nullptr) {
            directory.write(path, *bytes);
        }
    }
    static SessionOptions optionsFor(const TempDirectory& directory) {
        SessionOptions options;
        options.directory = directory.path();
        return options;
    }
    void waitForEditor() { session.waitForText(24, 0, "F1=Help  F2=Simulate  <ESC> to exit"); }
    void saveAndLeave() {
        session.sendKeys({"Escape"});
        session.waitForText(16, 25, "\u2502 Save file? Y/N, ESC to return \u2502");
        session.sendKeys({"y"});
    }

    TempDirectory directory;
    TmuxSession session;
};

TEST(OpenFileE2e, AScriptInAFolderOpensAtOnceAndIsSavedBesideItsBackup) {
    const std::string original = "Display \"Hello\"\r\nquit\r\n";
    OpenFile run("scripts/hello.q-a", &original);
    run.waitForEditor();
    EXPECT_FALSE(run.directory.exists("ZEM.CFG"));
    run.session.waitForText(3, 0, "Quit");
    run.saveAndLeave();
    EXPECT_EQ(waitForExitStatus(run.directory), 0);
    EXPECT_EQ(run.directory.read("scripts/hello.q-a"), "Display \"Hello\"\r\nQuit\r\n");
    EXPECT_EQ(run.directory.read("scripts/hello.bak"), original);
}

TEST(OpenFileE2e, ANameThatDoesNotExistYetIsANewScriptCreatedAtTheSave) {
    OpenFile run("fresh.q-a", nullptr);
    run.waitForEditor();
    EXPECT_FALSE(run.directory.exists("fresh.q-a"));
    run.saveAndLeave();
    EXPECT_EQ(waitForExitStatus(run.directory), 0);
    EXPECT_TRUE(run.directory.exists("fresh.q-a"));
    EXPECT_EQ(run.directory.read("fresh.q-a"), "");
    EXPECT_FALSE(run.directory.exists("fresh.bak"));
}

}  // namespace

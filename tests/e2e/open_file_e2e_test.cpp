// A script named on the command line, in a real pseudo-terminal: the editor
// opens it at once, without ZEM.CFG, the title screen or the start menu, and
// the save question ends the program through the farewell screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tmux_session.h"

namespace {

const std::string ZEMLOR = ZEMLOR_BINARY;

using Preparation = std::function<void(const TempDirectory&)>;

// The program started on one path of a fresh directory, after the file
// there (if any) is written, or the directory otherwise prepared.
struct OpenFile {
    OpenFile(const std::string& path, const std::string* bytes)
        : OpenFile(path, [&](const TempDirectory& folder) {
              if (bytes != nullptr) {
                  folder.write(path, *bytes);
              }
          }) {}
    OpenFile(const std::string& path, const Preparation& prepare)
        : session((prepare(directory), withExitStatus(shellQuote(ZEMLOR) + " " + shellQuote(path))),
                  optionsFor(directory)) {}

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

// The link stays, and the shared file it points to is the one saved, with
// its backup beside it.
TEST(OpenFileE2e, AScriptThatIsASymbolicLinkIsSavedThroughIt) {
    const std::string original = "Display \"Hello\"\r\nquit\r\n";
    OpenFile run("mine/link.q-a", [&](const TempDirectory& directory) {
        directory.write("shared/s.q-a", original);
        std::filesystem::create_directories(directory.path() / "mine");
        std::filesystem::create_symlink("../shared/s.q-a", directory.path() / "mine/link.q-a");
    });
    run.waitForEditor();
    run.session.waitForText(3, 0, "Quit");
    run.saveAndLeave();
    EXPECT_EQ(waitForExitStatus(run.directory), 0);
    EXPECT_EQ(std::filesystem::read_symlink(run.directory.path() / "mine/link.q-a"),
              "../shared/s.q-a");
    EXPECT_EQ(run.directory.read("shared/s.q-a"), "Display \"Hello\"\r\nQuit\r\n");
    EXPECT_EQ(run.directory.read("shared/s.bak"), original);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(run.directory.path() / "mine"), {}),
              1)
        << "nothing beside the link";
}

}  // namespace

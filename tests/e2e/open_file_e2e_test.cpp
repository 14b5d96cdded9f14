// A script named on the command line, in a real pseudo-terminal: the editor
// opens it at once, without ZEM.CFG, the title screen or the start menu, and
// the save question ends the program through the farewell screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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
    // The notice of a script not there yet, in the middle of the page.
    PaneScreen waitForNewScriptNotice(const std::string& path) {
        return session.waitFor(
            [&](const PaneScreen& screen) {
                return screen.rowWith(path + " is a new script: it is written when you save.") == 9;
            },
            "the new-script notice");
    }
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
    run.waitForNewScriptNotice("fresh.q-a");
    run.session.sendKeys({"x"});
    run.session.waitFor([](const PaneScreen& screen) { return screen.rowWith("new script") < 0; },
                        "the notice to go");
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

// A mistyped folder opens an empty editor, and says so once: after the
// save question takes the user back, no notice comes again.
TEST(OpenFileE2e, ANewScriptIsSaidOnceAndItsNoticeGoesOnAKey) {
    OpenFile run("wrong/edit.q-a", [](const TempDirectory& directory) {
        std::filesystem::create_directories(directory.path() / "wrong");
    });
    PaneScreen screen = run.waitForNewScriptNotice("wrong/edit.q-a");
    EXPECT_EQ(screen.rowWith("Press any key to continue."), 10) << screen.dump();
    EXPECT_EQ(screen.pcAttribute(9, 40) >> 4, 7) << "black on grey, as the load notices";
    run.session.sendKeys({"Escape"});
    run.session.waitFor([](const PaneScreen& shown) { return shown.rowWith("new script") < 0; },
                        "the notice to go");
    run.session.sendKeys({"Escape"});
    run.session.waitForText(16, 25, "\u2502 Save file? Y/N, ESC to return \u2502");
    run.session.sendKeys({"Escape"});
    screen = run.session.waitFor(
        [](const PaneScreen& shown) { return shown.rowWith("Save file?") < 0; }, "the editor");
    EXPECT_EQ(screen.rowWith("new script"), -1) << screen.dump();
    run.saveAndLeave();
    EXPECT_EQ(waitForExitStatus(run.directory), 0);
    EXPECT_TRUE(run.directory.exists("wrong/edit.q-a"));
}

// What the editor shows of a script opened on the command line, and where
// its current line is: the row of the green bar.
struct Shown {
    explicit Shown(OpenFile& opened) : run(opened) {}

    PaneScreen currentOn(int row, const std::string& text) {
        return run.session.waitFor(
            [&](const PaneScreen& screen) {
                return screen.showsAt(row, 0, text) && screen.pcAttribute(row, 0) == 47;
            },
            "the current line on row " + std::to_string(row));
    }
    PaneScreen refusal(const std::string& message) {
        return run.session.waitForText(13, 14, message);
    }
    void keys(const std::vector<std::string>& names) { run.session.sendKeys(names); }

    OpenFile& run;
};

const std::string FRUIT =
    "Display \"Apples\"\r\nAsk 20 1\r\nDisplay \"pears and APPLES\"\r\nQuit\r\n";

TEST(OpenFileE2e, CtrlFFindsInAnyCaseWrapsAndSaysNotFoundAndF7AndCtrlNFindTheNext) {
    OpenFile run("fruit.q-a", &FRUIT);
    run.waitForEditor();
    Shown shown(run);
    shown.keys({"C-f"});
    run.session.waitForText(10, 38, "Find");
    shown.keys({"apples", "Enter"});
    shown.currentOn(2, "Display \"Apples\"");  // from the end line, the first line
    shown.keys({"F7"});
    shown.currentOn(4, "Display \"pears and APPLES\"");
    shown.keys({"C-n"});
    shown.currentOn(2, "Display \"Apples\"");  // past the end, from the top
    shown.keys(
        {"C-f", "BSpace", "BSpace", "BSpace", "BSpace", "BSpace", "BSpace", "plums", "Enter"});
    PaneScreen screen = shown.refusal("not found");
    EXPECT_EQ(screen.pcAttribute(13, 14), 79);
    EXPECT_TRUE(screen.showsAt(12, 18, "plums")) << screen.dump();
    shown.keys({"Escape"});
    shown.currentOn(2, "Display \"Apples\"");
    screen = run.session.waitFor([](const PaneScreen& s) { return s.rowWith("Find") < 0; },
                                 "the dialog to go");
    EXPECT_TRUE(screen.showsAt(3, 0, "Ask 20 1")) << screen.dump();
}

// File line 2 holds SetSecurity and a bare -5, which the reader makes two
// rows: file line 3 is the fourth row.
const std::string SPLIT = "Display \"one\"\r\nSetSecurity -5\r\nDisplay \"three\"\r\n";

TEST(OpenFileE2e, CtrlGGoesToAFileLineAndRefusesOnesPastTheEndAndNoNumbers) {
    OpenFile run("split.q-a", &SPLIT);
    run.waitForEditor();
    Shown shown(run);
    shown.keys({"C-g"});
    PaneScreen screen =
        run.session.waitForText(11, 11, " The cursor is on the end line; the file has 3 lines. ");
    EXPECT_TRUE(screen.showsAt(12, 11, " Go to file line: ")) << screen.dump();
    shown.keys({"3", "Enter"});
    shown.currentOn(5, "Display \"three\"");
    shown.keys({"C-g"});
    run.session.waitForText(11, 11, " The cursor is on file line 3; the file has 3 lines. ");
    shown.keys({"2", "Enter"});
    shown.currentOn(3, "SetSecurity");  // the first row of the split line
    shown.keys({"C-g", "9", "Enter"});
    screen = shown.refusal("Line 9 is past the end: the file has 3 lines");
    EXPECT_EQ(screen.pcAttribute(13, 14), 79);
    shown.keys({"BSpace", "x", "Enter"});
    shown.refusal("You must enter a value between 1 and 3");
    shown.keys({"BSpace", "1", "Enter"});
    shown.currentOn(2, "Display \"one\"");
}

// F9 names the new keys; F1's help is not where they are told.
TEST(OpenFileE2e, F9ShowsTheNewKeysAndAnyKeyClosesIt) {
    OpenFile run("fruit.q-a", &FRUIT);
    run.waitForEditor();
    run.session.sendKeys({"F9"});
    PaneScreen screen = run.session.waitForText(6, 32, "MORE EDITOR KEYS");
    EXPECT_TRUE(screen.showsAt(8, 21, "      Ctrl-Z -- Undo the last change")) << screen.dump();
    EXPECT_TRUE(screen.showsAt(11, 21, " F7 or Ctrl-N -- Find the next one")) << screen.dump();
    EXPECT_EQ(screen.pcAttribute(8, 27), 113);
    run.session.sendKeys({"Down"});
    run.session.waitFor([](const PaneScreen& s) { return s.rowWith("MORE EDITOR KEYS") < 0; },
                        "the help to go");
}

// The maximum is 30: a minimum of 31 is refused over the bottom border and
// asked again; 30 is stored.
TEST(OpenFileE2e, AskRefusesAMinimumAboveItsMaximum) {
    OpenFile run("ask.q-a", nullptr);
    run.waitForNewScriptNotice("ask.q-a");
    run.session.sendKeys({"x"});
    run.waitForEditor();
    run.session.sendKeys({"g", "Enter"});
    run.session.waitForText(11, 15, "\u2502 How many characters to allow for the answer? \u2502");
    run.session.sendKeys({"30", "Enter", "3", "Enter", "31", "Enter"});
    PaneScreen screen =
        run.session.waitForText(17, 15, "The minimum must not be above the maximum of 30.");
    EXPECT_EQ(screen.pcAttribute(17, 15), 79);
    EXPECT_TRUE(screen.showsAt(16, 17, "31")) << screen.dump();
    run.session.sendKeys({"BSpace", "BSpace", "30", "Enter"});
    run.session.waitForText(17, 26, " Save this data?: <Y/n> ");
    run.session.sendKeys({"y"});
    run.session.waitForText(2, 0, "Ask 30 3 30");
    run.saveAndLeave();
    EXPECT_EQ(waitForExitStatus(run.directory), 0);
    EXPECT_EQ(run.directory.read("ask.q-a"), "Ask 30 3 30\r\n");
}

}  // namespace

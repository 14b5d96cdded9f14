// The program's start in a real pseudo-terminal: the title screen, the
// configuration error, and a terminal too small for the text screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tmux_session.h"

namespace {

const std::string ZEMLOR = ZEMLOR_BINARY;

// The program in a fresh directory; its exit status goes to a file there
// when it ends (written whole, under its final name last).
struct Startup {
    Startup(const std::string& configuration, SessionOptions options = {})
        : session((prepare(directory, configuration), options.directory = directory.path(),
                   shellQuote(ZEMLOR) + "; echo $? > status.new; mv status.new status"),
                  options) {}

    static void prepare(const TempDirectory& directory, const std::string& configuration) {
        std::filesystem::create_directories(directory.path() / "QA");
        directory.write("ZEM.CFG", configuration);
    }

    int exitStatus() {
        waitUntil([&] { return directory.exists("status"); }, "the program to end");
        return std::stoi(directory.read("status"));
    }

    // Every non-blank character of the text shows the attribute; blanks
    // show only their background, so only that is compared.
    static void expectAttribute(const PaneScreen& screen, int row, int col, const std::string& text,
                                int attribute) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            int shown = screen.pcAttribute(row, col + static_cast<int>(i));
            if (text[i] == ' ') {
                EXPECT_EQ(shown >> 4, attribute >> 4) << "row " << row << ", column " << col + i;
            } else {
                EXPECT_EQ(shown, attribute) << "row " << row << ", column " << col + i;
            }
        }
    }

    TempDirectory directory;
    TmuxSession session;
};

}  // namespace

TEST(Startup, TitleScreen) {
    Startup startup("first\r\nsecond\r\nQA\r\n");
    PaneScreen screen = startup.session.waitForText(10, 5, " <Press any key to continue.> ");
    EXPECT_TRUE(screen.showsAt(7, 5, "Zemlor v2.4")) << screen.dump();
    Startup::expectAttribute(screen, 7, 5, "Zemlor v2.4", 0x0B);
    Startup::expectAttribute(screen, 10, 5, " <Press any key to continue.> ", 0x70);
    // Nothing else on the screen.
    for (int row = 0; row < 25; ++row) {
        if (row != 7 && row != 10) {
            EXPECT_EQ(screen.text(row), std::string(80, ' ')) << "row " << row;
        }
    }
}

TEST(Startup, ConfigurationErrorScreenWaitsForAKeyAndEndsWithStatusOne) {
    Startup startup("first\nsecond\nNO\\SUCH\\DIR\n");
    PaneScreen screen = startup.session.waitForText(7, 5, "Press any key to continue.");
    EXPECT_TRUE(screen.showsAt(4, 5, "ERROR, invalid path in ZEM.CFG.")) << screen.dump();
    EXPECT_TRUE(screen.showsAt(5, 5, "NO\\SUCH\\DIR")) << screen.dump();
    Startup::expectAttribute(screen, 4, 5, "ERROR, invalid path in ZEM.CFG.", 0x4F);
    Startup::expectAttribute(screen, 5, 5, "NO\\SUCH\\DIR", 0x4F);
    Startup::expectAttribute(screen, 7, 5, "Press any key to continue.", 0x0F);
    EXPECT_EQ(screen.rowWith("Zemlor v2.4"), -1) << "no title screen after the error";
    startup.session.sendKeys({"x"});
    EXPECT_EQ(startup.exitStatus(), 1);
}

TEST(Startup, TooSmallTerminalEndsWithTheVideoModeMessage) {
    SessionOptions options;
    options.rows = 24;
    Startup startup("first\r\nsecond\r\nQA\r\n", options);
    EXPECT_EQ(startup.exitStatus(), 1);
    // The message stands on the terminal's own screen, after the program
    // has given the terminal back.
    PaneScreen screen = startup.session.captureWithHistory();
    EXPECT_EQ(screen.rowWith("video must be in 80 column text mode"), 0) << screen.dump();
}

// Without a terminal to draw on, the program says in one line on standard
// error what is wrong, and ends with status 1 before drawing anything.
TEST(Startup, NoUsableTerminalIsSaidOnStandardError) {
    struct Case {
        const char* how;    // the shell words around the program
        const char* error;  // what standard error holds
    } cases[] = {
        {"echo | %s", "zemlor: standard input is not a terminal\n"},
        {"%s > out", "zemlor: standard output is not a terminal\n"},
        {"setsid -w %s", "zemlor: no controlling terminal\n"},
        {"env -u TERM %s", "zemlor: TERM is not set; set it to the terminal's type\n"},
        {"TERM=xyz %s", "zemlor: unknown terminal type \"xyz\"; set TERM\n"},
        {"TERM=dumb %s",
         "zemlor: the terminal type \"dumb\" cannot move the cursor; set TERM to a full-screen "
         "terminal\n"},
    };
    for (const Case& c : cases) {
        TempDirectory directory;
        directory.write("ZEM.CFG", "first\r\nsecond\r\n\r\n");
        std::string program = shellQuote(ZEMLOR) + " 2> err";
        std::string command(c.how);
        command.replace(command.find("%s"), 2, program);
        SessionOptions options;
        options.directory = directory.path();
        TmuxSession session(withExitStatus(command), options);
        EXPECT_EQ(waitForExitStatus(directory), 1) << c.how;
        EXPECT_EQ(directory.read("err"), c.error) << c.how;
        EXPECT_EQ(directory.read("out"), "") << c.how;
    }
}

// Both ways a terminal falls short of 80x25: the message on standard output
// stays as it is, and standard error says what is short and what tmux takes.
TEST(Startup, TooSmallTerminalSaysWhatIsShortOnStandardError) {
    struct Case {
        int cols;
        int rows;
        const char* shortOf;
        const char* tmuxHint;
    } cases[] = {
        {80, 24, "24 rows", "its status line takes a row"},
        {79, 25, "79 columns", "panes side by side share the window's width"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shortOf);
        TempDirectory directory;
        directory.write("ZEM.CFG", "first\r\nsecond\r\n\r\n");
        SessionOptions options;
        options.directory = directory.path();
        options.cols = c.cols;
        options.rows = c.rows;
        TmuxSession session(withExitStatus(shellQuote(ZEMLOR) + " 2> err"), options);
        EXPECT_EQ(waitForExitStatus(directory), 1);
        PaneScreen screen = session.captureWithHistory();
        EXPECT_EQ(screen.rowWith("video must be in 80 column text mode"), 0) << screen.dump();
        std::string error = directory.read("err");
        EXPECT_EQ(error.find(std::string("zemlor: the terminal has ") + c.shortOf +
                             "; Zemlor needs 80 columns and 25 rows (in tmux, " + c.tmuxHint),
                  std::size_t{0})
            << error;
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    }
}

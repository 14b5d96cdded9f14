// The terminal layer in a real pseudo-terminal, through the keyecho program,
// which shows the BIOS code of every key it reads (see its source).
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tmux_session.h"

namespace {

const std::string KEYECHO = ZEMLOR_KEYECHO;

// keyecho in a fresh directory; its exit status and the terminal's settings
// after it ends go to files there.
struct Keyecho {
    explicit Keyecho(SessionOptions options = {})
        : session((options.directory = directory.path(), startCommand()), options) {
        session.waitForText(1, 0, "keys: 0");
    }

    static std::string startCommand() {
        // The status file appears whole and last.
        return shellQuote(KEYECHO) +
               "; s=$?; stty -a > stty.txt; echo $s > status.new; mv status.new status";
    }

    // Waits until key number index (from 1) shows the code.
    void expectKey(int index, const std::string& hexCode) {
        char line[16];
        std::snprintf(line, sizeof line, "%3d %s", index, hexCode.c_str());
        session.waitForText(3 + (index - 1) % 20, 0, line);
        session.waitForText(1, 0, "keys: " + std::to_string(index) + " ");
    }

    // Waits for the program to end; returns its exit status.
    int exitStatus() {
        waitUntil([&] { return directory.exists("status"); }, "keyecho to end");
        return std::stoi(directory.read("status"));
    }

    // The pid of keyecho itself, the one child of the pane's shell.
    int programPid() {
        int shell = session.panePid();
        std::string path =
            "/proc/" + std::to_string(shell) + "/task/" + std::to_string(shell) + "/children";
        std::ifstream children(path);
        int pid = 0;
        children >> pid;
        return pid;
    }

    TempDirectory directory;
    TmuxSession session;
};

struct KeyCase {
    const char* what;
    std::vector<std::string> tmuxKeys;  // names for send-keys; empty: bytes
    std::string bytes;
    const char* code;
};

// Named keys go through tmux's own encoding (the same for every TERM);
// bytes are sent exactly, in the forms of other terminals.
const std::vector<KeyCase> KEY_CASES = {
    {"F1", {"F1"}, "", "3B00"},
    {"F10", {"F10"}, "", "4400"},
    {"Ctrl-Left", {"C-Left"}, "", "7300"},
    {"Ctrl-Right", {"C-Right"}, "", "7400"},
    {"Alt-R", {"M-r"}, "", "1300"},
    {"Esc", {"Escape"}, "", "011B"},
    {"Backspace", {"BSpace"}, "", "0E08"},
    {"Enter", {"Enter"}, "", "1C0D"},
    {"Space", {"Space"}, "", "3920"},
    {"y", {"y"}, "", "1579"},
    {"Home", {"Home"}, "", "4700"},
    {"End", {"End"}, "", "4F00"},
    {"Up", {"Up"}, "", "4800"},
    {"PgDn", {"NPage"}, "", "5100"},
    {"Ins", {"IC"}, "", "5200"},
    {"Del", {"DC"}, "", "5300"},
    {"F2", {"F2"}, "", "3C00"},
    {"Ctrl-C does not stop the program", {"C-c"}, "", "2E03"},
    {"Ctrl-Z does not suspend it", {"C-z"}, "", "2C1A"},
    {"Ctrl-Y is no delayed suspend", {"C-y"}, "", "1519"},
    {"Ctrl-Z as its byte", {}, "\x1A", "2C1A"},
    {"Ctrl-Y as its byte", {}, "\x19", "1519"},
    {"Ctrl-backslash does not quit it", {"C-\\"}, "", "2B1C"},
    {"Ctrl-F", {"C-f"}, "", "2106"},
    {"Ctrl-G", {"C-g"}, "", "2207"},
    {"Ctrl-N", {"C-n"}, "", "310E"},
    {"Ctrl-Y", {"C-y"}, "", "1519"},
    {"F7", {"F7"}, "", "4100"},
    {"F9", {"F9"}, "", "4300"},
    {"console F1", {}, "\x1B[[A", "3B00"},
    {"rxvt F1", {}, "\x1B[11~", "3B00"},
    {"rxvt Ctrl-Left", {}, "\x1BOd", "7300"},
    {"xterm Home", {}, "\x1BOH", "4700"},
    {"Backspace as Ctrl-H", {}, "\x08", "0E08"},
    {"e acute in UTF-8 as its code page 437 code", {}, "\xC3\xA9", "0082"},
    {"Alt-M as ESC m", {}, "\x1Bm", "3200"},
    {"a lone Esc before a sequence", {}, "\x1B", "011B"},
    {"the sequence after it", {"F1"}, "", "3B00"},
};

class KeyDecodingUnderTerm : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(KeyDecodingUnderTerm, KeysArriveAsTheirBiosCodes) {
    SessionOptions options;
    options.term = GetParam();
    Keyecho keyecho(options);
    int index = 0;
    for (const KeyCase& key : KEY_CASES) {
        SCOPED_TRACE(key.what);
        if (!key.tmuxKeys.empty()) {
            keyecho.session.sendKeys(key.tmuxKeys);
        } else {
            keyecho.session.sendBytes(key.bytes);
        }
        // Each key is awaited before the next is sent, so a lone Esc is
        // never taken for the start of the next key.
        keyecho.expectKey(++index, key.code);
    }
    // No key was lost or made up on the way: the next one has the next number.
    keyecho.session.sendKeys({"z"});
    keyecho.expectKey(++index, "2C7A");
}

INSTANTIATE_TEST_SUITE_P(Terms, KeyDecodingUnderTerm,
                         ::testing::Values("xterm-256color", "tmux-256color", "screen-256color",
                                           "xterm"),
                         [](const ::testing::TestParamInfo<const char*>& test) {
                             std::string name = test.param;
                             for (char& c : name) {
                                 if (c == '-')
                                     c = '_';
                             }
                             return name;
                         });

namespace {

// Checks the attribute of each character of a sample; a blank shows only
// its background, so only that is compared.
void expectSample(const PaneScreen& screen, int col, const std::string& text, int attribute) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        int shown = screen.pcAttribute(24, col + static_cast<int>(i));
        if (text[i] == ' ') {
            EXPECT_EQ(shown >> 4, attribute >> 4) << "background at column " << col + i;
        } else {
            EXPECT_EQ(shown, attribute) << "attribute at column " << col + i;
        }
    }
}

void expectColourSamples(const PaneScreen& screen) {
    expectSample(screen, 0, "cyan", 0x0B);
    expectSample(screen, 5, "grey", 0x70);
    expectSample(screen, 10, "blue", 0x1F);
    expectSample(screen, 15, "red", 0x4E);
}

}  // namespace

TEST(TerminalScreen, ColoursAndGlyphsWithSixteenColoursAndUtf8) {
    Keyecho keyecho;
    PaneScreen screen = keyecho.session.capture();
    expectColourSamples(screen);
    EXPECT_EQ(screen.text(24, 20, 9), "╔═╗┌─┐│║█");
    EXPECT_EQ(screen.pcAttribute(24, 20), 0x0E);
    EXPECT_TRUE(screen.rows[24][30].blink);
    EXPECT_EQ(screen.rows[24][30].fg, 15);  // bright colours as colours 8-15
}

TEST(TerminalScreen, EightColoursShowBrightAsBoldAndAsciiLocaleUsesLineDrawing) {
    SessionOptions options;
    options.term = "xterm";
    options.locale = "C";
    Keyecho keyecho(options);
    PaneScreen screen = keyecho.session.capture();
    expectColourSamples(screen);
    EXPECT_TRUE(screen.rows[24][0].bold);
    // Double lines fold to the single lines of the line-drawing set. The
    // xterm entry has no block in that set: curses puts '#' instead.
    EXPECT_EQ(screen.text(24, 20, 9), "┌─┐┌─┐││#");
}

TEST(TerminalScreen, NoColoursShowHighlightsInReverse) {
    SessionOptions options;
    options.term = "vt220";
    Keyecho keyecho(options);
    PaneScreen screen = keyecho.session.capture();
    EXPECT_FALSE(screen.rows[24][0].reverse);  // cyan on black
    EXPECT_TRUE(screen.rows[24][5].reverse);   // black on grey
    EXPECT_TRUE(screen.rows[24][10].reverse);  // white on blue
    EXPECT_TRUE(screen.rows[24][10].bold);
}

TEST(TerminalScreen, CursorHiddenOffTheScreenAndShapedForInsert) {
    Keyecho keyecho;
    TmuxSession& session = keyecho.session;
    EXPECT_EQ(session.paneFormat("#{cursor_flag}"), "0");
    session.pipeOutput(keyecho.directory.path() / "output.log");
    auto sent = [&](const std::string& bytes) {
        return keyecho.directory.read("output.log").find(bytes) != std::string::npos;
    };

    session.sendKeys({"i"});
    keyecho.expectKey(1, "1769");
    waitUntil(
        [&] { return session.paneFormat("#{cursor_flag} #{cursor_x} #{cursor_y}") == "1 20 1"; },
        "the cursor at row 1, column 20");
    waitUntil([&] { return sent("\x1B[2 q"); }, "the block cursor shape");

    session.sendKeys({"n"});
    keyecho.expectKey(2, "316E");
    waitUntil([&] { return sent("\x1B[4 q"); }, "the underline cursor shape");

    session.sendKeys({"h"});
    keyecho.expectKey(3, "2368");
    waitUntil([&] { return session.paneFormat("#{cursor_flag}") == "0"; }, "a hidden cursor");
}

TEST(TerminalSuspend, TheShellGetsAnOrdinaryTerminalAndTheScreenComesBackWhole) {
    Keyecho keyecho;
    TmuxSession& session = keyecho.session;
    session.sendKeys({"x"});
    keyecho.expectKey(1, "2D78");
    PaneScreen before = session.capture();

    session.sendKeys({"S"});
    session.waitFor([](const PaneScreen& s) { return s.rowWith("suspended: type a line") >= 0; },
                    "the shell's screen");
    // The line is read with the terminal's own editing: the typing mistake
    // is rubbed out before the program sees the line.
    session.sendKeys({"o", "k", "x", "BSpace", "Enter"});
    session.waitFor([&](const PaneScreen& s) { return s.rowWith("keyecho:") == 0; },
                    "the program's screen again");
    keyecho.expectKey(2, "1F53");
    session.waitForText(2, 0, "line: ok ");
    session.sendKeys({"y"});
    keyecho.expectKey(3, "1579");
    PaneScreen after = session.capture();
    for (int row = 0; row < 25; ++row) {
        if (row == 1 || row == 2 || row == 4 || row == 5) {
            continue;  // the count, the line and the keys typed since
        }
        EXPECT_EQ(after.text(row), before.text(row)) << "row " << row;
        for (int col = 0; col < 80; ++col) {
            if (after.rows[row][col].glyph != " ") {
                EXPECT_EQ(after.pcAttribute(row, col), before.pcAttribute(row, col))
                    << "row " << row << ", column " << col;
            }
        }
    }
}

TEST(TerminalResize, TooSmallShowsANoticeKeepsTheKeysAndRedrawsWhenLargeAgain) {
    Keyecho keyecho;
    TmuxSession& session = keyecho.session;
    session.resize(80, 24);
    session.waitForText(0, 0, "Please enlarge the terminal to 80x25");
    session.sendKeys({"a"});
    session.resize(80, 25);
    // Everything comes back, and the key typed meanwhile was kept.
    session.waitForText(0, 0, "keyecho: the BIOS code of every key");
    keyecho.expectKey(1, "1E61");
    PaneScreen screen = session.capture();
    EXPECT_EQ(screen.text(24, 0, 4), "cyan");
    EXPECT_EQ(screen.pcAttribute(24, 0), 0x0B);
    // The resizes made no keys of their own.
    session.sendKeys({"b"});
    keyecho.expectKey(2, "3062");
}

TEST(TerminalResize, ALargerTerminalShowsTheScreenTopLeftAndBlanksBeyond) {
    Keyecho keyecho;
    TmuxSession& session = keyecho.session;
    session.sendKeys({"x"});
    keyecho.expectKey(1, "2D78");
    session.resize(100, 30);
    PaneScreen screen = session.waitFor(
        [](const PaneScreen& s) { return s.rows.size() == 30 && s.showsAt(24, 0, "cyan"); },
        "the screen in a 100x30 window");
    EXPECT_TRUE(screen.showsAt(3, 0, "  1 2D78"));
    for (int row = 0; row < 30; ++row) {
        EXPECT_EQ(screen.text(row, 80), std::string(20, ' ')) << "row " << row;
    }
    for (int row = 25; row < 30; ++row) {
        EXPECT_EQ(screen.text(row, 0, 80), std::string(80, ' ')) << "row " << row;
    }
}

namespace {

// The terminal is back in its ordinary modes: lines are edited and echoed,
// and Ctrl-C interrupts again.
void expectSaneTerminal(const std::string& sttySettings) {
    std::set<std::string> flags;
    std::istringstream words(sttySettings);
    for (std::string word; words >> word;) {
        flags.insert(word);
    }
    for (const char* flag : {"icanon", "echo", "isig", "icrnl", "opost"}) {
        EXPECT_EQ(flags.count(flag), 1u) << flag << " is off:\n" << sttySettings;
    }
}

}  // namespace

TEST(TerminalEnding, EndProgramRestoresTheTerminalThenPrints) {
    Keyecho keyecho;
    keyecho.session.sendBytes("\x18");  // Ctrl-X: endProgram(0, "keyecho done")
    EXPECT_EQ(keyecho.exitStatus(), 0);
    expectSaneTerminal(keyecho.directory.read("stty.txt"));
    // The message is on the terminal's own screen, the program's screen gone.
    PaneScreen screen = keyecho.session.captureWithHistory();
    EXPECT_EQ(screen.rowWith("keyecho done"), 0) << screen.dump();
    EXPECT_EQ(screen.rowWith("keyecho:"), -1) << screen.dump();
}

TEST(TerminalEnding, ACrashGivesTheTerminalBack) {
    Keyecho keyecho;
    keyecho.session.sendBytes("\x1D");  // Ctrl-]: SIGSEGV
    EXPECT_EQ(keyecho.exitStatus(), 128 + SIGSEGV);
    expectSaneTerminal(keyecho.directory.read("stty.txt"));
    PaneScreen screen = keyecho.session.captureWithHistory();
    EXPECT_EQ(screen.rowWith("keyecho:"), -1) << "the program's screen is still showing:\n"
                                              << screen.dump();
}

class TerminalEndingOnSignal : public ::testing::TestWithParam<int> {};

TEST_P(TerminalEndingOnSignal, RunsTheHangupHandlerAndEndsWithStatusOne) {
    Keyecho keyecho;
    int pid = keyecho.programPid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(kill(pid, GetParam()), 0);
    EXPECT_EQ(keyecho.exitStatus(), 1);
    EXPECT_EQ(keyecho.directory.read("hangup.txt"), "hangup handler ran\n");
    expectSaneTerminal(keyecho.directory.read("stty.txt"));
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminalEndingOnSignal, ::testing::Values(SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& test) {
                             return std::string(test.param == SIGTERM ? "SIGTERM" : "SIGHUP");
                         });

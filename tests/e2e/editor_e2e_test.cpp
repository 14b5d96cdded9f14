// The script editor in a real pseudo-terminal: a script of 45 lines opened
// from the start menu, moved through with the arrows and the page keys, a
// block marked, copied and saved, a line deleted and restored, the key help
// and the shell, each checked cell by cell as the user sees them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "tmux_session.h"

namespace {

const std::string ZEMLOR = ZEMLOR_BINARY;

constexpr int SCRIPT_LINES = 45;
constexpr int FIRST_TEXT_ROW = 2;
constexpr int PAGE_ROWS = 22;

constexpr int ATTR_CURRENT = 47;  // bright white on green
constexpr int ATTR_TEXT = 11;     // light cyan on black
constexpr int ATTR_BLOCK = 112;   // black on light grey

// Line n (from 1) of the script as the editor shows it.
std::string shownLine(int n) {
    char text[64];
    std::snprintf(text, sizeof text, "Display \"line %02d of the script\"", n);
    return text;
}

// A blank the capture left out (see Editor::rowAttributeMismatch).
bool unreported(const PaneCell& cell) {
    return cell.glyph == " " && cell.fg < 0 && cell.bg < 0;
}

// The script's lines as numbers of the original lines, in their order.
std::vector<int> originalOrder() {
    std::vector<int> lines;
    for (int n = 1; n <= SCRIPT_LINES; ++n) {
        lines.push_back(n);
    }
    return lines;
}

// What the editor should show: the lines, the first on the page, the
// current line and the block (indices from 0; an empty block is -1, -1).
struct Page {
    std::vector<int> lines;
    int top = 0;
    int cursor = 0;
    int blockFirst = -1;
    int blockLast = -1;
};

// The shell of F10 as the environment names it: /bin/sh, so that F10 is
// predictable.
constexpr const char* SHELL_SH = "-u COMSPEC SHELL=/bin/sh";

// The program in a fresh directory, with a script of 45 lines in the script
// folder, opened from the start menu (E, then Enter on the only file). The
// shell is the one the variables name (arguments of env).
struct Editor {
    explicit Editor(SessionOptions options = {}, const std::string& shellVariables = SHELL_SH)
        : session((prepare(directory), options.directory = directory.path(),
                   startCommand(shellVariables)),
                  options) {
        passTitleScreen(session);
        openFirstScript(session, "LONG.Q-A");
    }

    static void prepare(const TempDirectory& directory) {
        std::filesystem::create_directories(directory.path() / "QA");
        directory.write("ZEM.CFG", "first\r\nsecond\r\nQA\r\n");
        std::string script;
        for (int n = 1; n <= SCRIPT_LINES; ++n) {
            script += shownLine(n) + "\r\n";
        }
        directory.write("QA/LONG.Q-A", script);
    }
    static std::string startCommand(const std::string& shellVariables) {
        return withExitStatus("env " + shellVariables + " " + shellQuote(ZEMLOR));
    }

    // Waits until the text area shows the page in its colours. Keys sent
    // before may still be on their way while the text already matches (the
    // Up keys back to the top row of a page change only colours), so the
    // colours are part of what is waited for.
    PaneScreen expectPage(const Page& page) {
        std::string mismatch;
        try {
            return session.waitFor(
                [&](const PaneScreen& s) {
                    mismatch = pageMismatch(s, page);
                    return mismatch.empty();
                },
                "the page from line " + std::to_string(page.top) + " with the cursor on line " +
                    std::to_string(page.cursor));
        } catch (const ScreenTimeout& timeout) {
            throw ScreenTimeout(mismatch + "\n" + timeout.what());
        }
    }

    static std::string rowText(const Page& page, int line) {
        std::string text;
        if (line < static_cast<int>(page.lines.size())) {
            text = shownLine(page.lines[static_cast<std::size_t>(line)]);
        }
        return text + std::string(80 - text.size(), ' ');
    }
    static int rowAttribute(const Page& page, int line) {
        if (line == page.cursor) {
            return ATTR_CURRENT;
        }
        if (line >= static_cast<int>(page.lines.size())) {
            return 0x07;  // beyond the end: black
        }
        bool inBlock = line >= page.blockFirst && line <= page.blockLast;
        return inBlock ? ATTR_BLOCK : ATTR_TEXT;
    }
    // The first difference between the text area and the page; empty when
    // there is none.
    static std::string pageMismatch(const PaneScreen& screen, const Page& page) {
        for (int row = FIRST_TEXT_ROW; row < FIRST_TEXT_ROW + PAGE_ROWS; ++row) {
            int line = page.top + row - FIRST_TEXT_ROW;
            if (screen.text(row) != rowText(page, line)) {
                return "row " + std::to_string(row) + " does not show line " + std::to_string(line);
            }
            std::string colours = rowAttributeMismatch(screen, row, rowAttribute(page, line));
            if (!colours.empty()) {
                return colours;
            }
        }
        return "";
    }
    // A whole row in one attribute: the characters in it, the blanks in
    // its background (a blank shows nothing of its foreground). The capture
    // leaves out the blanks that a clear-to-end-of-line made at the end of
    // some rows; they come back as cells in the terminal's default colours,
    // which the program never uses, and cannot be checked.
    static std::string rowAttributeMismatch(const PaneScreen& screen, int row, int attribute) {
        for (int col = 0; col < 80; ++col) {
            const PaneCell& cell =
                screen.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
            bool blank = cell.glyph == " ";
            if (unreported(cell)) {
                continue;
            }
            int shown = screen.pcAttribute(row, col);
            if (blank ? shown >> 4 != attribute >> 4 : shown != attribute) {
                return "row " + std::to_string(row) + ", column " + std::to_string(col) +
                       " shows attribute " + std::to_string(shown) + ", not " +
                       std::to_string(attribute);
            }
        }
        return "";
    }

    TempDirectory directory;
    TmuxSession session;
};

// Every cell as before, the colours included (of a blank its background).
void expectSameScreen(const PaneScreen& before, const PaneScreen& after) {
    ASSERT_EQ(after.rows.size(), before.rows.size());
    for (int row = 0; row < static_cast<int>(before.rows.size()); ++row) {
        EXPECT_EQ(after.text(row), before.text(row)) << "row " << row;
        for (int col = 0; col < 80; ++col) {
            const PaneCell& was = before.rows[static_cast<std::size_t>(row)][col];
            const PaneCell& is = after.rows[static_cast<std::size_t>(row)][col];
            if (unreported(was) || unreported(is)) {
                continue;
            }
            int mask = is.glyph == " " ? 0xF0 : 0xFF;
            EXPECT_EQ(after.pcAttribute(row, col) & mask, before.pcAttribute(row, col) & mask)
                << "row " << row << ", column " << col;
        }
    }
}

// The test name of a TERM ("xterm-256color" gives xterm_256color).
std::string termName(const ::testing::TestParamInfo<const char*>& test) {
    return testNameOf(test.param);
}

class EditorNavigation : public ::testing::TestWithParam<const char*> {};

}  // namespace

// The arrows move the green bar inside the page and scroll by one row at its
// edges; the page keys move by pages. Under a terminal that erases with the
// background colour and one that does not, and with the scroll at the edge
// reaching the terminal as a scroll, not as a new page.
TEST_P(EditorNavigation, ArrowsAndPageKeysShowTheRightLinesInTheirColours) {
    SessionOptions options;
    options.term = GetParam();
    Editor editor(options);
    TmuxSession& session = editor.session;
    Page page{originalOrder(), SCRIPT_LINES - 21, SCRIPT_LINES};
    PaneScreen opened = editor.expectPage(page);  // a loaded script opens on its end line
    EXPECT_EQ(opened.text(23), std::string(80, ' '));

    session.sendKeys({"Home"});
    page.top = page.cursor = 0;
    editor.expectPage(page);

    for (int step = 0; step < 21; ++step) {
        session.sendKeys({"Down"});
    }
    page.cursor = 21;  // the bottom row of the page
    editor.expectPage(page);

    session.pipeOutput(editor.directory.path() / "output.log");
    session.sendKeys({"Down"});
    page.top = 1;
    page.cursor = 22;
    editor.expectPage(page);
    // A scroll region, one index, and the two rows that changed: far less
    // than the 22 rows of a new page (over 700 bytes of text alone).
    std::string sent;
    waitUntil(
        [&] {
            sent = editor.directory.read("output.log");
            return sent.find("\x1B[1;25r") != std::string::npos;  // the region ends
        },
        "a scroll region in the terminal's input");
    EXPECT_NE(sent.find("\x1B[3;"), std::string::npos) << "the region starts on row 2";
    EXPECT_LT(sent.size(), 400u);

    session.sendKeys({"Down", "Down"});
    page.top = 3;
    page.cursor = 24;
    editor.expectPage(page);

    for (int step = 0; step < 21; ++step) {
        session.sendKeys({"Up"});
    }
    page.cursor = 3;  // the top row of the page
    editor.expectPage(page);
    session.sendKeys({"Up", "Up"});
    page.top = page.cursor = 1;
    editor.expectPage(page);

    // PgDn from line 1: two pages are not ahead, so the page ends on the
    // end line; PgUp goes back 22 lines.
    session.sendKeys({"NPage"});
    page.top = page.cursor = SCRIPT_LINES - 21;
    editor.expectPage(page);
    session.sendKeys({"PPage"});
    page.top = page.cursor = SCRIPT_LINES - 21 - 22;
    editor.expectPage(page);
    session.sendKeys({"End"});
    page.top = SCRIPT_LINES - 21;
    page.cursor = SCRIPT_LINES;
    PaneScreen atEnd = editor.expectPage(page);
    EXPECT_TRUE(atEnd.showsAt(24, 0, "F1=Help  F2=Simulate  <ESC> to exit")) << atEnd.dump();
}

INSTANTIATE_TEST_SUITE_P(Terms, EditorNavigation,
                         ::testing::Values("xterm-256color", "screen-256color"), termName);

// F3 and F4 mark lines 3 to 5 (black on light grey), Alt-C copies them before
// line 9, Del takes line 9 away again and Alt-R puts it back; the saved
// script holds the copy.
TEST(EditorBlocks, MarkCopyDeleteRestoreAndSave) {
    Editor editor;
    TmuxSession& session = editor.session;
    session.sendKeys({"Home", "Down", "Down", "F3", "Down", "Down", "F4"});
    Page page{originalOrder(), 0, 4, 2, 4};
    PaneScreen marked = editor.expectPage(page);
    EXPECT_EQ(marked.rows[4][0].fg, 0) << "black";       // line 3, in the block
    EXPECT_EQ(marked.rows[4][0].bg, 7) << "light grey";  // (terminal colour numbers)

    session.sendKeys({"Down", "Down", "Down", "Down", "M-c"});
    page.lines = {1, 2, 3, 4, 5, 6, 7, 8, 3, 4, 5};
    for (int n = 9; n <= SCRIPT_LINES; ++n) {
        page.lines.push_back(n);
    }
    page.blockFirst = 8;  // the marks move to the copy
    page.blockLast = 10;
    page.cursor = 11;  // the line that was current, after the copy
    editor.expectPage(page);

    session.sendKeys({"DC"});
    Page deleted = page;
    deleted.lines.erase(deleted.lines.begin() + 11);
    editor.expectPage(deleted);

    session.sendKeys({"M-r"});
    editor.expectPage(page);

    session.sendKeys({"Escape"});
    session.waitForText(16, 25, "\u2502 Save file? Y/N, ESC to return \u2502");
    session.sendKeys({"y"});
    session.waitForText(11, 26, "<N> to create a new file");
    std::string expected;
    for (int n : page.lines) {
        expected += shownLine(n) + "\r\n";
    }
    EXPECT_EQ(editor.directory.read("QA/LONG.Q-A"), expected);
}

// F1 covers the page with the key help until a key; F10 runs the shell on a
// blank screen until exit. Each time the editor's screen comes back whole,
// the status row and the cursor on the menu bar included.
TEST(EditorHelpAndShell, BothGiveTheScreenBackCellForCell) {
    Editor editor;
    TmuxSession& session = editor.session;
    session.sendKeys({"Home", "Down", "Down", "F3", "Down", "F4", "Down"});
    PaneScreen before = editor.expectPage(Page{originalOrder(), 0, 4, 2, 3});
    std::string cursor = session.paneFormat("#{cursor_x} #{cursor_y} #{cursor_flag}");

    session.sendKeys({"F1"});
    PaneScreen help = session.waitForText(5, 30,
                                          "\u250c\u2500\u2500\u2500\u2500\u2500\u2500"
                                          "\u2500\u2500\u2500\u2500BLOCK FUNCTION KEYS");
    EXPECT_TRUE(help.showsAt(11, 10, "\u250c\u2500\u2500SCREEN MOVEMENT KEYS\u2500\u2510"))
        << help.dump();
    EXPECT_TRUE(help.showsAt(20, 30, "\u2502 Arrow UP or DN -- Select current line \u2502"))
        << help.dump();
    EXPECT_EQ(help.pcAttribute(13, 17), 79);   // "PgUp, PgDn" in white on red
    EXPECT_EQ(help.pcAttribute(17, 38), 113);  // "Ins -- ..." in blue on grey
    session.sendKeys({"x"});
    PaneScreen afterHelp = editor.expectPage(Page{originalOrder(), 0, 4, 2, 3});
    expectSameScreen(before, afterHelp);

    session.sendKeys({"F10"});
    PaneScreen shell = session.waitFor(
        [](const PaneScreen& s) { return s.rowWith("[Type EXIT to return to ZEM]") >= 0; },
        "the shell's prompt");
    EXPECT_EQ(shell.rowWith("F1=Help"), -1) << "the shell starts on a blank screen\n"
                                            << shell.dump();
    session.sendKeys({"e", "x", "i", "t", "Enter"});
    PaneScreen afterShell = editor.expectPage(Page{originalOrder(), 0, 4, 2, 3});
    expectSameScreen(before, afterShell);
    EXPECT_EQ(session.paneFormat("#{cursor_x} #{cursor_y} #{cursor_flag}"), cursor);

    // The editor goes on as before: the next Down moves the bar.
    session.sendKeys({"Down"});
    editor.expectPage(Page{originalOrder(), 0, 5, 2, 3});
}

// A shell that leaves the terminal drawing letters as lines (as printing a
// binary file does) and in insert mode gives the editor's screen back whole.
TEST(EditorHelpAndShell, TheScreenComesBackWholeAfterAShellLeftOtherCharacterSets) {
    Editor editor;
    TmuxSession& session = editor.session;
    PaneScreen before = editor.expectPage(Page{originalOrder(), SCRIPT_LINES - 21, SCRIPT_LINES});
    session.sendKeys({"F10"});
    session.waitFor(
        [](const PaneScreen& s) { return s.rowWith("[Type EXIT to return to ZEM]") >= 0; },
        "the shell's prompt");
    session.sendBytes("printf '\\033(0\\033)0\\016\\033[4h'\r");
    session.sendBytes("exit\r");
    PaneScreen after = editor.expectPage(Page{originalOrder(), SCRIPT_LINES - 21, SCRIPT_LINES});
    expectSameScreen(before, after);
    EXPECT_TRUE(after.showsAt(0, 2, "Zemlor ver2.4")) << after.dump();
}

// A shell that cannot start is told on row 24 over the editor's screen,
// which stays as it was; the key puts row 24 back. One is on no path, the
// other a file that exec refuses after the terminal was handed over to it.
TEST(EditorHelpAndShell, AShellThatCannotStartIsToldOverTheEditorsScreen) {
    struct Case {
        const char* comspec;  // relative to the program's directory, so that row 24 holds it
        const char* told;
    } cases[] = {
        {"./no/such/shell", "The shell ./no/such/shell could not be started: no such file."},
        {"./notashell", "The shell ./notashell could not be started: Exec format error."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comspec);
        Editor editor({}, std::string("-u SHELL COMSPEC=") + c.comspec);
        editor.directory.write("notashell", "\x01\x02 no program at all");
        std::filesystem::permissions(editor.directory.path() / "notashell",
                                     std::filesystem::perms(0755));
        TmuxSession& session = editor.session;
        const Page opened{originalOrder(), SCRIPT_LINES - 21, SCRIPT_LINES};
        PaneScreen before = editor.expectPage(opened);

        session.sendKeys({"F10"});
        PaneScreen told = session.waitForText(24, 0, std::string(c.told) + " Press any key.");
        for (int row = 0; row < 24; ++row) {
            EXPECT_EQ(told.text(row), before.text(row)) << "row " << row;
        }
        EXPECT_EQ(Editor::rowAttributeMismatch(told, 23, ATTR_CURRENT), "") << told.dump();
        EXPECT_EQ(Editor::rowAttributeMismatch(told, 22, ATTR_TEXT), "") << told.dump();

        session.sendKeys({"x"});
        PaneScreen after = session.waitFor(
            [&](const PaneScreen& s) { return s.text(24) == before.text(24); }, "row 24 back");
        expectSameScreen(before, after);
        session.sendKeys({"Up"});
        editor.expectPage(Page{originalOrder(), SCRIPT_LINES - 21, SCRIPT_LINES - 1});
    }
}

namespace {

class EditorUndo : public ::testing::TestWithParam<const char*> {};

}  // namespace

// A block moved and a line deleted, then Ctrl-Z and Ctrl-Y as the user types
// them: each takes back or makes again one change, with the marks and the
// page as they stood; the script saved is the one redone.
TEST_P(EditorUndo, CtrlZAndCtrlYTakeBackAndRedoAMoveAndADel) {
    SessionOptions options;
    options.term = GetParam();
    Editor editor(options);
    TmuxSession& session = editor.session;
    session.sendKeys({"Home", "Down", "Down", "F3", "Down", "F4"});
    Page loaded{originalOrder(), 0, 3, 2, 3};
    editor.expectPage(loaded);
    for (int step = 0; step < 6; ++step) {
        session.sendKeys({"Down"});
    }
    loaded.cursor = 9;
    editor.expectPage(loaded);

    session.sendKeys({"M-m"});  // lines 3 and 4 go before line 10
    Page moved{{1, 2, 5, 6, 7, 8, 9, 3, 4}, 0, 9, 7, 8};
    for (int n = 10; n <= SCRIPT_LINES; ++n) {
        moved.lines.push_back(n);
    }
    editor.expectPage(moved);
    session.sendKeys({"DC"});
    Page deleted = moved;
    deleted.lines.erase(deleted.lines.begin() + 9);
    editor.expectPage(deleted);

    session.sendKeys({"C-z"});
    editor.expectPage(moved);
    session.sendKeys({"Home", "C-z"});  // from anywhere: the page of the change
    editor.expectPage(loaded);
    session.sendKeys({"C-z"});  // nothing more to undo
    session.sendKeys({"C-y"});
    editor.expectPage(moved);
    session.sendKeys({"End", "C-y"});
    editor.expectPage(deleted);

    session.sendKeys({"Escape"});
    session.waitForText(16, 25, "\u2502 Save file? Y/N, ESC to return \u2502");
    session.sendKeys({"y"});
    session.waitForText(11, 26, "<N> to create a new file");
    std::string expected;
    for (int n : deleted.lines) {
        expected += shownLine(n) + "\r\n";
    }
    EXPECT_EQ(editor.directory.read("QA/LONG.Q-A"), expected);
}

INSTANTIATE_TEST_SUITE_P(Terms, EditorUndo,
                         ::testing::Values("xterm-256color", "tmux-256color", "screen-256color",
                                           "xterm"),
                         termName);

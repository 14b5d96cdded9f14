/*
 * Drives a private tmux server through its command-line client and turns what a pane shows into
 * cells that tests can compare. Each session operation builds an argument list, goes through one
 * member that adds the session's socket, and ends in a spawned child whose output is collected.
 * Captured text carries escape sequences, which a small parser folds into a running look copied
 * into each cell. The waiting functions repeat a capture or a condition until it holds or a
 * deadline passes. The session must be constructed before anything else here can reach its pane,
 * and the helpers at the end build on those waits.
 */
#include "tmux_session.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

extern char** environ;

namespace {

// Runs a program with arguments and returns its status and what it wrote
// on standard output and standard error.
struct ToolResult {
    // Stays -1 unless the child exits by itself, so a child ended by a signal also counts as a
    // failure.
    int status = -1;
    std::string output;
};

// Both output streams share one pipe, so error text lands in the output and can be quoted in an
// exception. A nonzero exit is returned, not thrown; only a failed pipe or spawn throws.
ToolResult runTool(const std::vector<std::string>& arguments) {
    int pipeFds[2];
    // Close-on-exec keeps the original pipe ends out of the child. The copies made by dup2 lack
    // the flag, so they survive as its standard output and error.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    // These pointers borrow the strings in arguments, which must stay unchanged until the spawn
    // returns.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    // The tests may run inside a tmux of their own: the tool must not take
    // that one for its server.
    std::vector<char*> envp;
    // The comparison includes the equals sign, so only TMUX itself is dropped; TMUX_PANE, for
    // instance, still passes through.
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (std::strncmp(*variable, "TMUX=", 5) != 0) {
            envp.push_back(*variable);
        }
    }
    envp.push_back(nullptr);

    pid_t child = -1;
    // The spawn call returns its error number instead of setting errno, which is why strerror
    // below is given this value.
    int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed before reading, or the loop would wait for an end of
    // file that cannot come.
    close(pipeFds[1]);
    ToolResult result;
    if (failed == 0) {
        char buffer[4096];
        ssize_t count;
        // The pipe is emptied before waitpid: a child with more output than the pipe holds would
        // block on writing while the parent waited for its exit.
        while ((count = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
            result.output.append(buffer, static_cast<std::size_t>(count));
        }
        int status = 0;
        waitpid(child, &status, 0);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    close(pipeFds[0]);
    if (failed != 0) {
        throw std::runtime_error("cannot run " + arguments[0] + ": " + std::strerror(failed));
    }
    return result;
}

// The process id separates test programs running at once, the counter the sessions within one:
// process 4242 gets zemlor-e2e-4242-0, then zemlor-e2e-4242-1.
std::string uniqueSocketName() {
    static std::atomic<int> counter{0};
    return "zemlor-e2e-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
}

// Applies one SGR sequence's parameters to the current cell look.
void applySgr(const std::vector<int>& params, PaneCell& look) {
    // Parameters act from left to right on the look left by earlier sequences. For 1;38;5;196 the
    // look turns bold, then its foreground becomes 196.
    for (std::size_t i = 0; i < params.size(); ++i) {
        int p = params[i];
        if (p == 0) {
            look = PaneCell{};
        } else if (p == 1) {
            look.bold = true;
        } else if (p == 5) {
            look.blink = true;
        } else if (p == 7) {
            look.reverse = true;
        } else if (p == 22) {
            look.bold = false;
        } else if (p == 25) {
            look.blink = false;
        } else if (p == 27) {
            look.reverse = false;
        } else if (p >= 30 && p <= 37) {
            look.fg = p - 30;
        } else if (p >= 40 && p <= 47) {
            look.bg = p - 40;
        } else if (p >= 90 && p <= 97) {
            look.fg = p - 90 + 8;
        } else if (p >= 100 && p <= 107) {
            look.bg = p - 100 + 8;
        } else if (p == 39) {
            look.fg = -1;
        } else if (p == 49) {
            look.bg = -1;
        } else if ((p == 38 || p == 48) && i + 2 < params.size() && params[i + 1] == 5) {
            (p == 38 ? look.fg : look.bg) = params[i + 2];
            // Steps over the 5 and the colour number. Otherwise 38;5;7 would go on to switch on
            // blink and reverse.
            i += 2;
        } else if ((p == 38 || p == 48) && i + 1 < params.size() && params[i + 1] == 2) {
            i += 4;  // a direct colour: not one the presenter uses
        }
    }
}

// An empty parameter counts as 0, so the short reset ESC [ m gives {0}, and "1;;31" gives {1, 0,
// 31}.
std::vector<int> parseParams(const std::string& text) {
    std::vector<int> params;
    int value = 0;
    bool any = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            any = true;
        } else if (c == ';' || c == ':') {
            params.push_back(any ? value : 0);
            value = 0;
            any = false;
        }
    }
    params.push_back(any ? value : 0);
    return params;
}

// The line-drawing characters as tmux writes them between SO and SI.
std::string lineDrawing(char c) {
    // Letters and glyphs pair up by position, so both lists must keep the same order and length: q
    // is at index 5, which is the horizontal line. A character not listed stands for itself.
    constexpr std::string_view letters = "jklmnqtuvwx0ah`f~";
    static const char* const glyphs[] = {"┘", "┐", "┌", "└", "┼", "─", "├", "┤", "┴",
                                         "┬", "│", "█", "▒", "░", "◆", "°", "·"};
    std::size_t place = letters.find(c);
    return place == std::string_view::npos ? std::string(1, c) : glyphs[place];
}

// Turns the output of capture-pane -p -e into cells. The look carries on
// from one line to the next, as tmux writes it.
PaneScreen parseCapture(const std::string& text, int cols) {
    PaneScreen screen;
    PaneCell look;
    bool lineSet = false;  // between SO and SI
    std::vector<PaneCell> row;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == 0x0E || c == 0x0F) {
            lineSet = c == 0x0E;
            ++i;
        } else if (c == '\n') {
            // Pads a short row with default cells, so that a column inside the pane can be indexed
            // even where tmux wrote nothing. A row is stored only when its newline arrives.
            row.resize(static_cast<std::size_t>(cols));
            screen.rows.push_back(row);
            row.clear();
            ++i;
        } else if (c == 0x1B && i + 1 < text.size() && text[i + 1] == '[') {
            // Looks for the sequence's final byte, in the range 0x40 to 0x7E. In ESC [ 1;31m that
            // is the m, and "1;31" goes to the parser; sequences with another final byte are
            // consumed without effect.
            std::size_t end = i + 2;
            while (end < text.size() && (text[end] < 0x40 || text[end] > 0x7E)) {
                ++end;
            }
            if (end < text.size() && text[end] == 'm') {
                applySgr(parseParams(text.substr(i + 2, end - i - 2)), look);
            }
            i = end + 1;
        } else if (c == 0x1B) {
            i += 2;  // a character set switch or the like
        } else {
            // The first byte of a UTF-8 character tells its length: 0xE2, which starts the
            // box-drawing characters, means three bytes. All of them go into one cell.
            std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            PaneCell cell = look;
            cell.glyph = lineSet && length == 1 ? lineDrawing(text[i]) : text.substr(i, length);
            row.push_back(cell);
            i += length;
        }
    }
    return screen;
}

// Terminal colours have red in bit 0 and blue in bit 2, PC colours the reverse. Swapping the two
// bits converts: terminal red 1 becomes 4, yellow 3 becomes 6.
constexpr int CURSES_TO_PC[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

// ---- PaneScreen ---------------------------------------------------------

std::string PaneScreen::text(int row, int col, int length) const {
    // A row outside the screen gives an empty string, and a range past the row's end is cut short,
    // so a caller sees a mismatch, not an exception.
    std::string result;
    if (row < 0 || row >= static_cast<int>(rows.size())) {
        return result;
    }
    const std::vector<PaneCell>& cells = rows[static_cast<std::size_t>(row)];
    int end = length < 0 ? static_cast<int>(cells.size()) : col + length;
    for (int c = col; c < end && c < static_cast<int>(cells.size()); ++c) {
        result += cells[static_cast<std::size_t>(c)].glyph;
    }
    return result;
}

bool PaneScreen::showsAt(int row, int col, std::string_view expected) const {
    // Count cells by characters: the expected text may hold UTF-8.
    int cells = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted: the two bytes C3 A9
    // make one cell.
    for (unsigned char c : expected) {
        cells += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    return text(row, col, cells) == expected;
}

// Searches each row separately, so text that wraps onto the next row is not found.
int PaneScreen::rowWith(std::string_view wanted) const {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (text(static_cast<int>(row)).find(wanted) != std::string::npos) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

// A position outside the screen throws std::out_of_range. Bright white 15 on blue 4 gives
// foreground 7 + 8 = 15 and background 1, thus 0x1F.
int PaneScreen::pcAttribute(int row, int col) const {
    const PaneCell& cell = rows.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
    int fg = cell.fg < 0 ? 7 : CURSES_TO_PC[cell.fg & 7] + (cell.fg >= 8 || cell.bold ? 8 : 0);
    int bg = cell.bg < 0 ? 0 : CURSES_TO_PC[cell.bg & 7];
    // The swap comes after the defaults are filled in, so a reversed cell with default colours
    // reads as 0x70, black on grey.
    if (cell.reverse) {
        std::swap(fg, bg);
    }
    return bg * 16 + fg;
}

std::string PaneScreen::dump() const {
    std::ostringstream out;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        char number[24];
        std::snprintf(number, sizeof number, "%2zu|", row);
        // The closing bar makes trailing blanks visible.
        out << number << text(static_cast<int>(row)) << "|\n";
    }
    return out.str();
}

// ---- TmuxSession --------------------------------------------------------

namespace {

// A sanitized program under test is often ended by its terminal going away
// when the test is over; the leak check at its exit was seen to hang there,
// its tracer waiting for ever and the program spinning. Leaks are the unit
// tests' business, so the programs run here skip that check.
std::string withoutLeakCheck() {
    // The setting goes last because a later sanitizer option overrides an earlier one; the
    // caller's other options are kept.
    const char* options = std::getenv("ASAN_OPTIONS");
    std::string value = options != nullptr && *options != '\0' ? std::string(options) + ":" : "";
    return value + "detect_leaks=0";
}

}  // namespace

// One tmux call carries all the commands, separated by lone semicolons, since a server without
// sessions may exit between calls. A failure of this call throws from the constructor.
TmuxSession::TmuxSession(const std::string& command, const SessionOptions& options)
    : socket(uniqueSocketName()) {
    // TERM is set by env inside the pane because tmux gives its programs a TERM of its own. The
    // command is quoted as one word, since the shell that tmux starts reads this whole string
    // first.
    std::string program =
        "env TERM=" + shellQuote(options.term) + " LC_ALL=" + shellQuote(options.locale) +
        " ASAN_OPTIONS=" + shellQuote(withoutLeakCheck()) + " sh -c " + shellQuote(command);
    // The options go in before the window exists, so the program sees its
    // full size from the start: no status line takes a row.
    tmux({"start-server",
          ";",
          "set",
          "-g",
          "status",
          "off",
          ";",
          "set",
          "-g",
          "remain-on-exit",
          "on",
          ";",
          "set",
          "-g",
          "escape-time",
          "0",
          ";",
          "new-session",
          "-d",
          "-s",
          "e2e",
          "-x",
          std::to_string(options.cols),
          "-y",
          std::to_string(options.rows),
          "-c",
          options.directory.string(),
          program});
}

TmuxSession::~TmuxSession() {
    // A failing status is ignored: the server may already be gone, and an exception leaving a
    // destructor would end the test program.
    tmux({"kill-server"}, false);
}

std::string TmuxSession::tmux(const std::vector<std::string>& arguments, bool mustSucceed) {
    // Options for tmux itself must stand before the command name, so the arguments are appended
    // after them. The list must not be empty, as the failure message takes its first entry.
    std::vector<std::string> command = {"tmux", "-u", "-L", socket, "-f", "/dev/null"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ToolResult result = runTool(command);
    if (mustSucceed && result.status != 0) {
        throw std::runtime_error("tmux " + arguments.front() + " failed: " + result.output);
    }
    return result.output;
}

void TmuxSession::sendKeys(const std::vector<std::string>& names) {
    std::vector<std::string> arguments = {"send-keys", "-t", "e2e"};
    arguments.insert(arguments.end(), names.begin(), names.end());
    tmux(arguments);
}

void TmuxSession::sendBytes(std::string_view bytes) {
    // With -H tmux reads each argument as a hexadecimal byte, so no text is mistaken for a key
    // name: ESC [ A is sent as 1b 5b 41.
    std::vector<std::string> arguments = {"send-keys", "-t", "e2e", "-H"};
    // The unsigned type matters: a negative char such as 0xC3 would be widened with leading f
    // digits and cut off in the small buffer.
    for (unsigned char c : bytes) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02x", c);
        arguments.emplace_back(hex);
    }
    tmux(arguments);
}

void TmuxSession::resize(int cols, int rows) {
    // The program redraws on its own time after this returns, so a test must wait for the new
    // screen before checking it.
    tmux({"resize-window", "-t", "e2e", "-x", std::to_string(cols), "-y", std::to_string(rows)});
}

void TmuxSession::pipeOutput(const std::filesystem::path& file) {
    // With -o a second call on the same pane closes the open pipe instead of starting another, so
    // call this once per session. The file fills in the background and has to be polled.
    tmux({"pipe-pane", "-o", "-t", "e2e", "cat >> " + shellQuote(file.string())});
}

PaneScreen TmuxSession::capture() {
    int cols = std::stoi(paneFormat("#{pane_width}"));
    // The -e option keeps colours and attributes, and -N keeps trailing spaces, whose background a
    // test may compare.
    return parseCapture(tmux({"capture-pane", "-p", "-e", "-N", "-t", "e2e"}), cols);
}

PaneScreen TmuxSession::captureWithHistory() {
    int cols = std::stoi(paneFormat("#{pane_width}"));
    // The start "-" means the oldest line of the history, so row 0 here need not be the top of the
    // visible screen.
    return parseCapture(tmux({"capture-pane", "-p", "-e", "-N", "-S", "-", "-t", "e2e"}), cols);
}

std::string TmuxSession::paneFormat(const std::string& format) {
    std::string output = tmux({"display-message", "-p", "-t", "e2e", format});
    // Without the trailing newline, a result can be compared directly with a value such as "1".
    while (!output.empty() && output.back() == '\n') {
        output.pop_back();
    }
    return output;
}

PaneScreen TmuxSession::waitFor(const std::function<bool(const PaneScreen&)>& condition,
                                const std::string& what) {
    auto giveUp = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        // The screen is captured and tested before the clock is checked, so even a zero deadline
        // gets one try. The screen that satisfied the condition is returned, sparing the caller a
        // second capture that might differ.
        PaneScreen screen = capture();
        if (condition(screen)) {
            return screen;
        }
        if (std::chrono::steady_clock::now() > giveUp) {
            throw ScreenTimeout("the screen never showed " + what + "; it shows:\n" +
                                screen.dump());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

PaneScreen TmuxSession::waitForText(int row, int col, std::string_view text) {
    return waitFor([&](const PaneScreen& screen) { return screen.showsAt(row, col, text); },
                   "\"" + std::string(text) + "\" at row " + std::to_string(row) + ", column " +
                       std::to_string(col));
}

void waitUntil(const std::function<bool()>& condition, const std::string& what,
               std::chrono::milliseconds deadline) {
    auto giveUp = std::chrono::steady_clock::now() + deadline;
    // The condition is tested at least once and again after each pause. The deadline cannot
    // interrupt a condition that is itself slow.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            throw ScreenTimeout("timed out waiting for " + what);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::string shellQuote(std::string_view text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'') {
            // A single quote cannot be escaped inside single quotes, so the word is closed, an
            // escaped quote added and the word reopened: it's becomes 'it'\''s'.
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

std::string withExitStatus(const std::string& command) {
    // The echo must come directly after the command, because $? holds the status of the last
    // command run.
    return command + "; echo $? > status.new; mv status.new status";
}

int waitForExitStatus(const TempDirectory& directory) {
    // The session must have been started in this same directory, as the status file's name is
    // relative. The wait uses waitUntil's default deadline, not the session's.
    waitUntil([&] { return directory.exists("status"); }, "the program to end");
    return std::stoi(directory.read("status"));
}

void passTitleScreen(TmuxSession& session) {
    session.waitForText(10, 5, " <Press any key to continue.> ");
    session.sendKeys({"Space"});
    // Waiting for the menu here lets the caller send its next key at once, without the title
    // screen swallowing it.
    session.waitForText(11, 26, "<N> to create a new file");
}

void openFirstScript(TmuxSession& session, const std::string& name) {
    session.sendKeys({"e"});
    // Enter is held back until the name shows in the list's first place. If another script stands
    // there, the wait times out and no wrong file is opened.
    session.waitForText(3, 4, name);
    session.sendKeys({"Enter"});
    session.waitForText(24, 0, "F1=Help  F2=Simulate  <ESC> to exit");
}

#pragma once
// Runs a program in a real pseudo-terminal: a tmux server of its own (a
// private socket, no configuration file, no status line), one window of a
// given size and TERM. A test sends keys as a terminal sends them, waits for
// the screen to show something (polling, with a deadline), and reads the
// screen back, characters and colours. The destructor kills that server and
// nothing else.
#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_dir.h"

// One cell of the pane as tmux holds it. Colours are terminal colour numbers
// (0-7 normal, 8-15 bright, up to 255), -1 for the terminal's default.
struct PaneCell {
    std::string glyph = " ";  // the character, UTF-8
    int fg = -1;
    int bg = -1;
    bool bold = false;
    bool reverse = false;
    bool blink = false;
};

struct PaneScreen {
    std::vector<std::vector<PaneCell>> rows;

    // The characters of a row, or of length cells from col.
    std::string text(int row, int col = 0, int length = -1) const;
    bool showsAt(int row, int col, std::string_view expected) const;
    // The first row that holds the text, or -1.
    int rowWith(std::string_view text) const;
    // The cell's colours as a PC attribute byte (background * 16 +
    // foreground): the inverse of the presenter's colour mapping, with bold
    // standing for the bright half where the terminal has only 8 colours.
    int pcAttribute(int row, int col) const;
    // All rows, numbered, for failure messages.
    std::string dump() const;
};

// Thrown when the screen does not reach the awaited state in time; its
// message shows the screen as it was.
struct ScreenTimeout : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct SessionOptions {
    std::string term = "xterm-256color";
    std::string locale = "C.UTF-8";  // LC_ALL of the program
    int cols = 80;
    int rows = 25;
    std::filesystem::path directory = ".";  // the program's working directory
};

class TmuxSession {
  public:
    // Runs the shell command in the new window. The pane stays after the
    // command ends, so that its last screen can be read.
    TmuxSession(const std::string& command, const SessionOptions& options);
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // Keys by tmux name ("F1", "C-Left", "M-r", "Escape", "BSpace", "a").
    void sendKeys(const std::vector<std::string>& names);
    // Exact bytes, as a terminal would send them.
    void sendBytes(std::string_view bytes);
    void resize(int cols, int rows);
    // Appends everything the program writes to the terminal from now on to
    // the file.
    void pipeOutput(const std::filesystem::path& file);

    PaneScreen capture();
    // The rows that scrolled off the top, then the screen. A pane whose
    // program has ended has scrolled by one row for tmux's "Pane is dead".
    PaneScreen captureWithHistory();
    // Polls the screen until the condition holds; throws ScreenTimeout.
    PaneScreen waitFor(const std::function<bool(const PaneScreen&)>& condition,
                       const std::string& what);
    PaneScreen waitForText(int row, int col, std::string_view text);

    // A tmux format about the pane, e.g. "#{cursor_x}" or "#{pane_dead}".
    std::string paneFormat(const std::string& format);
    bool paneDead() { return paneFormat("#{pane_dead}") == "1"; }
    int panePid() { return std::stoi(paneFormat("#{pane_pid}")); }

    std::chrono::milliseconds deadline{5000};

  private:
    std::string tmux(const std::vector<std::string>& arguments, bool mustSucceed = true);

    std::string socket;
};

// Polls until the condition holds; throws ScreenTimeout with the message.
void waitUntil(const std::function<bool()>& condition, const std::string& what,
               std::chrono::milliseconds deadline = std::chrono::milliseconds(5000));

// A word for sh: the text in single quotes.
std::string shellQuote(std::string_view text);

// The shell command that runs command, then leaves its exit status in the
// file "status" of the working directory. The file is written whole before
// it appears, so a test waiting for it never reads it half made.
std::string withExitStatus(const std::string& command);
// Waits for the program started through withExitStatus to end; its status.
int waitForExitStatus(const TempDirectory& directory);

// Steps every test of the program takes: the title screen passed with a key
// up to the start menu; and from the start menu, E and Enter on the script
// that the picker shows first, up to the editor's key line.
void passTitleScreen(TmuxSession& session);
void openFirstScript(TmuxSession& session, const std::string& name);

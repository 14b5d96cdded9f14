#include "platform/curses_terminal.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/program_exit.h"
#include "platform/signals.h"

namespace {

constexpr const char* ENLARGE_NOTICE = "Please enlarge the terminal to 80x25";

// endProgram and the crash path know only a plain function; this is the
// terminal it restores.
CursesTerminal* restoreTarget = nullptr;
void restoreTargetTerminal() {
    if (restoreTarget != nullptr) {
        restoreTarget->restore();
    }
}

// A terminfo string capability, or empty when the terminal lacks it.
std::string capability(const char* name) {
    char* value = tigetstr(name);
    // (char*)-1 is how curses says "no string capability of that name".
    if (value == nullptr ||
        value == reinterpret_cast<char*>(-1)) {  // NOLINT(performance-no-int-to-ptr)
        return {};
    }
    return value;
}

// The insert-mode shape (start 4, end 7) and anything taller than the
// normal two-line underline shows as a block.
bool isTallShape(const CursorState& cursor) {
    return cursor.endLine - cursor.startLine >= 2;
}

// Why TERM names no terminal the program can draw on, or nothing. Looked up
// before curses takes the terminal, so that a refusal changes nothing.
std::string terminalTypeProblem(int terminal) {
    const char* type = std::getenv("TERM");
    if (type == nullptr || *type == '\0') {
        return "TERM is not set; set it to the terminal's type";
    }
    int found = 0;
    if (setupterm(type, terminal, &found) != OK || found != 1) {
        return std::string("unknown terminal type \"") + type + "\"; set TERM";
    }
    bool addressable = !capability("cup").empty();
    del_curterm(cur_term);
    if (!addressable) {
        return std::string("the terminal type \"") + type +
               "\" cannot move the cursor; set TERM to a full-screen terminal";
    }
    return {};
}

bool cursorOnScreen(const CursorState& cursor) {
    return cursor.row >= 0 && cursor.row < SCREEN_ROWS && cursor.col >= 0 &&
           cursor.col < SCREEN_COLS;
}

}  // namespace

CursesTerminal::~CursesTerminal() {
    restore();
    if (restoreTarget == this) {
        restoreTarget = nullptr;
        setTerminalRestorer(nullptr);
    }
    if (curses != nullptr) {
        delscreen(curses);
    }
    if (file != nullptr) {
        std::fclose(file);  // closes fd as well
    }
}

std::string CursesTerminal::open() {
    if (isatty(STDIN_FILENO) == 0) {
        return "standard input is not a terminal";
    }
    if (isatty(STDOUT_FILENO) == 0) {
        return "standard output is not a terminal";
    }
    int terminal = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0) {
        return "no controlling terminal";
    }
    if (std::string problem = terminalTypeProblem(terminal); !problem.empty()) {
        close(terminal);
        return problem;
    }
    std::FILE* stream = fdopen(terminal, "r+");
    if (stream == nullptr) {
        close(terminal);
        return std::strerror(errno);
    }
    if (tcgetattr(terminal, &savedModes) != 0) {
        std::string problem = std::string("the terminal cannot be set up: ") + std::strerror(errno);
        std::fclose(stream);
        return problem;
    }
    screen* opened = newterm(nullptr, stream, stream);
    if (opened == nullptr) {
        std::fclose(stream);
        return "the terminal cannot be set up";
    }
    fd = terminal;
    file = stream;
    curses = opened;
    set_term(curses);

    // No signal or flow-control keys: Ctrl-C, Ctrl-Z, Ctrl-Y (a delayed
    // suspend where the system has one), Ctrl-S and Ctrl-Q arrive as keys.
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, FALSE);  // the bytes are ours to decode
    typeahead(-1);          // we read the keys: curses must not cut updates short

    utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    decoder = KeyDecoder(utf8);
    // Curses takes the terminal into program mode and clears it; the frames
    // are the writer's.
    wrefresh(stdscr);
    writer.setUp(utf8);

    // The PC's two cursor shapes as the terminal's underline and block. The
    // terminal's own shape (DECSCUSR 0) comes back at the end; the entries'
    // Se names a fixed block instead, which may not be the user's choice.
    std::string setShape = capability("Ss");
    if (!setShape.empty()) {
        underlineShape = tiparm(setShape.c_str(), 4);
        blockShape = tiparm(setShape.c_str(), 2);
        defaultShape = tiparm(setShape.c_str(), 0);
    }
    setCrashRestore(fd, savedModes,
                    defaultShape + capability("sgr0") + capability("cnorm") + capability("rmcup"));
    restoreTarget = this;
    setTerminalRestorer(restoreTargetTerminal);

    adoptSize();
    return {};
}

CursesTerminal::Size CursesTerminal::terminalSize() const {
    winsize size{};
    if (fd >= 0 && ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        return {size.ws_row, size.ws_col};
    }
    return {LINES, COLS};
}

TerminalSize CursesTerminal::size() const {
    Size now = terminalSize();
    return {now.rows, now.cols};
}

bool CursesTerminal::fitsTextMode() const {
    Size size = terminalSize();
    return size.rows >= SCREEN_ROWS && size.cols >= SCREEN_COLS;
}

// Makes curses use the terminal's present size, and shows either the cells
// in full or the notice that the terminal is too small.
void CursesTerminal::adoptSize() {
    Size size = terminalSize();
    if (size.rows != LINES || size.cols != COLS) {
        resize_term(size.rows, size.cols);
    }
    tooSmall = !fitsTextMode();
    writer.setSize(size.rows, size.cols);
    writer.forget();  // whatever the terminal shows now is unknown
    if (tooSmall) {
        showEnlargeNotice();
    } else if (drawnOnce) {
        showFrame();
    }
}

void CursesTerminal::writeToTerminal(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;  // the terminal is gone; the key wait will notice
        }
        done += static_cast<std::size_t>(written);
    }
}

void CursesTerminal::showEnlargeNotice() {
    std::string out;
    writer.drawNotice(ENLARGE_NOTICE, out);
    writeToTerminal(out);
}

// Brings the terminal up to date with the cells and the cursor, in one write.
void CursesTerminal::showFrame() {
    std::string out;
    writer.drawFrame(cells.data(), out);
    if (!cursorOnScreen(cursor)) {
        writer.setCursorVisibility(0, out);
    } else {
        bool tall = isTallShape(cursor);
        writer.moveCursor(cursor.row, cursor.col, out);
        // Without a shape capability "very visible" stands in for the block.
        writer.setCursorVisibility(tall && blockShape.empty() ? 2 : 1, out);
        if (!blockShape.empty() && cursorTall != (tall ? 1 : 0)) {
            out += tall ? blockShape : underlineShape;
            cursorTall = tall ? 1 : 0;
        }
    }
    writeToTerminal(out);
}

void CursesTerminal::handOver() {
    putBackCursorShape();
    std::string out;
    writer.handOver(out);
    writeToTerminal(out);
}

void CursesTerminal::putBackCursorShape() {
    if (cursorTall != -1) {
        writeToTerminal(defaultShape);
        cursorTall = -1;
    }
}

void CursesTerminal::present(const std::uint8_t* newCells, const CursorState& newCursor) {
    if (curses == nullptr || restored || suspended) {
        return;
    }
    handleResize();
    std::memcpy(cells.data(), newCells, SCREEN_BYTES);
    cursor = newCursor;
    drawnOnce = true;
    if (!tooSmall) {
        showFrame();
    }
}

void CursesTerminal::handleResize() {
    if (takeResizeSignal()) {
        adoptSize();
    }
}

void CursesTerminal::readTerminal() {
    std::uint8_t buffer[256];
    ssize_t count = read(fd, buffer, sizeof buffer);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) {
        return;
    }
    if (count <= 0) {
        endAfterHangup();  // end of file or an error: the terminal has gone
    }
    std::vector<std::uint16_t> decoded;
    for (ssize_t i = 0; i < count; ++i) {
        decoder.feed(buffer[i], decoded);
    }
    keys.insert(keys.end(), decoded.begin(), decoded.end());
}

std::uint16_t CursesTerminal::waitKey() {
    for (;;) {
        // Only the key wait ends the program on request: the hangup handler
        // may draw and present while it saves.
        handleResize();
        if (hangupRequested()) {
            endAfterHangup();
        }
        if (!tooSmall && !keys.empty()) {
            std::uint16_t key = keys.front();
            keys.pop_front();
            return key;
        }
        pollfd watched[2] = {{fd, POLLIN, 0}, {signalWakeFd(), POLLIN, 0}};
        int waitMs = decoder.pending() ? KEY_SEQUENCE_TIMEOUT_MS : -1;
        int ready = poll(watched, watched[1].fd >= 0 ? 2 : 1, waitMs);
        if (ready > 0 && watched[1].revents != 0) {
            drainSignalWake();  // the signals' own flags are read at the top
        }
        if (ready == 0) {
            std::vector<std::uint16_t> decoded;
            decoder.timedOut(decoded);
            keys.insert(keys.end(), decoded.begin(), decoded.end());
        } else if (ready > 0 && watched[0].revents != 0) {
            readTerminal();
        } else if (ready < 0 && errno != EINTR) {
            endAfterHangup();
        }
    }
}

void CursesTerminal::suspend() {
    if (curses == nullptr || restored || suspended) {
        return;
    }
    handOver();
    def_prog_mode();
    endwin();
    // Leaving program mode may bring back the terminal's own screen, with
    // whatever it showed before the program started; the other program is
    // given a blank one.
    std::string out;
    writer.blankScreen(out);
    writeToTerminal(out);
    suspended = true;
}

void CursesTerminal::resume() {
    if (!suspended || restored) {
        return;
    }
    suspended = false;
    reset_prog_mode();
    // Curses takes the terminal back into program mode. The shell may have
    // left it another size, and whatever it showed is still there: draw
    // everything afresh.
    clearok(curscr, TRUE);
    wrefresh(stdscr);
    adoptSize();
}

void CursesTerminal::restore() {
    if (curses == nullptr || restored) {
        return;
    }
    restored = true;
    if (!suspended) {
        handOver();
        endwin();
    }
}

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
#include <cstring>
#include <vector>

#include "platform/cp437.h"
#include "platform/program_exit.h"
#include "platform/signals.h"

namespace {

// PC colour numbers (black, blue, green, cyan, red, magenta, brown, grey)
// in curses' numbering, which swaps blue and red, cyan and brown.
constexpr short PC_TO_CURSES[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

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
    if (value == nullptr || value == reinterpret_cast<char*>(-1)) {
        return {};
    }
    return value;
}

chtype lineGlyph(LineGlyph line) {
    switch (line) {
        case LineGlyph::HorizontalLine:
            return ACS_HLINE;
        case LineGlyph::VerticalLine:
            return ACS_VLINE;
        case LineGlyph::UpperLeftCorner:
            return ACS_ULCORNER;
        case LineGlyph::UpperRightCorner:
            return ACS_URCORNER;
        case LineGlyph::LowerLeftCorner:
            return ACS_LLCORNER;
        case LineGlyph::LowerRightCorner:
            return ACS_LRCORNER;
        case LineGlyph::LeftTee:
            return ACS_LTEE;
        case LineGlyph::RightTee:
            return ACS_RTEE;
        case LineGlyph::TopTee:
            return ACS_TTEE;
        case LineGlyph::BottomTee:
            return ACS_BTEE;
        case LineGlyph::Cross:
            return ACS_PLUS;
        case LineGlyph::Block:
            return ACS_BLOCK;
        case LineGlyph::LightShade:
            return ACS_BOARD;
        case LineGlyph::MediumShade:
            return ACS_CKBOARD;
        case LineGlyph::Diamond:
            return ACS_DIAMOND;
        case LineGlyph::Degree:
            return ACS_DEGREE;
        case LineGlyph::PlusMinus:
            return ACS_PLMINUS;
        case LineGlyph::Bullet:
            return ACS_BULLET;
        case LineGlyph::LessEqual:
            return ACS_LEQUAL;
        case LineGlyph::GreaterEqual:
            return ACS_GEQUAL;
        case LineGlyph::Pi:
            return ACS_PI;
        case LineGlyph::Sterling:
            return ACS_STERLING;
        case LineGlyph::ArrowLeft:
            return ACS_LARROW;
        case LineGlyph::ArrowRight:
            return ACS_RARROW;
        case LineGlyph::ArrowUp:
            return ACS_UARROW;
        case LineGlyph::ArrowDown:
            return ACS_DARROW;
        case LineGlyph::None:
            break;
    }
    return ' ';
}

// The insert-mode shape (start 4, end 7) and anything taller than the
// normal two-line underline shows as a block.
bool isTallShape(const CursorState& cursor) {
    return cursor.endLine - cursor.startLine >= 2;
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

bool CursesTerminal::open() {
    int terminal = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0) {
        return false;
    }
    std::FILE* stream = fdopen(terminal, "r+");
    if (stream == nullptr) {
        close(terminal);
        return false;
    }
    if (tcgetattr(terminal, &savedModes) != 0) {
        std::fclose(stream);
        return false;
    }
    screen* opened = newterm(nullptr, stream, stream);
    if (opened == nullptr) {
        std::fclose(stream);
        return false;
    }
    fd = terminal;
    file = stream;
    curses = opened;
    set_term(curses);

    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, FALSE);  // the bytes are ours to decode
    typeahead(-1);          // we read the keys: curses must not cut updates short
    scrollok(stdscr, FALSE);
    leaveok(stdscr, FALSE);

    if (has_colors()) {
        start_color();
        colours = COLORS >= 8 && COLOR_PAIRS > 1;
        brightColours = COLORS >= 16;
    }
    utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    decoder = KeyDecoder(utf8);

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
    return true;
}

CursesTerminal::Size CursesTerminal::terminalSize() const {
    winsize size{};
    if (fd >= 0 && ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        return {size.ws_row, size.ws_col};
    }
    return {LINES, COLS};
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
    clearok(curscr, TRUE);  // whatever the terminal shows now is unknown
    if (tooSmall) {
        showEnlargeNotice();
    } else if (drawnOnce) {
        drawAll();
    }
}

void CursesTerminal::showEnlargeNotice() {
    werase(stdscr);
    wattrset(stdscr, A_NORMAL);
    mvwaddnstr(stdscr, 0, 0, ENLARGE_NOTICE, COLS);
    setCursorVisibility(0);
    wrefresh(stdscr);
}

short CursesTerminal::colourPair(int attribute) {
    int foreground = attribute & 0x0F;
    int background = attribute >> 4 & 0x07;
    short fg = PC_TO_CURSES[foreground & 7];
    if (brightColours && (foreground & 8) != 0) {
        fg += 8;
    }
    short bg = PC_TO_CURSES[background];
    short& pair = pairs[fg * 8 + bg];
    if (pair == 0 && nextPair < COLOR_PAIRS && nextPair < 256) {
        // Pairs are made as the screen first needs them; should a terminal
        // run out, the rest show in its default colours.
        init_pair(static_cast<short>(nextPair), fg, bg);
        pair = static_cast<short>(nextPair++);
    }
    return pair;
}

void CursesTerminal::drawRow(int row) {
    const std::uint8_t* source = cells.data() + row * SCREEN_COLS * 2;
    std::array<cchar_t, SCREEN_COLS> wide{};
    std::array<chtype, SCREEN_COLS + 1> narrow{};
    for (int col = 0; col < SCREEN_COLS; ++col) {
        std::uint8_t code = source[col * 2];
        int attribute = source[col * 2 + 1];
        attr_t look = (attribute & 0x80) != 0 ? A_BLINK : A_NORMAL;
        short pair = 0;
        if (colours) {
            pair = colourPair(attribute);
            if (!brightColours && (attribute & 0x08) != 0) {
                look |= A_BOLD;
            }
        } else {
            // No colours: highlights stay visible in reverse video.
            look |= (attribute & 0x70) != 0 ? A_REVERSE : A_NORMAL;
            look |= (attribute & 0x08) != 0 ? A_BOLD : A_NORMAL;
        }
        if (utf8) {
            wchar_t glyph[2] = {static_cast<wchar_t>(cp437ToUnicode(code)), L'\0'};
            setcchar(&wide[col], glyph, look, pair, nullptr);
        } else {
            Cp437StandIn standIn = cp437StandIn(code);
            chtype glyph = standIn.line != LineGlyph::None ? lineGlyph(standIn.line)
                                                           : static_cast<chtype>(standIn.ascii);
            narrow[col] = glyph | look | COLOR_PAIR(pair);
        }
    }
    // These calls neither move the cursor nor wrap, so even the bottom
    // right cell is written without scrolling.
    if (utf8) {
        mvwadd_wchnstr(stdscr, row, 0, wide.data(), SCREEN_COLS);
    } else {
        mvwaddchnstr(stdscr, row, 0, narrow.data(), SCREEN_COLS);
    }
}

void CursesTerminal::drawAll() {
    werase(stdscr);  // a larger terminal shows blanks beyond the 80x25 cells
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        drawRow(row);
    }
    showCursor();
}

void CursesTerminal::setCursorVisibility(int visibility) {
    if (visibility != cursorVisibility) {
        curs_set(visibility);
        cursorVisibility = visibility;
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

// Places the cursor and brings the terminal up to date.
void CursesTerminal::showCursor() {
    if (!cursorOnScreen(cursor)) {
        setCursorVisibility(0);
        wrefresh(stdscr);
        return;
    }
    bool tall = isTallShape(cursor);
    // Without a shape capability "very visible" stands in for the block. A
    // hidden cursor comes back only with the normal visibility, before any
    // other visibility or shape.
    int visibility = tall && blockShape.empty() ? 2 : 1;
    if (visibility != cursorVisibility) {
        setCursorVisibility(1);
        setCursorVisibility(visibility);
    }
    wmove(stdscr, cursor.row, cursor.col);
    wrefresh(stdscr);  // flushes curses' output before our own bytes
    if (!blockShape.empty() && cursorTall != static_cast<int>(tall)) {
        writeToTerminal(tall ? blockShape : underlineShape);
        cursorTall = tall;
    }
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
    bool everything = !drawnOnce;
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        const std::uint8_t* incoming = newCells + row * SCREEN_COLS * 2;
        std::uint8_t* held = cells.data() + row * SCREEN_COLS * 2;
        if (everything || std::memcmp(incoming, held, SCREEN_COLS * 2) != 0) {
            std::memcpy(held, incoming, SCREEN_COLS * 2);
            if (!tooSmall) {
                drawRow(row);
            }
        }
    }
    cursor = newCursor;
    drawnOnce = true;
    if (!tooSmall) {
        showCursor();
    }
}

void CursesTerminal::handleResize() {
    drainSignalWake();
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
    putBackCursorShape();
    def_prog_mode();
    endwin();
    suspended = true;
}

void CursesTerminal::resume() {
    if (!suspended || restored) {
        return;
    }
    suspended = false;
    reset_prog_mode();
    cursorVisibility = -1;  // the shell may have changed it
    // The shell may have left the terminal another size, and whatever it
    // showed is still there: draw everything afresh.
    adoptSize();
}

void CursesTerminal::restore() {
    if (curses == nullptr || restored) {
        return;
    }
    restored = true;
    if (!suspended) {
        putBackCursorShape();
        endwin();
    }
}

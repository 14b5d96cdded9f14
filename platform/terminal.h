#pragma once
// What the screen layer asks of a terminal. The program draws into an 80x25
// cell buffer; a Terminal only mirrors that buffer and delivers keys. The
// real one speaks to a terminal through curses; the scripted one serves tests.
#include <cstdint>

constexpr int SCREEN_ROWS = 25;
constexpr int SCREEN_COLS = 80;
constexpr int SCREEN_BYTES = SCREEN_ROWS * SCREEN_COLS * 2;

// The hardware cursor as the BIOS keeps it. Row 25 (or any row off the
// screen) hides it; the shape is the start and end scan line in the cell.
struct CursorState {
    int row = 0;
    int col = 0;
    int startLine = 6;  // the normal underline shape of a colour text mode
    int endLine = 7;
};

// A terminal's size in cells.
struct TerminalSize {
    int rows;
    int cols;
};

class Terminal {
  public:
    virtual ~Terminal() = default;

    // Brings the terminal up to date with the cells (character then attribute,
    // row-major, SCREEN_BYTES bytes) and the cursor. Called before every key
    // wait and before the program leaves the terminal.
    virtual void present(const std::uint8_t* cells, const CursorState& cursor) = 0;

    // Waits for the next key and returns its 16-bit BIOS key code.
    virtual std::uint16_t waitKey() = 0;

    // True while the terminal has room for an 80x25 text screen.
    virtual bool fitsTextMode() const = 0;
    // How many rows and columns the terminal has now, so that a refusal can
    // say which fall short.
    virtual TerminalSize size() const { return {SCREEN_ROWS, SCREEN_COLS}; }

    // True when typing can give the code page characters 128 to 255 (a UTF-8
    // terminal); otherwise a high byte is Meta on a 7-bit key.
    virtual bool typesHighCharacters() const { return true; }

    // Leaves program mode so that another program can use the terminal
    // (the shell), and takes it back afterwards, repainting everything.
    virtual void suspend() = 0;
    virtual void resume() = 0;
};

// The terminal that the screen layer uses. Never null once the program or a
// test has installed one.
Terminal& activeTerminal();
void setActiveTerminal(Terminal* terminal);

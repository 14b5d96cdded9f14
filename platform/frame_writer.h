#pragma once
// Turns the next frame of the 80x25 cell buffer into the few bytes that
// bring the terminal there from what it shows: only the cells that changed,
// one scroll where rows moved by one, clear-to-end-of-line for the blanks
// that end a row, the cheapest cursor movement, and colours switched only
// where the eye sees a change. Over a slow line the bytes are the cost.
//
// It speaks the terminal's own language from its terminfo entry, which
// curses has loaded; curses itself draws nothing. Everything is appended to
// a string that the caller writes to the terminal in one go.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/terminal.h"

class FrameWriter {
  public:
    // Reads what the terminal can do. Call once curses has set it up.
    void setUp(bool utf8);
    void setSize(int rows, int cols);
    // The terminal's screen is unknown (new, resized, given back by another
    // program): the next frame clears it and draws everything.
    void forget();

    // The bytes that show the cells (SCREEN_BYTES: character, attribute).
    void drawFrame(const std::uint8_t* cells, std::string& out);
    void moveCursor(int row, int col, std::string& out);
    // 0 hidden, 1 normal, 2 very visible.
    void setCursorVisibility(int visibility, std::string& out);
    // A line of plain text on a cleared screen, the cursor hidden.
    void drawNotice(const std::string& text, std::string& out);
    // Plain attributes and a normal cursor, before curses or another program
    // has the terminal; what it shows is forgotten.
    void handOver(std::string& out);
    // A cleared screen with the cursor at its top left (also for a program
    // that is given the terminal: the shell starts on a blank screen).
    void blankScreen(std::string& out);

  private:
    // The colours and attributes the terminal draws with.
    struct Pen {
        short fg = -1;  // terminal colour number; -1 the terminal's default
        short bg = -1;
        bool bold = false;
        bool blink = false;
        bool reverse = false;
        bool lineDrawing = false;  // the alternate character set
        bool operator==(const Pen&) const = default;
    };
    // How a character shows: its bytes, and whether they are line drawing.
    struct Glyph {
        std::string bytes;
        bool lineDrawing = false;
    };
    struct Place {
        int row = -1;  // -1: unknown
        int col = -1;
    };
    // The strings of the terminfo entry this writer uses ("" if missing).
    struct Strings {
        std::string index, reverseIndex, clearEol, clearScreen, cub1;
        std::string sgr0, bold, blink, reverse, smacs, rmacs;
        std::string civis, cnorm, cvvis;
        // Puts back the modes that frames rely on and another program may
        // have left changed; sent before every fresh start.
        std::string modes;
    };
    // A capability with parameters, each value made once: curses parses the
    // capability anew on every call.
    class Parameterised {
      public:
        void setUp(std::string capability, int firstCount, int secondCount = 1);
        bool missing() const { return capability.empty(); }
        std::string operator()(int first, int second = 0);

      private:
        std::string capability;
        int secondCount = 1;
        std::vector<std::optional<std::string>> made;
    };
    using Frame = std::array<std::uint32_t, std::size_t{SCREEN_ROWS} * SCREEN_COLS>;

    void readCapabilities();
    std::string modeReset() const;
    void makePens();
    void makeGlyphs(bool utf8);
    Frame shownFrame(const std::uint8_t* cells) const;
    void startAfresh(std::string& out);
    void scrollIfMoved(const Frame& next, std::string& out);
    void scrollRows(int top, int bottom, bool up, std::string& out);
    void drawRow(int row, const Frame& next, std::string& out);
    void goTo(int row, int col, const std::uint32_t* want, std::string& out);
    int clearableTail(const std::uint32_t* want) const;
    bool rewriteGap(int row, int col, const std::uint32_t* want, std::size_t moveCost,
                    std::string& out);
    void writeCell(int row, int col, std::uint32_t cell, std::string& out);
    void usePen(const Pen& wanted, std::string& out);
    void resetPen(std::string& out);
    std::string movement(int row, int col);

    Strings strings;
    Parameterised cup, csr, hpa, vpa, cuf, cub, setaf, setab;
    bool colours = false;
    bool brightColours = false;
    bool backColourErase = false;
    bool lastCellScrolls = false;  // writing the bottom right cell scrolls the screen
    int terminalRows = SCREEN_ROWS;
    int terminalCols = SCREEN_COLS;

    std::array<Pen, 256> penOf{};      // per PC attribute
    std::array<Glyph, 256> glyphOf{};  // per code page 437 character

    Frame shown{};       // what the terminal shows, as character | attribute << 8
    bool known = false;  // shown is valid
    Place at;            // the terminal's cursor
    Pen pen;             // the terminal's current pen
    bool penKnown = false;
    int visibility = -1;  // of the cursor; -1 unknown
};

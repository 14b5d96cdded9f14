#pragma once
// The real terminal: shows the 80x25 cell buffer and reads keys as bytes
// from the terminal, decoded by KeyDecoder. Curses sets the terminal up and
// gives it back; the frames are written by FrameWriter, which sends only what
// changed. The keys never pass through curses, so their decoding does not
// depend on what the terminal description says about them.
//
// Lifetime: one instance for the whole program. open() takes over the
// controlling terminal; restore() (also run by endProgram and on crashes,
// see signals.h) gives it back.
#include <termios.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>

#include "platform/frame_writer.h"
#include "platform/key_decoder.h"
#include "platform/terminal.h"

struct screen;  // curses' SCREEN

class CursesTerminal : public Terminal {
  public:
    CursesTerminal() = default;
    CursesTerminal(const CursesTerminal&) = delete;
    CursesTerminal& operator=(const CursesTerminal&) = delete;
    ~CursesTerminal() override;

    // Takes over the controlling terminal (/dev/tty, so that standard output
    // stays free for the messages printed at the end). Expects setlocale()
    // and installSignalHandlers() to have run. When there is no terminal, or
    // none that can show a text screen, nothing has changed and the reason is
    // returned, in a few words for the user ("standard input is not a
    // terminal"); empty on success.
    std::string open();

    void present(const std::uint8_t* cells, const CursorState& cursor) override;
    // Waits for a key. Meanwhile it redraws the screen after a resize, shows
    // a notice while the terminal is too small (keys typed then are kept for
    // later), and ends the program on SIGHUP, SIGTERM or a lost terminal.
    std::uint16_t waitKey() override;
    bool fitsTextMode() const override;
    TerminalSize size() const override;
    bool typesHighCharacters() const override { return utf8; }
    void suspend() override;
    void resume() override;

    // Puts the terminal back as open() found it. Safe to call more than once.
    void restore();

  private:
    struct Size {
        int rows;
        int cols;
    };
    Size terminalSize() const;
    void readTerminal();
    void handleResize();
    void adoptSize();
    void showFrame();
    void showEnlargeNotice();
    void handOver();
    void putBackCursorShape();
    void writeToTerminal(const std::string& bytes);

    int fd = -1;                // the controlling terminal, read and written
    std::FILE* file = nullptr;  // the same, for curses
    screen* curses = nullptr;
    termios savedModes{};  // the terminal's settings before open()
    bool utf8 = false;     // the locale's characters are UTF-8
    bool suspended = false;
    bool restored = false;
    bool tooSmall = false;  // the enlarge notice is showing instead of the cells

    KeyDecoder decoder;
    std::deque<std::uint16_t> keys;  // decoded, not yet delivered

    std::array<std::uint8_t, SCREEN_BYTES> cells{};  // as last presented
    CursorState cursor;                              // as last presented
    bool drawnOnce = false;

    int cursorTall = -1;         // 1 block, 0 underline sent; -1 the terminal's own shape
    std::string blockShape;      // bytes that show a block cursor; empty: no shapes
    std::string underlineShape;  // ... an underline cursor
    std::string defaultShape;    // ... the terminal's own cursor

    FrameWriter writer;
};

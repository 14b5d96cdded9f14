#pragma once
// A terminal for tests: keys come from a queue that the test fills, and
// nothing is shown. Running out of keys throws KeysExhausted, so a test that
// expects fewer waits than the code makes fails at once instead of hanging.
//
// With ZEMLOR_PRESENT_DUMP naming a file, every presented frame is appended
// to it: the SCREEN_BYTES cells, then the cursor's row, column, start and end
// line as four 32-bit little-endian numbers. Two runs of the same tests give
// the same file exactly when they showed the same screens
// (tools/compare-presents.sh).
#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "platform/terminal.h"

struct KeysExhausted : std::runtime_error {
    KeysExhausted()
        : std::runtime_error("the code waited for a key, but the scripted keys ran out") {}
};

class ScriptedTerminal : public Terminal {
  public:
    void present(const std::uint8_t* cells, const CursorState& cursor) override;
    std::uint16_t waitKey() override;
    bool fitsTextMode() const override { return fits; }
    TerminalSize size() const override { return shownSize; }
    bool typesHighCharacters() const override { return highCharacters; }
    void suspend() override { ++suspendCount; }
    void resume() override { ++resumeCount; }

    void pushKey(std::uint16_t key) { keys.push_back(key); }
    void pushKeys(std::initializer_list<std::uint16_t> list);
    // Pushes each character as its ASCII code with no scan code.
    void pushText(std::string_view text);
    bool keysLeft() const { return !keys.empty(); }

    bool fits = true;
    TerminalSize shownSize = {SCREEN_ROWS, SCREEN_COLS};  // what size() tells
    bool highCharacters = true;
    int presentCount = 0;
    int suspendCount = 0;
    int resumeCount = 0;
    CursorState lastCursor;
    std::array<std::uint8_t, SCREEN_BYTES> lastCells{};  // as last presented

  private:
    std::deque<std::uint16_t> keys;
};

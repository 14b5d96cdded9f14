#pragma once
// The scripted terminal of every screen test, keeping pictures of what the
// program showed: one at every present, and one (with the cursor) at every
// key wait, so that a test can look at a message box, a dialog or the help
// while it waited, though it is cleared away before the code returns.
#include <cstdint>
#include <vector>

#include "support/screen_picture.h"
#include "support/scripted_terminal.h"

class RecordingTerminal : public ScriptedTerminal {
  public:
    void present(const std::uint8_t* cells, const CursorState& cursor) override {
        ScriptedTerminal::present(cells, cursor);
        frames.emplace_back(cells);
    }
    std::uint16_t waitKey() override {
        atWaits.emplace_back(lastCells);
        cursorsAtWaits.push_back(lastCursor);
        return ScriptedTerminal::waitKey();
    }
    void suspend() override {
        ScriptedTerminal::suspend();
        framesAtSuspend = static_cast<int>(frames.size());
    }

    // The screen of the last key wait; blank when there was none.
    ScreenPicture atLastWait() const { return atWaits.empty() ? ScreenPicture{} : atWaits.back(); }

    std::vector<ScreenPicture> frames;        // at each present, the last one last
    std::vector<ScreenPicture> atWaits;       // as last presented, at each key wait
    std::vector<CursorState> cursorsAtWaits;  // where the cursor stood at each key wait
    int framesAtSuspend = -1;  // how many frames had been presented when it was suspended
};

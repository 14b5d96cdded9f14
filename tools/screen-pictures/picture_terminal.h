#pragma once
// The scripted terminal of the pictures: keys come from its queue as in the
// unit tests, and it keeps the screen of the key waits it was asked to, as
// last presented before each.
#include <cstdint>
#include <map>
#include <optional>
#include <set>

#include "platform/scripted_terminal.h"
#include "svg_screen.h"

class PictureTerminal : public ScriptedTerminal {
  public:
    // The program's key waits count from 0; wait n reads the n-th key pushed.
    void keepScreenAtWait(int wait) { wanted.insert(wait); }

    std::optional<ScreenShot> screenAtWait(int wait) const {
        auto found = kept.find(wait);
        return found == kept.end() ? std::nullopt : std::optional(found->second);
    }

    std::uint16_t waitKey() override {
        if (wanted.contains(waits)) {
            kept[waits] = ScreenShot{lastCells, lastCursor};
        }
        ++waits;
        return ScriptedTerminal::waitKey();
    }

  private:
    std::set<int> wanted;
    std::map<int, ScreenShot> kept;
    int waits = 0;
};

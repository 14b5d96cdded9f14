#pragma once
// The program's menus defined over a scripted terminal, with a key handler
// that records the scan codes the bar hands on.
#include <cstdint>
#include <vector>

#include "commands/program_menus.h"
#include "editor/menu_table.h"
#include "menu/menu.h"
#include "menu/menu_definitions.h"
#include "screen/windows.h"
#include "support/screen_fixture.h"

namespace menu_tests {

inline std::vector<int> handledScans;

inline void recordScan(int scanCode) {
    handledScans.push_back(scanCode);
}

class MenuTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        installMenuTable(programMenuTable());
        handledScans.clear();
        setMenuKeyHandler(recordScan);
    }

    void pushKeys(const std::vector<std::uint16_t>& keys) {
        for (std::uint16_t key : keys) {
            terminal.pushKey(key);
        }
    }

    // Runs a menu until the keys run out, to look at it as it waits for the
    // next key.
    void runUntilKeysRunOut(int slot) { EXPECT_THROW(runMenu(slot), KeysExhausted); }
};

constexpr std::uint16_t KEY_TAB = makeKey(15, 9);
constexpr std::uint16_t KEY_LEFT = extendedKey(SCAN_LEFT);
constexpr std::uint16_t KEY_RIGHT = extendedKey(SCAN_RIGHT);
constexpr std::uint16_t KEY_UP = extendedKey(SCAN_UP);
constexpr std::uint16_t KEY_DOWN = extendedKey(SCAN_DOWN);

inline std::uint16_t letter(char ch) {
    return static_cast<std::uint8_t>(ch);
}

}  // namespace menu_tests

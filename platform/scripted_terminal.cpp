/*
 * Keeps a copy of the last screen presented and hands out queued keys in order, throwing once none
 * are left.
 */
#include "platform/scripted_terminal.h"

#include <algorithm>

void ScriptedTerminal::present(const std::uint8_t* cells, const CursorState& cursor) {
    ++presentCount;
    lastCursor = cursor;
    std::copy(cells, cells + SCREEN_BYTES, lastCells.begin());
}

std::uint16_t ScriptedTerminal::waitKey() {
    if (keys.empty()) {
        throw KeysExhausted();
    }
    std::uint16_t key = keys.front();
    keys.pop_front();
    return key;
}

void ScriptedTerminal::pushKeys(std::initializer_list<std::uint16_t> list) {
    keys.insert(keys.end(), list.begin(), list.end());
}

void ScriptedTerminal::pushText(std::string_view text) {
    for (char c : text) {
        // The cast keeps byte 0xE9 as key 0x00E9 where char is signed.
        keys.push_back(static_cast<unsigned char>(c));
    }
}

/*
 * Frames come in through present, which appends them to the optional dump and keeps the latest
 * cells and cursor; keys go out through waitKey, oldest first, from the queue that pushKeys and
 * pushText extend.
 */
#include "support/scripted_terminal.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

void appendNumber(std::ofstream& out, int value) {
    // Unsigned, so that shifting a negative value brings in zeros; 258 goes out as the bytes 02 01
    // 00 00 on any host.
    auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.put(static_cast<char>((bits >> shift) & 0xFF));
    }
}

// Opened and closed for each frame, so that nothing waits in a buffer when a
// test forks (the shell tests) and both processes would write it out.
void appendToDump(const std::uint8_t* cells, const CursorState& cursor) {
    const char* path = std::getenv("ZEMLOR_PRESENT_DUMP");
    if (path == nullptr || *path == '\0') {
        return;
    }
    // Appending also keeps frames of earlier runs, so a comparison needs a new file.
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out.write(reinterpret_cast<const char*>(cells), SCREEN_BYTES);
    for (int value : {cursor.row, cursor.col, cursor.startLine, cursor.endLine}) {
        appendNumber(out, value);
    }
}

}  // namespace

void ScriptedTerminal::present(const std::uint8_t* cells, const CursorState& cursor) {
    appendToDump(cells, cursor);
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
        // Where char is signed, a direct conversion would turn \x82 into 0xFF82 instead of 0x0082.
        keys.push_back(static_cast<unsigned char>(c));
    }
}

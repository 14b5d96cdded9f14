#pragma once
// Small helpers of the script tests: lines as plain values, stores of a chosen
// capacity, and reading a file held in a string.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "script/command_table.h"
#include "script/line_store.h"
#include "script/script_reader.h"

// Inside a namespace of their own, so that no other test's helpers can clash with them.
namespace script_tests {

struct Line {
    CommandCode code;
    std::string text;
    bool operator==(const Line&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Line& line) {
    out << commandKeyword(line.code) << " [";
    for (unsigned char c : line.text) {
        if (c < 32 || c > 126) {
            out << "\\x" << std::hex << int(c) << std::dec;
        } else {
            out << c;
        }
    }
    return out << "]";
}

// A store with exactly the given capacity, as the memory rule would size it.
inline LineStore storeWithCapacity(int capacity) {
    LineStore store;
    EXPECT_TRUE(store.allocate(static_cast<std::uint64_t>(capacity + 50) * SCRIPT_LINE_BYTES));
    return store;
}

inline std::vector<Line> linesOf(const LineStore& store) {
    std::vector<Line> lines;
    for (int i = 0; i < store.count; ++i) {
        lines.push_back({store.lines[i].code, std::string(lineText(store.lines[i]))});
    }
    return lines;
}

inline LineStore storeOf(const std::vector<Line>& lines) {
    LineStore store = storeWithCapacity(1000);
    for (const Line& line : lines) {
        setLine(store.lines[store.count++], line.code, line.text);
    }
    return store;
}

inline std::vector<Line> readLines(std::string_view bytes, int capacity = 1000) {
    LineStore store = storeWithCapacity(capacity);
    ScriptFit fit;
    readScriptText(bytes, store, fit);
    return linesOf(store);
}

}  // namespace script_tests

#include "sim/if_structure.h"

namespace {

// Moves forward from line from, counting the Ifs opened among the lines passed
// over, and stops at the Endif of the open If (the index of the Endif) or,
// when elseStops, at its Else (the index after it).
std::optional<int> skipForward(const LineStore& store, int from, bool elseStops) {
    int nesting = 0;
    for (int line = from + 1; line < store.count; ++line) {
        switch (store.lines[line].code) {
            case CMD_IF:
                ++nesting;
                break;
            case CMD_ENDIF:
                if (nesting == 0) {
                    return line;
                }
                --nesting;
                break;
            case CMD_ELSE:
                if (elseStops && nesting == 0) {
                    return line + 1;
                }
                break;
            default:
                break;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> skipFailedIf(const LineStore& store, int ifLine) {
    return skipForward(store, ifLine, true);
}

std::optional<int> skipElseBranch(const LineStore& store, int elseLine) {
    return skipForward(store, elseLine, false);
}

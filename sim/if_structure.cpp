#include "sim/if_structure.h"

namespace {

// Moves forward from line from, counting nested Ifs in skipNesting, and
// stops at the Endif of the open If (the index of the Endif) or, when
// elseStops, at its Else (the index after it).
std::optional<int> skipForward(SimulationState& state, const LineStore& store, int from,
                               bool elseStops) {
    for (int line = from + 1; line < store.count; ++line) {
        switch (store.lines[line].code) {
            case CMD_IF:
                ++state.skipNesting;
                break;
            case CMD_ENDIF:
                if (state.skipNesting == 0) {
                    return line;
                }
                --state.skipNesting;
                break;
            case CMD_ELSE:
                if (elseStops && state.skipNesting == 0) {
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

std::optional<int> skipFailedIf(SimulationState& state, const LineStore& store, int ifLine) {
    return skipForward(state, store, ifLine, true);
}

std::optional<int> skipElseBranch(SimulationState& state, const LineStore& store, int elseLine) {
    return skipForward(state, store, elseLine, false);
}

#pragma once
// What one simulation run keeps while it executes a script: the dummy
// caller's answers, the colour of its output, the If depth and
// the caller that sees the output and gives the answers.
// Flags and the security level are not here: they are the caller's (on the
// status row in F2).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "screen/attributes.h"
#include "script/field_limits.h"
#include "sim/caller_side.h"

constexpr int ANSWER_VARIABLES = RUN_VARIABLES;  // numbered 1 to 21

struct SimulationState {
    std::array<std::string, ANSWER_VARIABLES> answers;  // variable n at n - 1
    std::array<bool, ANSWER_VARIABLES> assigned{};
    int foreground = DEFAULT_FOREGROUND;
    int background = DEFAULT_BACKGROUND;
    std::int16_t ifDepth = 0;  // +1 for each If executed, -1 for each Endif
    // F2's caller unless a run sets another.
    CallerSide* caller = &screenCaller();
    int line = 0;         // the index of the line being executed
    bool halted = false;  // the caller could not answer: the run stops here
};

// A number read from a script line names a variable only within 1 to 21; any
// other number, or none, is a variable that is never assigned.
constexpr bool isAnswerVariable(std::optional<int> variable) {
    return variable && isRunVariable(*variable);
}

inline bool isAssigned(const SimulationState& state, std::optional<int> variable) {
    return isAnswerVariable(variable) && state.assigned[*variable - 1];
}

// The answer of a variable; empty when it is unassigned or not a variable.
inline std::string_view answerOf(const SimulationState& state, std::optional<int> variable) {
    return isAnswerVariable(variable) ? std::string_view(state.answers[*variable - 1])
                                      : std::string_view();
}

// Stores an answer; a number that names no variable keeps nothing.
inline void storeAnswer(SimulationState& state, std::optional<int> variable,
                        std::string_view answer) {
    if (isAnswerVariable(variable)) {
        state.answers[*variable - 1] = answer.substr(0, ANSWER_MAX);
        state.assigned[*variable - 1] = true;
    }
}

// Every key typed into an Ask puts the colour back to the default, whatever
// Changecolor had set, as the board does while a caller answers.
inline void putColourBackForAKey(SimulationState& state) {
    state.foreground = DEFAULT_FOREGROUND;
    state.background = DEFAULT_BACKGROUND;
}

// The attribute byte of the current colour, background x 16 + foreground,
// kept to one byte as the screen keeps it.
inline int outputAttr(const SimulationState& state) {
    return attributeOf(state.foreground, state.background);
}

#pragma once
// What one run keeps while it executes a script: the dummy caller's answers,
// flags and security level, the colour of its output, the If depth, and
// where it is. It lives for one run.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "run/caller_start.h"
#include "script/colours.h"
#include "script/field_limits.h"

constexpr int ANSWER_VARIABLES = RUN_VARIABLES;  // numbered 1 to 21

struct SimulationState {
    std::array<std::string, ANSWER_VARIABLES> answers;  // variable n at n - 1
    std::array<bool, ANSWER_VARIABLES> assigned{};
    FlagSets flags;     // as the run started them and the script set them
    std::string level;  // the security level, the same
    int foreground = DEFAULT_FOREGROUND;
    int background = DEFAULT_BACKGROUND;
    std::int16_t ifDepth = 0;  // +1 for each If executed, -1 for each Endif
    int line = 0;              // the index of the line being executed
    bool halted = false;       // the caller could not answer: the run stops here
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

// The attribute byte of the current colour.
inline int outputAttr(const SimulationState& state) {
    return attributeOf(state.foreground, state.background);
}

#pragma once
// The argument checks of `zemlor check`: what is wrong with the argument text
// of one command, read with the same functions the simulator reads it with.
#include <string>
#include <string_view>
#include <vector>

#include "script/script_line.h"

// One thing wrong with a line; its code is short and stable, for scripts and CI.
struct Problem {
    std::string code;  // "unknown-command", "malformed", "range", "ask-minimum", "quote-in-text"
    std::string message;
};

// The problems of one line of the store; none for commands without argument
// and for blank lines.
std::vector<Problem> argumentProblems(CommandCode code, std::string_view text);

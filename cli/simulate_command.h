#pragma once
// `zemlor simulate`: the script run through the simulator against a caller
// whose answers come from a file, without a terminal. What the caller would
// see is the output; the answer file is written as F2 writes it.
#include <string>

#include "cli/command_line.h"

struct SimulateRun {
    int status;          // 0 the run reached its end, 1 it halted or failed, 2 no script
    std::string output;  // for standard output: what the caller saw
    std::string errors;  // for standard error: why the run did not end well
};

// Answers "-" are read from standard input.
SimulateRun runSimulate(const CommandLine& command);

// The answers of a text, one a line; a line may end in CR LF.
std::vector<std::string> answerLines(std::string_view text);

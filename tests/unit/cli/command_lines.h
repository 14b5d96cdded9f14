#pragma once
// Command lines in the cli tests: shown in a failure's message, and run as
// the program runs a simulate command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/simulate_command.h"

// The arguments one by one in brackets, so that blanks and empty ones show.
inline std::string shown(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments) {
        text += "[" + argument + "]";
    }
    return text;
}

// The run of the arguments, which must make a simulate command line.
inline SimulateRun simulatedRun(const std::vector<std::string>& arguments, OutputCharset charset) {
    CommandLine command = parseCommandLine(arguments);
    EXPECT_EQ(command.action, CommandLine::Action::Simulate) << command.problem;
    return runSimulate(command, charset);
}

#pragma once
// `zemlor check`: every file read and checked, the findings written in the
// format asked for, and the exit status. No terminal is touched.
#include <string>

#include "cli/command_line.h"

struct CheckRun {
    int status;          // 0 no finding, 1 findings, 2 a file could not be read
    std::string output;  // for standard output: the findings
    std::string errors;  // for standard error: files not read, then the summary
};

CheckRun runCheck(const CommandLine& command);

#pragma once
// `zemlor check`: every file read and checked, the findings at the severity
// asked for written in the format asked for, and the exit status. No
// terminal is touched.
#include <string>

#include "cli/command_line.h"
#include "cli/script_text.h"

struct CheckRun {
    int status;          // 0 clean, 1 a finding at the fail-on level, 2 a file not read
    std::string output;  // for standard output: the report
    std::string errors;  // for standard error: files not read, then the summary
};

// The text format writes script text in the locale's charset (localeCharset).
CheckRun runCheck(const CommandLine& command);
// The same with the charset of the text format given.
CheckRun runCheck(const CommandLine& command, OutputCharset textCharset);

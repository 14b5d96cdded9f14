#pragma once
// `zemlor check`: every file read and checked, the findings at the severity
// asked for written in the format asked for as soon as each file is done,
// and the exit status. No terminal is touched.
#include <ostream>
#include <string>

#include "cli/command_line.h"
#include "cli/script_text.h"

// Checks the files in the order named, writing the report to report a file
// at a time (flushed after each) and to errors the files not read, as each
// is met, then the summary; the names in errors, and in the text format's
// lines, with their control characters escaped (name_in_text.h). Returns
// the exit status: 0 clean, 1 a finding at the fail-on level, 2 a file not
// read, or a report that report would not take (its badbit set): the run
// then ends there without a summary, and the one who gave report says why.
// The text format writes script text in textCharset.
int runCheck(const CommandLine& command, OutputCharset textCharset, std::ostream& report,
             std::ostream& errors);

// A whole run held in memory, for those who want it as text.
struct CheckRun {
    int status;
    std::string output;  // what the report stream got
    std::string errors;  // what the errors stream got
};

CheckRun runCheck(const CommandLine& command, OutputCharset textCharset);

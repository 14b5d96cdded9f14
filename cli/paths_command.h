#pragma once
// `zemlor paths`: a small set of answer sequences that together run every
// line of a script that answers can reach, each run through the simulator
// as `simulate` runs it; the lines each ran are reported, and with --out
// each path's answers and answer file are kept, so that `simulate` can
// repeat the path and compare.
#include <string>

#include "cli/command_line.h"
#include "cli/script_text.h"

struct PathsResult {
    // 0 every line that holds a command ran on some path, 1 some did not,
    // 2 the script cannot be read or the paths cannot be kept in --out
    int status;
    std::string output;  // for standard output: the report
    std::string errors;  // for standard error
};

// The script is read exactly as named; script text goes out in charset, and
// the answers --out writes are in charset too, as `simulate` reads them.
PathsResult runPaths(const CommandLine& command, OutputCharset charset);

#pragma once
// The files of one `zemlor simulate`: the script and the answers it reads,
// and the answer file and the listing it writes, looked at together before
// anything is written, so that no output empties an input or another output.
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "platform/named_paths.h"

// A file the run reads, as it was opened.
struct RunInput {
    std::string path;  // as named
    const char* role;  // how a message names it: "the script"
    NamedFile file;
};

struct OutputPlan {
    // The path the answer file is opened on: --asw exactly as given, else
    // the file F2 writes (answerFileHostPath).
    std::string answerFile;
    std::string errors;  // "zemlor: PATH: reason" lines for the outputs that cannot be written
    // 0 when both outputs may be written; 1 when one cannot be; 2 when one
    // is the same file as an input or as the other output (the command line
    // is wrong), which goes before.
    int status = 0;
};

// Looks at the outputs options names against each other and against the inputs.
OutputPlan planOutputs(const SimulateOptions& options, const std::vector<RunInput>& inputs);

#pragma once
// `zemlor simulate`: the script run through the simulator against a caller
// whose answers come from a file, without a terminal. What the caller would
// see is the output; the answer file is written as F2 writes it, in the bytes
// of the script and the answers. The rest of the script's text (code page
// 437) is written in the charset asked for: what the caller saw, the line an
// error quotes and the listing.
#include <string>

#include "cli/command_line.h"
#include "cli/script_text.h"
#include "platform/standard_streams.h"

struct SimulateRun {
    // 0 the run reached its end, 1 it halted or failed, 2 no script or a
    // command line that names one file for an input and an output
    int status;
    std::string notices;  // for standard error before the output: what the load left out
    std::string output;   // for standard output: what the caller saw
    std::string errors;   // for standard error: why the run did not end well
};

// Answers "-" are read from standard input. Every path is taken exactly as
// given, and no output is written over an input or the other output (status
// 2). An output that goes through standard output or error ("--listing -",
// "--asw -", /dev/stdout) is written to streams after what the run has for
// them, the answer file before the listing: notices and output pending are
// then written there first, and are empty in the result. A write there that
// fails is kept in streams, for the command to say when it ends. Script text
// goes out in the locale's charset (localeCharset).
SimulateRun runSimulate(const CommandLine& command);
// The same in the charset given; a UTF-8 charset also reads the answers as UTF-8.
SimulateRun runSimulate(const CommandLine& command, OutputCharset charset);
// The same with the standard streams the command writes.
SimulateRun runSimulate(const CommandLine& command, OutputCharset charset,
                        StandardStreams& streams);

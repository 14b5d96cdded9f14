#pragma once
// The closing listing of `zemlor simulate`: the statements the run wrote, as
// F2 lists them, under a heading that names the answer file written.
#include <string>

#include "cli/command_line.h"
#include "cli/script_text.h"

// Writes the listing of the run just ended to options.listing; false, and
// why in errors, when it cannot be written.
bool writeListing(const SimulateOptions& options, OutputCharset charset, std::string& errors);

#pragma once
// The closing listing of `zemlor simulate`: the statements the run wrote, as
// F2 lists them, under a heading that names the answer file written.
#include <string>

#include "cli/command_line.h"
#include "cli/script_text.h"
#include "platform/standard_streams.h"
#include "run/statement_listing.h"

// Writes the listing of the run just ended to options.listing, or to the
// standard stream through, when it goes through one; false when it cannot
// be written, and why in errors, or for a standard stream in the stream,
// which the command says when it ends.
bool writeListing(const StatementListing& statements, const SimulateOptions& options,
                  OutputCharset charset, StandardStream* through, std::string& errors);

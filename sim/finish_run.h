#pragma once
// The closing sequence of a simulation run: the end-of-script line, the
// If/Endif mismatch report, the listing of the statements written, and the
// last key that returns to the editor. What it reports is decided here for a
// run without a terminal too, which writes it out instead.
#include <string>
#include <string_view>
#include <vector>

#include "sim/answer_log.h"
#include "sim/simulation_state.h"

void finishRun(const SimulationState& state);

// The closing reports, the same in a run without a terminal.
constexpr const char* IF_MISMATCH_REPORT =
    "[ ERROR -- mismatched If and Endif -- check that every If has an Endif ]";
constexpr const char* LISTING_HEADING =
    "-- The following was written to output file SIM_ZEM.ASW --";
constexpr const char* LISTING_HEADING_FIRST_50 =
    "-- The following is a list of the first 50 statements written to SIM_ZEM.ASW --";
constexpr const char* LISTING_OUT_OF_MEMORY =
    "-- Due to lack of memory, output was written to SIM_ZEM.ASW only --";

// A run that reached its end with an If still open reports the mismatch; a
// run that halted stopped inside whatever it was in, and one that ran off a
// missing Endif has said so already (and ended with the depth at 0).
bool reportsIfMismatch(const SimulationState& state);

// The listing of the answer log: its heading, naming the answer file, and the
// statements it holds (none when it ran out of memory, and the heading then
// says so).
struct ClosingListing {
    std::string heading;
    std::vector<std::string_view> statements;  // the log's copies, valid until releaseListing
    bool outOfMemory = false;
};
// The headings name the answer file by path; F2's own file, ANSWER_FILE_NAME,
// as F2 has always named it.
ClosingListing closingListing(const std::string& answerFile = ANSWER_FILE_NAME);

#pragma once
// What the closing of a run reports, decided here for every front end: F2
// shows it on the caller's screen, a run without a terminal writes it out.
#include <string>
#include <string_view>
#include <vector>

#include "run/answer_file.h"
#include "run/run_state.h"
#include "run/statement_listing.h"

constexpr const char* IF_MISMATCH_REPORT =
    "[ ERROR -- mismatched If and Endif -- check that every If has an Endif ]";
constexpr const char* LISTING_HEADING =
    "-- The following was written to output file SIM_ZEM.ASW --";
constexpr const char* LISTING_HEADING_FIRST_50 =
    "-- The following is a list of the first 50 statements written to SIM_ZEM.ASW --";
constexpr const char* LISTING_OUT_OF_MEMORY =
    "-- Due to lack of memory, output was written to SIM_ZEM.ASW only --";
// How the reports name the answer file F2 writes.
constexpr std::string_view ANSWER_FILE_SHOWN = "SIM_ZEM.ASW";

// A run that reached its end with an If still open reports the mismatch; a
// run that halted stopped inside whatever it was in, and one that ran off a
// missing Endif has said so already (and ended with the depth at 0).
bool reportsIfMismatch(const SimulationState& state);

// The listing of a run: its heading, naming the answer file, and the
// statements it holds (none when it ran out of memory, and the heading then
// says so).
struct ClosingListing {
    std::string heading;
    std::vector<std::string_view> statements;  // the listing's copies, valid until it is released
    bool outOfMemory = false;
};
// The headings name the answer file by path; F2's own file, ANSWER_FILE_NAME,
// as F2 has always named it.
ClosingListing closingListing(const StatementListing& statements,
                              const std::string& answerFile = ANSWER_FILE_NAME);

#pragma once
// The closing sequence of a simulation run: the end-of-script line, the
// If/Endif mismatch report, the listing of the statements written, and the
// last key that returns to the editor.

void finishRun(int ifDepth);

// The closing reports, the same in a run without a terminal.
constexpr const char* IF_MISMATCH_REPORT =
    "[ ERROR -- mismatched If and Endif -- check that every If has an Endif ]";
constexpr const char* LISTING_HEADING =
    "-- The following was written to output file SIM_ZEM.ASW --";
constexpr const char* LISTING_HEADING_FIRST_50 =
    "-- The following is a list of the first 50 statements written to SIM_ZEM.ASW --";
constexpr const char* LISTING_OUT_OF_MEMORY =
    "-- Due to lack of memory, output was written to SIM_ZEM.ASW only --";

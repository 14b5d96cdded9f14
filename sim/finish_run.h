#pragma once
// The closing sequence of F2 on the caller's screen: the end-of-script line,
// the If/Endif mismatch report, the listing of the statements written, and
// the last key that returns to the editor. What it reports is decided in
// run/closing.h, for a run without a terminal too.
#include "run/answer_file.h"
#include "run/run_state.h"
#include "run/statement_listing.h"
#include "sim/caller_window.h"

// Closes the answer file, shows the closing in the window where the run left
// it, and releases the listing.
void finishRun(CallerWindow& window, const SimulationState& state, StatementListing& listing,
               AnswerFile& answers);

#pragma once
// One step of a run: what a script line does for the dummy caller.
#include "run/answer_sink.h"
#include "run/caller_side.h"
#include "run/if_jumps.h"
#include "run/run_state.h"
#include "run/statement_listing.h"
#include "script/line_store.h"

// What the lines of a run act on, all of it the run's.
struct RunParts {
    const LineStore& store;
    const IfJumps& jumps;
    CallerSide& caller;
    AnswerSink& sink;
    StatementListing& listing;
    SimulationState& state;
};

// Executes line index of the store and returns the index of the line to
// execute next; store.count when the run has to end (a missing Endif).
int executeLine(const RunParts& run, int index);

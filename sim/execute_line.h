#pragma once
// One step of a simulation run: what a script line does for the dummy caller.
#include "script/line_store.h"
#include "sim/simulation_state.h"

// Executes line index of the store and returns the index of the line to
// execute next; store.count when the run has to end (a missing Endif).
int executeLine(SimulationState& state, const LineStore& store, int index);

#pragma once
// A simulation run of the script in memory (F2 in the editor): the set-up
// screen, the script executed against a dummy caller, and the closing
// listing of what went to "sim_zem.asw". The caller saves and restores the
// screen around it; the script is only read.
#include <functional>

#include "script/line_store.h"
#include "sim/simulation_state.h"

void runSimulation(const LineStore& script);

// Executes the store's lines from the first until the end of the script, a
// Quit line, or a missing Endif; the set-up and the closing sequence are the
// caller's.
void executeScript(SimulationState& state, const LineStore& store);

// Sees each line a run executes: its index and the index the run goes on at
// (store.count when the run ends there). A Quit that ends the run counts as
// executed, going on at store.count.
using LineObserver = std::function<void(int line, int next)>;

// The same, telling observe of every line as it is executed.
void executeScript(SimulationState& state, const LineStore& store, const LineObserver& observe);

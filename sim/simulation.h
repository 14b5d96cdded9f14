#pragma once
// A simulation run of the script in memory (F2 in the editor): the set-up
// screen, the script run against the caller on the screen, and the closing
// listing of what went to "sim_zem.asw". The caller saves and restores the
// screen around it; the script is only read.
#include "run/caller_start.h"
#include "script/line_store.h"

// flags: the flag sets as the last set-up left them, which carry over from
// one run to the next for as long as the program runs.
void runSimulation(const LineStore& store, FlagSets& flags);

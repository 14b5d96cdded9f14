#pragma once
// The flow of a run through a script, followed as the interpreter follows it
// (If, Else and Endif nest, Quit ends the run, an If that may go either way
// gives both branches), and what it tells without running: Ifs that can
// never be true, answers read where nothing assigned them, lines that never
// run, answers that nothing reads.
#include <vector>

#include "analysis/finding.h"
#include "script/line_store.h"
#include "script/script_reader.h"

// The findings never-true, unassigned, unreachable and unused of the stored
// lines, in no particular order.
std::vector<Finding> flowFindings(const LineStore& store, const ScriptPlaces& places);

#pragma once
// The If, Else and Endif structure of a script as the simulator follows it:
// every If closed by an Endif, at most one Else in each, none outside an If.
#include <vector>

#include "analysis/check_script.h"
#include "script/line_store.h"

// The if-structure findings of the stored lines; recordLines gives the file
// line of each.
std::vector<Finding> ifStructureFindings(const LineStore& store,
                                         const std::vector<int>& recordLines);

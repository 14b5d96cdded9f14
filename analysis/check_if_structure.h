#pragma once
// The If, Else and Endif structure of a script as a whole: what the
// simulator would report as a mismatch, or stumble over, at run time.
#include <vector>

#include "analysis/finding.h"
#include "script/line_store.h"
#include "script/script_reader.h"

// The if-structure findings of the stored lines, each at the keyword that is
// out of place.
std::vector<Finding> ifStructureFindings(const LineStore& store, const ScriptPlaces& places);

#pragma once
// What the paths of `zemlor paths` ran between them, and for each line that
// holds a command and none of them ran, why not as the analysis sees it.
#include <string>
#include <vector>

#include "analysis/branch_cover.h"
#include "script/line_store.h"
#include "script/script_reader.h"

struct NeverRun {
    int record;  // the index of the line in the store
    std::string reason;
};

struct PathsCoverage {
    int commandLines = 0;     // lines that hold a command
    int commandLinesRun = 0;  // of those, the ones some path ran
    std::vector<NeverRun> neverRun;
};

PathsCoverage coverageOf(const LineStore& store, const ScriptPlaces& places,
                         const std::vector<CoverPath>& paths);

// The records a path executed, each once, in order.
std::vector<int> recordsRun(const PathRun& run, int recordCount);

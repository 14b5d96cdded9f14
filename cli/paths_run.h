#pragma once
// One path of `zemlor paths` run through the interpreter as `simulate` runs
// it, without a terminal: the caller takes its answers by the same rules,
// the answer file is written as F2 writes it (here into memory), and every
// line executed is recorded.
#include <string>
#include <vector>

#include "analysis/branch_cover.h"
#include "cli/command_line.h"
#include "script/line_store.h"

// What a run did beyond its lines: the bytes of its answer file, and why it
// stopped early if it did.
struct PathOutcome {
    std::string answerFile;
    std::string refusal;  // empty when the run was not halted
    int haltedLine = -1;  // the index of the line it halted at; -1 none
};

// A runner for the branch cover over store, with the caller that options
// set up. Each run appends what it did to outcomes, in the order of the
// runs; store, options and outcomes must outlive the runner.
PathRunner pathRunner(const LineStore& store, const PathsOptions& options,
                      std::vector<PathOutcome>& outcomes);

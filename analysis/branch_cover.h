#pragma once
// Answers that together run every branch of a script that answers can
// reach: for each If, a path on which it is true and one on which it is
// false where some answer makes it so. The paths are worked out from runs,
// not from reasoning alone: each new sequence of answers is derived from
// what an earlier run did, and is kept only when its own run takes an If
// branch that no earlier path took. So there are at most as many paths as
// If branches, plus the first.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "script/line_store.h"

// A line a run executed, and the index of the line it went on at.
struct ExecutedLine {
    int line;
    int next;
};

// What one run did.
struct PathRun {
    std::vector<std::string> answers;    // the answers it took, in order
    std::vector<ExecutedLine> executed;  // the lines it executed, in order
};

// Runs the script with the answers given first and, for each Ask or
// GetChoice after them, its defaultAnswer.
using PathRunner = std::function<PathRun(const std::vector<std::string>& firstAnswers)>;

// The answer a path gives where no If wants another: for an Ask, "a"
// repeated to its minimum and at least once where its maximum allows; for a
// GetChoice, its first choice that can be typed. Empty for any other line.
std::string defaultAnswer(const ScriptLine& line);

struct CoverPath {
    PathRun run;
    std::size_t runNumber;  // the call of the runner that made it, from 0
};

// The paths, the one of default answers first. For each If branch not yet
// taken, at an If that a path reached, the answer that last assigned the
// If's variable before it on that path is changed to one that takes the
// branch, the answers before it are kept and defaults follow. A branch that
// no answer can take (the variable assigned by no answer, or no answer that
// fits makes it so) is given up.
std::vector<CoverPath> coverBranches(const LineStore& store, const PathRunner& run);

/*
 * Settles where a run's outputs go before any of them is opened for writing. The outputs the
 * options ask for are gathered, each is given its place, and then each is compared with the inputs
 * and with the outputs before it. Problems collect in one plan, so a single run reports them
 * together.
 */
#include "cli/simulate_files.h"

#include <algorithm>

#include "cli/run_files.h"
#include "run/answer_file.h"

namespace {

constexpr int STATUS_UNWRITABLE = 1;
constexpr int STATUS_OVERLAP = 2;

struct RunOutput {
    std::string path;
    const char* role;
    OutputPlace place;
};

// Two outputs through one standard stream share it in order: that is no overlap.
bool overlap(const RunOutput& a, const RunOutput& b) {
    // With "--asw - --listing -" both places have stream 1, so this returns before sameFile can
    // call them one file.
    if (a.place.standardStream >= 0 && a.place.standardStream == b.place.standardStream) {
        return false;
    }
    return sameFile(a.place.file, b.place.file);
}

void refuse(OutputPlan& plan, int status, const std::string& message) {
    plan.errors += message;
    // The higher status wins in whatever order problems come: an unwritable output (1) and an
    // overlap (2) give 2.
    plan.status = std::max(plan.status, status);
}

}  // namespace

OutputPlan planOutputs(const SimulateOptions& options, const std::vector<RunInput>& inputs) {
    OutputPlan plan;
    plan.answerFile = options.answerFileGiven ? options.answerFile : answerFileHostPath();
    std::vector<RunOutput> outputs{{plan.answerFile, "the answer file", {}}};
    if (!options.listing.empty()) {
        outputs.push_back({options.listing, "the listing", {}});
    }
    for (RunOutput& output : outputs) {
        output.place = placeOfOutput(output.path);
        if (!output.place.problem.empty()) {
            refuse(plan, STATUS_UNWRITABLE, problemWith(output.path, output.place.problem));
        }
    }
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const RunOutput& output = outputs[i];
        auto overwritten = [&](const std::string& role) {
            refuse(plan, STATUS_OVERLAP,
                   problemWith(output.path, "is also " + role + "; " + output.role +
                                                " may not be written over it"));
        };
        for (const RunInput& input : inputs) {
            if (sameFile(input.file, output.place.file)) {
                overwritten(input.role);
            }
        }
        // Looking only at earlier outputs reports a pair once, with the later one, the listing, as
        // the output refused.
        for (std::size_t before = 0; before < i; ++before) {
            if (overlap(outputs[before], output)) {
                overwritten(outputs[before].role);
            }
        }
    }
    return plan;
}

/*
 * Loads one script, has coverBranches choose paths by running it, measures what they covered and
 * formats the report, then keeps each path's files if a folder was given. The outcomes vector
 * links these steps: the runs fill it, and the report and the kept files read it afterwards.
 */
#include "cli/paths_command.h"

#include <string>
#include <vector>

#include "analysis/branch_cover.h"
#include "cli/paths_coverage.h"
#include "cli/paths_files.h"
#include "cli/paths_report.h"
#include "cli/paths_run.h"
#include "cli/run_files.h"
#include "platform/named_paths.h"
#include "script/line_store.h"
#include "script/script_loader.h"

namespace {

constexpr int STATUS_ALL_RUN = 0;
constexpr int STATUS_SOME_NEVER_RUN = 1;
constexpr int STATUS_NO_SCRIPT = 2;
constexpr int STATUS_NOT_KEPT = 2;

// path-N.answers and path-N.asw for each path, in the folder.
std::vector<PathFile> pathFiles(const std::string& folder, const PathsReport& report,
                                OutputCharset charset) {
    std::vector<PathFile> files;
    // File numbers start at 1. The answer file is looked up by runNumber, not by index, because a
    // path's place among those kept need not be the number of its run.
    for (std::size_t index = 0; index < report.paths.size(); ++index) {
        const CoverPath& path = report.paths[index];
        const std::string stem = folder + "/path-" + std::to_string(index + 1);
        files.push_back(
            {stem + ".answers", answersText(path.run.answers, charset), "the path's answers"});
        files.push_back(
            {stem + ".asw", report.outcomes[path.runNumber].answerFile, "the path's answer file"});
    }
    return files;
}

}  // namespace

// Needs at least one entry in command.files.
PathsResult runPaths(const CommandLine& command, OutputCharset charset) {
    const std::string& file = command.files[0];
    const PathsOptions& options = command.paths;
    NamedOpen input = openNamedInput(file);
    if (!input) {
        return {STATUS_NO_SCRIPT, {}, problemWith(file, input.problem)};
    }
    LineStore store;
    ScriptLoad load = loadScriptFrom(input.stream.get(), store);
    input.stream.finish();
    if (!load.loaded()) {
        return {STATUS_NO_SCRIPT, {}, problemWith(file, load.reason())};
    }
    // The load notice goes into errors even when the run succeeds, so text there doesn't mean
    // failure; status decides.
    PathsResult result{STATUS_ALL_RUN, {}, loadNotice(file, store.count, load.fit)};
    // Done before the first run, so a folder that can't be used ends the command with no report.
    if (!options.out.empty()) {
        if (std::string problem = preparePathsFolder(options.out); !problem.empty()) {
            result.errors += problem;
            result.status = STATUS_NOT_KEPT;
            return result;
        }
    }
    std::vector<PathOutcome> outcomes;
    const std::vector<CoverPath> paths = coverBranches(store, pathRunner(store, options, outcomes));
    const PathsCoverage coverage = coverageOf(store, load.places, paths);
    const PathsReport report{file, store, load.places, paths, outcomes, coverage};
    result.output =
        options.format == PathsFormat::Json ? jsonReport(report) : textReport(report, charset);
    // The report is already in output, so it's still returned when keeping fails, and status 2
    // then takes the place of 0 or 1. The script's identity goes along so that no path file
    // replaces it.
    if (!options.out.empty() &&
        !keepPathFiles(pathFiles(options.out, report, charset), input.file, result.errors)) {
        result.status = STATUS_NOT_KEPT;
        return result;
    }
    result.status = coverage.neverRun.empty() ? STATUS_ALL_RUN : STATUS_SOME_NEVER_RUN;
    return result;
}

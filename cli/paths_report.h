#pragma once
// What `zemlor paths` prints: each path with its answers and the lines it
// ran, then how many of the lines that hold a command some path ran, and
// each one that none ran with the reason.
#include <string>
#include <vector>

#include "analysis/branch_cover.h"
#include "cli/paths_coverage.h"
#include "cli/paths_run.h"
#include "cli/script_text.h"
#include "script/line_store.h"
#include "script/script_reader.h"

struct PathsReport {
    const std::string& file;  // the script as the command line names it
    const LineStore& store;
    const ScriptPlaces& places;
    const std::vector<CoverPath>& paths;
    const std::vector<PathOutcome>& outcomes;  // of every run, by its runNumber
    const PathsCoverage& coverage;
};

// The answers of a path as `simulate --answers` reads them in charset: one
// a line, each ending in a line feed.
std::string answersText(const std::vector<std::string>& answers, OutputCharset charset);

// Script text (answers, commands) in charset.
std::string textReport(const PathsReport& report, OutputCharset charset);
// One JSON object, on one line; script text in UTF-8.
std::string jsonReport(const PathsReport& report);

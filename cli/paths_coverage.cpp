#include "cli/paths_coverage.h"

#include <optional>

#include "analysis/flow.h"

namespace {

// The finding of a code on a file line, if the analysis has one.
const Finding* findingAt(const std::vector<Finding>& findings, int fileLine, FindingCode code) {
    for (const Finding& finding : findings) {
        if (finding.line == fileLine && finding.code == code) {
            return &finding;
        }
    }
    return nullptr;
}

// Why record, in a stretch of lines that no path ran from stretchStart, is
// not run: a finding of its own, or the If just before the stretch that is
// never true.
std::optional<std::string> reasonAt(const LineStore& store, const ScriptPlaces& places,
                                    const std::vector<Finding>& findings, int record,
                                    int stretchStart) {
    if (const Finding* dead =
            findingAt(findings, places.lineOf(record), FindingCode::Unreachable)) {
        return dead->message;
    }
    if (stretchStart > 0 && store.lines[stretchStart - 1].code == CMD_IF) {
        const int ifLine = places.lineOf(stretchStart - 1);
        if (const Finding* never = findingAt(findings, ifLine, FindingCode::NeverTrue)) {
            return "line " + std::to_string(ifLine) + ": " + never->message;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<int> recordsRun(const PathRun& run, int recordCount) {
    std::vector<bool> seen(static_cast<std::size_t>(recordCount));
    std::vector<int> records;
    for (const ExecutedLine& step : run.executed) {
        if (!seen[static_cast<std::size_t>(step.line)]) {
            seen[static_cast<std::size_t>(step.line)] = true;
            records.push_back(step.line);
        }
    }
    return records;
}

PathsCoverage coverageOf(const LineStore& store, const ScriptPlaces& places,
                         const std::vector<CoverPath>& paths) {
    std::vector<bool> ran(static_cast<std::size_t>(store.count));
    for (const CoverPath& path : paths) {
        for (const ExecutedLine& step : path.run.executed) {
            ran[static_cast<std::size_t>(step.line)] = true;
        }
    }
    const std::vector<Finding> findings = flowFindings(store, places);
    PathsCoverage coverage;
    std::optional<std::string> reason;  // of the stretch of lines not run so far
    int stretchStart = 0;
    for (int record = 0; record < store.count; ++record) {
        if (ran[static_cast<std::size_t>(record)]) {
            reason.reset();
            stretchStart = record + 1;
        }
        if (!isCommandCode(store.lines[record].code)) {
            continue;
        }
        ++coverage.commandLines;
        if (ran[static_cast<std::size_t>(record)]) {
            ++coverage.commandLinesRun;
            continue;
        }
        if (std::optional<std::string> own =
                reasonAt(store, places, findings, record, stretchStart)) {
            reason = std::move(own);
        }
        coverage.neverRun.push_back({record, reason.value_or("no answers found reach it")});
    }
    return coverage;
}

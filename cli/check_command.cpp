#include "cli/check_command.h"

#include <vector>

#include "analysis/check_script.h"
#include "cli/check_report.h"
#include "cli/sarif_report.h"
#include "script/script_loader.h"

namespace {

constexpr int STATUS_CLEAN = 0;
constexpr int STATUS_FINDINGS = 1;
constexpr int STATUS_UNREADABLE = 2;

// What the files gave: the findings shown, and what the status and the
// summary need to know.
struct CheckTally {
    CheckResults results;
    std::size_t filesWithFindings = 0;  // of the findings shown
    bool failed = false;                // a finding at the fail-on level, shown or not
};

void checkFile(const std::string& path, const CheckOptions& options, CheckTally& tally,
               std::string& errors) {
    LineStore store;
    ScriptLoad load = loadScript(path, store);
    if (!load.loaded()) {
        errors += "zemlor: " + path + ": " + load.reason() + "\n";
        tally.results.unread.push_back({path, load.reason()});
        return;
    }
    std::size_t shownBefore = tally.results.findings.size();
    for (Finding& finding : checkLoadedScript(store, load)) {
        tally.failed = tally.failed || atLeast(finding.severity, options.failOn);
        if (atLeast(finding.severity, options.showFrom)) {
            tally.results.findings.push_back({path, std::move(finding)});
        }
    }
    tally.filesWithFindings += tally.results.findings.size() > shownBefore ? 1 : 0;
}

std::string counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string summary(const CheckTally& tally, std::size_t files) {
    std::string line =
        "zemlor check: " + counted(tally.results.findings.size(), "finding", "findings") + " in " +
        std::to_string(tally.filesWithFindings) + " of " + counted(files, "file", "files");
    if (!tally.results.unread.empty()) {
        line += ", " + counted(tally.results.unread.size(), "file", "files") + " not read";
    }
    return line + "\n";
}

std::string report(const CheckResults& results, CheckFormat format, OutputCharset textCharset) {
    switch (format) {
        case CheckFormat::Json:
            return jsonReport(results);
        case CheckFormat::Sarif:
            // The number --version prints, which CMake gives this layer.
            return sarifReport(results, ZEMLOR_VERSION);
        case CheckFormat::Text:
            break;
    }
    std::string out;
    for (const FileFinding& finding : results.findings) {
        out += textFinding(finding, textCharset);
    }
    return out;
}

int exitStatus(const CheckTally& tally) {
    if (!tally.results.unread.empty()) {
        return STATUS_UNREADABLE;
    }
    return tally.failed ? STATUS_FINDINGS : STATUS_CLEAN;
}

}  // namespace

CheckRun runCheck(const CommandLine& command) {
    return runCheck(command, localeCharset());
}

CheckRun runCheck(const CommandLine& command, OutputCharset textCharset) {
    CheckRun run{STATUS_CLEAN, {}, {}};
    CheckTally tally;
    for (const std::string& path : command.files) {
        checkFile(path, command.check, tally, run.errors);
    }
    sortFindings(tally.results.findings);
    run.output = report(tally.results, command.check.format, textCharset);
    run.errors += summary(tally, command.files.size());
    run.status = exitStatus(tally);
    return run;
}

#include "cli/check_command.h"

#include <memory>
#include <sstream>
#include <vector>

#include "analysis/check_script.h"
#include "cli/check_report.h"
#include "cli/name_in_text.h"
#include "cli/run_files.h"
#include "platform/standard_streams.h"
#include "script/script_loader.h"

namespace {

constexpr int STATUS_CLEAN = 0;
constexpr int STATUS_FINDINGS = 1;
constexpr int STATUS_UNREADABLE = 2;

// What the files gave, as the status and the summary need it.
struct CheckTally {
    std::size_t findingsShown = 0;
    std::size_t filesWithFindings = 0;  // of the findings shown
    std::size_t filesUnread = 0;
    bool failed = false;  // a finding at the fail-on level, shown or not
};

// The findings of the script at path, or why it could not be read.
struct FileCheck {
    std::vector<Finding> findings;
    std::string unreadBecause;  // empty when the file was read
};

FileCheck checkPath(const std::string& path) {
    NamedOpen input = openRunInput(path);
    if (!input) {
        return {{}, input.problem};
    }
    LineStore store;
    ScriptLoad load = loadScriptFrom(input.stream.get(), store);
    input.stream.finish();
    if (!load.loaded()) {
        return {{}, load.reason()};
    }
    return {checkLoadedScript(store, load), {}};
}

// Checks one file and writes its part of the report, and of the errors.
void checkFile(const std::string& path, const CheckOptions& options, CheckReport& report,
               CheckTally& tally, std::ostream& out, std::ostream& errors) {
    FileCheck checked = checkPath(path);
    if (!checked.unreadBecause.empty()) {
        errors << problemWith(nameInText(path), checked.unreadBecause);
        out << report.unreadFile({path, checked.unreadBecause});
        ++tally.filesUnread;
        return;
    }
    std::vector<Finding> shown;
    for (Finding& finding : checked.findings) {
        tally.failed = tally.failed || atLeast(finding.severity(), options.failOn);
        if (atLeast(finding.severity(), options.showFrom)) {
            shown.push_back(std::move(finding));
        }
    }
    tally.findingsShown += shown.size();
    tally.filesWithFindings += shown.empty() ? 0 : 1;
    out << report.fileFindings(path, shown);
}

std::string counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string summary(const CheckTally& tally, std::size_t files) {
    std::string line = "zemlor check: " + counted(tally.findingsShown, "finding", "findings") +
                       " in " + std::to_string(tally.filesWithFindings) + " of " +
                       counted(files, "file", "files");
    if (tally.filesUnread > 0) {
        line += ", " + counted(tally.filesUnread, "file", "files") + " not read";
    }
    return line + "\n";
}

int exitStatus(const CheckTally& tally) {
    if (tally.filesUnread > 0) {
        return STATUS_UNREADABLE;
    }
    return tally.failed ? STATUS_FINDINGS : STATUS_CLEAN;
}

}  // namespace

int runCheck(const CommandLine& command, OutputCharset textCharset, std::ostream& report,
             std::ostream& errors) {
    // The number --version prints, which CMake gives this layer.
    std::unique_ptr<CheckReport> format =
        makeCheckReport(command.check.format, textCharset, ZEMLOR_VERSION);
    CheckTally tally;
    report << format->opening();
    for (const std::string& path : command.files) {
        checkFile(path, command.check, *format, tally, report, errors);
        // A report that could not be written ends the run: the rest would
        // be lost too, and a summary would count findings nobody got.
        if (!report.flush()) {
            return OUTPUT_LOST_STATUS;
        }
    }
    report << format->closing();
    if (!report.flush()) {
        return OUTPUT_LOST_STATUS;
    }
    errors << summary(tally, command.files.size());
    return exitStatus(tally);
}

CheckRun runCheck(const CommandLine& command, OutputCharset textCharset) {
    std::ostringstream report;
    std::ostringstream errors;
    const int status = runCheck(command, textCharset, report, errors);
    return {status, report.str(), errors.str()};
}

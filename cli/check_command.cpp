#include "cli/check_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "analysis/check_script.h"
#include "cli/check_report.h"
#include "script/script_loader.h"

namespace {

constexpr int STATUS_CLEAN = 0;
constexpr int STATUS_FINDINGS = 1;
constexpr int STATUS_UNREADABLE = 2;

// The findings of one file, or nothing when it could not be read; why not
// goes to errors.
std::optional<std::vector<Finding>> checkFile(const std::string& path, std::string& errors) {
    LineStore store;
    ScriptLoad load = loadScript(path, store);
    if (!load.loaded()) {
        errors += "zemlor: " + path + ": " + load.reason() + "\n";
        return std::nullopt;
    }
    return checkLoadedScript(store, load);
}

std::string counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string summary(std::size_t findings, std::size_t filesWithFindings, std::size_t files,
                    std::size_t unreadable) {
    std::string line = "zemlor check: " + counted(findings, "finding", "findings") + " in " +
                       std::to_string(filesWithFindings) + " of " + counted(files, "file", "files");
    if (unreadable > 0) {
        line += ", " + counted(unreadable, "file", "files") + " not read";
    }
    return line + "\n";
}

}  // namespace

CheckRun runCheck(const CommandLine& command) {
    CheckRun run{STATUS_CLEAN, {}, {}};
    std::vector<FileFinding> all;
    std::size_t filesWithFindings = 0;
    std::size_t unreadable = 0;
    for (const std::string& path : command.files) {
        std::optional<std::vector<Finding>> findings = checkFile(path, run.errors);
        if (!findings) {
            ++unreadable;
            continue;
        }
        filesWithFindings += findings->empty() ? 0 : 1;
        for (Finding& finding : *findings) {
            all.push_back({path, std::move(finding)});
        }
    }
    sortFindings(all);
    if (command.check.format == CheckFormat::Json) {
        run.output = jsonFindings(all);
    } else {
        for (const FileFinding& finding : all) {
            run.output += textFinding(finding);
        }
    }
    run.errors += summary(all.size(), filesWithFindings, command.files.size(), unreadable);
    run.status = unreadable > 0 ? STATUS_UNREADABLE : all.empty() ? STATUS_CLEAN : STATUS_FINDINGS;
    return run;
}

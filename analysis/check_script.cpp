#include "analysis/check_script.h"

#include <algorithm>

#include "analysis/check_arguments.h"
#include "analysis/check_if_structure.h"
#include "script/line_store.h"
#include "script/script_reader.h"

namespace {

// One finding for each kind of thing the editor would leave out on loading.
void addNotLoaded(std::vector<Finding>& findings, const ScriptPlaces& places, int capacity) {
    auto add = [&](int line, std::string message) {
        if (line != 0) {
            findings.push_back({line, "not-loaded", std::move(message)});
        }
    };
    add(places.firstUnreadLine,
        "the editor keeps only " + std::to_string(capacity) + " lines; the rest is not loaded");
    add(places.firstCutLine, "a text longer than " + std::to_string(SCRIPT_TEXT_MAX) +
                                 " characters is cut to " + std::to_string(SCRIPT_TEXT_MAX));
    add(places.firstNulLine, "NUL bytes are dropped");
    add(places.ctrlZLine, "the bytes after the Ctrl-Z are not loaded");
    add(places.firstLoneCarriageReturnLine,
        "a line end of a carriage return alone is dropped, joining the lines on both sides");
}

std::vector<Finding> findingsOf(const LineStore& store, const ScriptPlaces& places) {
    std::vector<Finding> findings;
    for (int i = 0; i < store.count; ++i) {
        const ScriptLine& line = store.lines[i];
        for (Problem& problem : argumentProblems(line.code, lineText(line))) {
            findings.push_back({places.recordLines[static_cast<std::size_t>(i)],
                                std::move(problem.code), std::move(problem.message)});
        }
    }
    for (Finding& finding : ifStructureFindings(store, places.recordLines)) {
        findings.push_back(std::move(finding));
    }
    addNotLoaded(findings, places, store.capacity);
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    return findings;
}

}  // namespace

std::vector<Finding> checkScriptText(std::string_view bytes) {
    LineStore store;
    store.create();
    ScriptFit fit;
    ScriptPlaces places;
    readScriptText(bytes, store, fit, &places);
    return findingsOf(store, places);
}

std::optional<std::vector<Finding>> checkScriptFile(std::FILE* file) {
    LineStore store;
    store.create();
    ScriptFit fit;
    ScriptPlaces places;
    readScriptFile(file, store, fit, &places);
    if (fit.readFailed) {
        return std::nullopt;
    }
    return findingsOf(store, places);
}

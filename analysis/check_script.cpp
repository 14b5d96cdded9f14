#include "analysis/check_script.h"

#include <algorithm>
#include <string>

#include "analysis/check_arguments.h"
#include "analysis/check_if_structure.h"
#include "analysis/finding_places.h"
#include "analysis/flow.h"
#include "script/command_table.h"

namespace {

using Findings = std::vector<Finding>;

// One finding for each kind of thing the editor would leave out on loading.
void addNotLoaded(Findings& findings, const ScriptPlaces& places, int capacity) {
    auto add = [&](const FilePoint& point, std::string message) {
        if (point) {
            findings.push_back({point.line, point.column, point.endColumn,
                                findingRule("not-loaded").severity, "not-loaded",
                                std::move(message)});
        }
    };
    add(places.firstUnread,
        "the editor keeps only " + std::to_string(capacity) + " lines; the rest is not loaded");
    add(places.firstCut, "a text longer than " + std::to_string(SCRIPT_TEXT_MAX) +
                             " characters is cut to " + std::to_string(SCRIPT_TEXT_MAX));
    add(places.firstNul, "NUL bytes are dropped");
    add(places.ctrlZ, "the bytes after the Ctrl-Z are not loaded");
    add(places.firstLoneCarriageReturn,
        "a line end of a carriage return alone is dropped, joining the lines on both sides");
}

// True when record is a word that the reader split off the command before it
// on the same file line: an unknown line that follows a command there, apart
// from it by white space (the pieces of a line longer than the reader takes
// at once touch each other).
bool isSplitOff(const LineStore& store, const ScriptPlaces& places, int record) {
    if (record == 0 || store.lines[record].code != CMD_UNKNOWN ||
        !isCommandCode(store.lines[record - 1].code)) {
        return false;
    }
    const RecordPlace& before = places.records[static_cast<std::size_t>(record - 1)];
    const RecordPlace& place = places.records[static_cast<std::size_t>(record)];
    return before.line == place.line && place.column > before.endColumn + 1;
}

Finding splitFinding(const LineStore& store, const ScriptPlaces& places, int record) {
    const std::string word =
        std::string(lineText(store.lines[record])
                        .substr(0, wordSpan(lineText(store.lines[record]), 0)->length));
    return findingAtKeyword(store, places, record, "split",
                            "\"" + word + "\" is read as a line of its own, not as part of " +
                                commandKeyword(store.lines[record - 1].code) +
                                ": a bare word outside quotes begins a new line");
}

// The problems of one record as findings at their places. A command followed
// by a split-off word is missing what the word took away, so it is not also
// called malformed.
void addArgumentFindings(Findings& findings, const LineStore& store, const ScriptPlaces& places,
                         int record) {
    const ScriptLine& line = store.lines[record];
    if (isSplitOff(store, places, record)) {
        findings.push_back(splitFinding(store, places, record));
        return;
    }
    const bool lostItsRest = record + 1 < store.count && isSplitOff(store, places, record + 1);
    for (Problem& problem : argumentProblems(line.code, lineText(line))) {
        if (lostItsRest && problem.code == "malformed") {
            continue;
        }
        switch (problem.where) {
            case Problem::Where::Keyword:
                findings.push_back(findingAtKeyword(store, places, record, problem.code,
                                                    std::move(problem.message)));
                break;
            case Problem::Where::Text:
                findings.push_back(findingInText(places, record, problem.span, problem.code,
                                                 std::move(problem.message)));
                break;
            case Problem::Where::Command:
                findings.push_back(
                    findingOnRecord(places, record, problem.code, std::move(problem.message)));
                break;
        }
    }
}

}  // namespace

std::vector<Finding> checkLoadedScript(const LineStore& store, const ScriptLoad& load) {
    const ScriptPlaces& places = load.places;
    Findings findings;
    for (int i = 0; i < store.count; ++i) {
        addArgumentFindings(findings, store, places, i);
    }
    for (Finding& finding : ifStructureFindings(store, places)) {
        findings.push_back(std::move(finding));
    }
    for (Finding& finding : flowFindings(store, places)) {
        findings.push_back(std::move(finding));
    }
    addNotLoaded(findings, places, store.capacity);
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    return findings;
}

std::vector<Finding> checkScriptText(std::string_view bytes) {
    LineStore store;
    ScriptLoad load = loadScriptBytes(bytes, store);
    if (!load.loaded()) {
        const Severity severity = findingRule("not-loaded").severity;
        return {{1, 1, 1, severity, "not-loaded", load.reason()}};
    }
    return checkLoadedScript(store, load);
}

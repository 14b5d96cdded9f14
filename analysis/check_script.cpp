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
            findings.push_back(findingAtPlace(point, FindingCode::NotLoaded, std::move(message)));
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
    add(places.readLimit, "the file goes on beyond " + std::to_string(SCRIPT_READ_LIMIT) +
                              " bytes, more than the editor could ever load; the rest is not read");
}

// True when the reader split record off the line before it in the same file
// line: an unknown word apart from it by white space (the pieces of a line
// longer than the reader takes at once touch each other).
bool followsOnSameLine(const LineStore& store, const ScriptPlaces& places, int record) {
    if (record == 0 || record >= store.count || store.lines[record].code != CMD_UNKNOWN) {
        return false;
    }
    const RecordPlace& before = places.records[static_cast<std::size_t>(record - 1)];
    const RecordPlace& place = places.records[static_cast<std::size_t>(record)];
    return before.line == place.line && place.column > before.endColumn + 1;
}

// True when record is the first word split off a command: the bare words
// after a command on its file line are each read as a line of their own.
bool beginsSplit(const LineStore& store, const ScriptPlaces& places, int record) {
    return followsOnSameLine(store, places, record) && isCommandCode(store.lines[record - 1].code);
}

// True when record is a later word of a split that began before it.
bool continuesSplit(const LineStore& store, const ScriptPlaces& places, int record) {
    int first = record;
    while (followsOnSameLine(store, places, first) && !beginsSplit(store, places, first)) {
        --first;
    }
    return first != record && beginsSplit(store, places, first);
}

// One finding for the words split off a command, over all of them.
Finding splitFinding(const LineStore& store, const ScriptPlaces& places, int record) {
    std::string_view text = lineText(store.lines[record]);
    const std::string word(text.substr(0, wordSpan(text, 0)->length));
    int last = record;
    while (followsOnSameLine(store, places, last + 1)) {
        ++last;
    }
    Finding finding = findingAtKeyword(
        store, places, record, FindingCode::Split,
        "\"" + word + "\"" +
            (last > record ? " and the words after it are read as lines of their own"
                           : " is read as a line of its own") +
            ", not as part of " + commandKeyword(store.lines[record - 1].code) +
            ": a bare word outside quotes begins a new line");
    finding.endColumn = places.records[static_cast<std::size_t>(last)].endColumn;
    return finding;
}

// The problems of one record as findings at their places. A command followed
// by a split-off word is missing what the word took away, so it is not also
// called malformed.
void addArgumentFindings(Findings& findings, const LineStore& store, const ScriptPlaces& places,
                         int record) {
    const ScriptLine& line = store.lines[record];
    if (beginsSplit(store, places, record)) {
        findings.push_back(splitFinding(store, places, record));
        return;
    }
    if (continuesSplit(store, places, record)) {
        return;
    }
    const bool lostItsRest = beginsSplit(store, places, record + 1);
    for (Problem& problem : argumentProblems(line.code, lineText(line))) {
        if (lostItsRest && problem.code == FindingCode::Malformed) {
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
    if (!load.loaded()) {
        return {findingAtPlace({1, 1, 1}, FindingCode::NotLoaded, load.reason())};
    }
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
    return checkLoadedScript(store, loadScriptBytes(bytes, store));
}

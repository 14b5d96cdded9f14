/*
 * Renders one PathsReport as text or as JSON, through shared helpers, so that line numbers and
 * command keywords agree in both. Records are indexes into the store and become file line numbers
 * through places.lineOf just before they are printed. A path finds its outcome by its runNumber,
 * not by its place in the list. Script text goes through scriptTextIn for the text form and
 * cp437ToUtf8 for JSON.
 */
#include "cli/paths_report.h"

#include <nlohmann/json.hpp>

#include "script/command_table.h"

namespace {

// Ordered, so that each object's members come in the order written here.
using Json = nlohmann::ordered_json;

std::vector<int> fileLinesRun(const PathsReport& report, const CoverPath& path) {
    std::vector<int> lines;
    for (int record : recordsRun(path.run, report.store.count)) {
        lines.push_back(report.places.lineOf(record));
    }
    return lines;
}

// "1-4, 7, 9-12" of lines in order.
std::string lineRanges(const std::vector<int>& lines) {
    std::string text;
    // The loop has no step of its own: i jumps past the range just written. For 1, 2, 3, 4, 7 the
    // first range ends at index 3 and gives "1-4", then i is 4 and "7" stands alone. Only a step
    // of exactly one extends a range.
    for (std::size_t i = 0; i < lines.size();) {
        std::size_t last = i;
        while (last + 1 < lines.size() && lines[last + 1] == lines[last] + 1) {
            ++last;
        }
        text += (text.empty() ? "" : ", ") + std::to_string(lines[i]);
        if (last > i) {
            text += "-" + std::to_string(lines[last]);
        }
        i = last + 1;
    }
    return text.empty() ? "none" : text;
}

// Takes a record, not a file line number: it indexes the store directly, with no range check.
std::string keywordOf(const PathsReport& report, int record) {
    return commandKeyword(report.store.lines[record].code);
}

std::string textOfPath(const PathsReport& report, std::size_t index, OutputCharset charset) {
    const CoverPath& path = report.paths[index];
    std::string text = "path " + std::to_string(index + 1) + "\nanswers:\n" +
                       answersText(path.run.answers, charset) +
                       "lines run: " + lineRanges(fileLinesRun(report, path)) + "\n";
    // outcomes has an entry for every run, so index, which counts only the paths reported, could
    // pick another run's outcome.
    const PathOutcome& outcome = report.outcomes[path.runNumber];
    // haltedLine is a record index, so 0 is a real halt at the first record and only -1 means the
    // run was not halted.
    if (outcome.haltedLine >= 0) {
        text += "stopped at line " + std::to_string(report.places.lineOf(outcome.haltedLine)) +
                ": " + scriptTextIn(outcome.refusal, charset) + "\n";
    }
    return text;
}

Json jsonOfPath(const PathsReport& report, std::size_t index) {
    const CoverPath& path = report.paths[index];
    Json answers = Json::array();
    for (const std::string& answer : path.run.answers) {
        answers.push_back(cp437ToUtf8(answer));
    }
    Json object = {{"path", index + 1},
                   {"answers", std::move(answers)},
                   {"linesRun", fileLinesRun(report, path)}};
    const PathOutcome& outcome = report.outcomes[path.runNumber];
    // "stopped" is left out, not set to null, for a run that was not halted, so a reader has to
    // test for the member.
    if (outcome.haltedLine >= 0) {
        object["stopped"] = {{"line", report.places.lineOf(outcome.haltedLine)},
                             {"reason", cp437ToUtf8(outcome.refusal)}};
    }
    return object;
}

}  // namespace

std::string answersText(const std::vector<std::string>& answers, OutputCharset charset) {
    std::string text;
    // An empty answer still gets its line: "A", "", "B" gives "A\n\nB\n". Skipping it would hand
    // "B" to the second question when the text is read back.
    for (const std::string& answer : answers) {
        text += scriptTextIn(answer, charset) + "\n";
    }
    return text;
}

std::string textReport(const PathsReport& report, OutputCharset charset) {
    std::string text;
    for (std::size_t index = 0; index < report.paths.size(); ++index) {
        text += textOfPath(report, index, charset) + "\n";
    }
    const PathsCoverage& coverage = report.coverage;
    text += "lines run by some path: " + std::to_string(coverage.commandLinesRun) + " of " +
            std::to_string(coverage.commandLines) + "\n";
    for (const NeverRun& line : coverage.neverRun) {
        text += report.file + ":" + std::to_string(report.places.lineOf(line.record)) +
                ": no path runs this " + keywordOf(report, line.record) + ": " +
                scriptTextIn(line.reason, charset) + "\n";
    }
    return text;
}

std::string jsonReport(const PathsReport& report) {
    Json paths = Json::array();
    for (std::size_t index = 0; index < report.paths.size(); ++index) {
        paths.push_back(jsonOfPath(report, index));
    }
    Json neverRun = Json::array();
    for (const NeverRun& line : report.coverage.neverRun) {
        neverRun.push_back({{"line", report.places.lineOf(line.record)},
                            {"command", keywordOf(report, line.record)},
                            {"reason", cp437ToUtf8(line.reason)}});
    }
    const Json object = {{"file", report.file},
                         {"paths", std::move(paths)},
                         {"commandLines", report.coverage.commandLines},
                         {"commandLinesRun", report.coverage.commandLinesRun},
                         {"neverRun", std::move(neverRun)}};
    // Never throwing: bytes of a file name that are not UTF-8 become U+FFFD.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

#include "cli/sarif_report.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "cli/file_uri.h"
#include "cli/script_text.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view SARIF_SCHEMA = "https://json.schemastore.org/sarif-2.1.0.json";
constexpr std::string_view SARIF_VERSION = "2.1.0";
constexpr std::string_view TOOL_NAME = "zemlor";

// SARIF names its levels as the severities are named: error, warning, note.
const char* sarifLevel(Severity severity) {
    return severityName(severity);
}

Json driver(std::string_view version) {
    Json rules = Json::array();
    for (const FindingRule& rule : findingRules()) {
        rules.push_back({{"id", rule.name},
                         {"shortDescription", {{"text", rule.description}}},
                         {"defaultConfiguration", {{"level", sarifLevel(rule.severity)}}}});
    }
    return {{"name", TOOL_NAME}, {"version", version}, {"rules", std::move(rules)}};
}

Json artifactLocation(const std::string& file) {
    return {{"uri", fileUriReference(file)}};
}

// SARIF counts columns from 1 and ends a region one past its last column.
Json region(const Finding& finding) {
    int startColumn = std::max(finding.column, 1);
    return {{"startLine", std::max(finding.line, 1)},
            {"startColumn", startColumn},
            {"endColumn", std::max(finding.endColumn, startColumn) + 1}};
}

Json result(const FileFinding& each) {
    const Finding& finding = each.finding;
    Json physical = {{"artifactLocation", artifactLocation(each.file)},
                     {"region", region(finding)}};
    // The driver's rules list findingRules() in the order of the codes.
    Json out = {{"ruleId", codeName(finding.code)},
                {"ruleIndex", static_cast<std::size_t>(finding.code)}};
    out["level"] = sarifLevel(finding.severity());
    out["message"] = {{"text", cp437ToUtf8(finding.message)}};
    out["locations"] = Json::array({{{"physicalLocation", std::move(physical)}}});
    return out;
}

Json unreadNotification(const UnreadFile& unread) {
    Json physical = {{"artifactLocation", artifactLocation(unread.file)}};
    return {{"level", "error"},
            {"message", {{"text", "The file could not be read: " + unread.reason + "."}}},
            {"locations", Json::array({{{"physicalLocation", std::move(physical)}}})}};
}

Json invocation(const std::vector<UnreadFile>& unread) {
    Json out = {{"executionSuccessful", unread.empty()}};
    if (!unread.empty()) {
        Json notifications = Json::array();
        for (const UnreadFile& each : unread) {
            notifications.push_back(unreadNotification(each));
        }
        out["toolExecutionNotifications"] = std::move(notifications);
    }
    return out;
}

// The whole log without results, as one document indented by two.
std::string logWithoutResults(std::string_view version, const std::vector<UnreadFile>& unread) {
    Json run = {{"tool", {{"driver", driver(version)}}},
                // One byte of a file line is one character of code page 437,
                // which Unicode holds in one UTF-16 code unit.
                {"columnKind", "utf16CodeUnits"},
                {"results", Json::array()},
                {"invocations", Json::array({invocation(unread)})}};
    Json log = {{"$schema", SARIF_SCHEMA},
                {"version", SARIF_VERSION},
                {"runs", Json::array({std::move(run)})}};
    // Only a reason in another locale's charset can be no UTF-8; it never throws.
    return log.dump(2, ' ', false, Json::error_handler_t::replace);
}

// A log without results taken apart at its empty results array: what comes
// before the results and what comes after them, and the indent of the line
// that holds them.
struct LogParts {
    std::string head;    // up to and with the array's "["
    std::string tail;    // after its "]"
    std::string indent;  // of the "results" member
};

LogParts partsOf(const std::string& log) {
    constexpr std::string_view RESULTS = "\"results\": [";
    const std::size_t at = log.find(RESULTS);
    const std::size_t lineStart = log.rfind('\n', at) + 1;
    const std::size_t end = at + RESULTS.size();
    return {log.substr(0, end), log.substr(end + 1), log.substr(lineStart, at - lineStart)};
}

// Every line of text after indent.
std::string indented(const std::string& text, const std::string& indent) {
    std::string out = indent;
    for (char c : text) {
        out += c;
        if (c == '\n') {
            out += indent;
        }
    }
    return out;
}

class SarifReport : public CheckReport {
  public:
    explicit SarifReport(std::string_view toolVersion)
        : version(toolVersion), start(partsOf(logWithoutResults(version, {}))) {}

    std::string opening() override { return start.head; }

    std::string fileFindings(const std::string& file,
                             const std::vector<Finding>& findings) override {
        const std::string indent = start.indent + "  ";
        std::string part;
        for (const Finding& finding : findings) {
            part += any ? ",\n" : "\n";
            part += indented(
                result({file, finding}).dump(2, ' ', false, Json::error_handler_t::replace),
                indent);
            any = true;
        }
        return part;
    }

    // The files not read are told in the invocation, at the closing.
    std::string unreadFile(const UnreadFile& each) override {
        unread.push_back(each);
        return {};
    }

    std::string closing() override {
        LogParts parts = partsOf(logWithoutResults(version, unread));
        return (any ? "\n" + parts.indent + "]" : "]") + parts.tail + "\n";
    }

  private:
    std::string version;
    LogParts start;  // of the log before anything is known of the run
    std::vector<UnreadFile> unread;
    bool any = false;  // a result was written
};

}  // namespace

std::unique_ptr<CheckReport> makeSarifReport(std::string_view version) {
    return std::make_unique<SarifReport>(version);
}

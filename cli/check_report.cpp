#include "cli/check_report.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <tuple>

namespace {

// Ordered, so that each object's members come in the order written here.
using Json = nlohmann::ordered_json;

Json findingObject(const FileFinding& each) {
    const Finding& finding = each.finding;
    return {{"file", each.file},
            {"line", finding.line},
            {"column", finding.column},
            {"endColumn", finding.endColumn},
            {"severity", severityName(finding.severity)},
            {"code", finding.code},
            {"message", cp437ToUtf8(finding.message)}};
}

Json unreadObject(const UnreadFile& unread) {
    return {{"file", unread.file}, {"error", unread.reason}};
}

// The objects of the array: findings and unread files merged by file name,
// an unread file before any finding of the same name.
std::vector<Json> reportObjects(const CheckResults& results) {
    std::vector<UnreadFile> unread = results.unread;
    std::stable_sort(unread.begin(), unread.end(),
                     [](const UnreadFile& a, const UnreadFile& b) { return a.file < b.file; });
    std::vector<Json> objects;
    objects.reserve(results.findings.size() + unread.size());
    auto nextUnread = unread.begin();
    for (const FileFinding& finding : results.findings) {
        for (; nextUnread != unread.end() && nextUnread->file <= finding.file; ++nextUnread) {
            objects.push_back(unreadObject(*nextUnread));
        }
        objects.push_back(findingObject(finding));
    }
    for (; nextUnread != unread.end(); ++nextUnread) {
        objects.push_back(unreadObject(*nextUnread));
    }
    return objects;
}

// Compact, and never throwing: bytes that are not UTF-8 (a file name can
// hold them, or a reason in another locale's charset) become U+FFFD.
std::string dumped(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void sortFindings(std::vector<FileFinding>& findings) {
    std::stable_sort(findings.begin(), findings.end(),
                     [](const FileFinding& a, const FileFinding& b) {
                         return std::tie(a.file, a.finding.line, a.finding.column) <
                                std::tie(b.file, b.finding.line, b.finding.column);
                     });
}

std::string textFinding(const FileFinding& finding, OutputCharset charset) {
    const Finding& f = finding.finding;
    return finding.file + ":" + std::to_string(f.line) + ":" + std::to_string(f.column) + ": " +
           severityName(f.severity) + ": " + scriptTextIn(f.message, charset) + " [" + f.code +
           "]\n";
}

std::string jsonReport(const CheckResults& results) {
    std::vector<Json> objects = reportObjects(results);
    if (objects.empty()) {
        return "[]\n";
    }
    // One object a line, so that the output greps and diffs by finding.
    std::string out = "[\n";
    for (std::size_t i = 0; i < objects.size(); ++i) {
        out += "  " + dumped(objects[i]) + (i + 1 < objects.size() ? ",\n" : "\n");
    }
    return out + "]\n";
}

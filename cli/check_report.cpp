#include "cli/check_report.h"

#include <nlohmann/json.hpp>

#include "cli/name_in_text.h"
#include "cli/sarif_report.h"

namespace {

// Ordered, so that each object's members come in the order written here.
using Json = nlohmann::ordered_json;

Json findingObject(const std::string& file, const Finding& finding) {
    return {{"file", file},
            {"line", finding.line},
            {"column", finding.column},
            {"endColumn", finding.endColumn},
            {"severity", severityName(finding.severity())},
            {"code", codeName(finding.code)},
            {"message", cp437ToUtf8(finding.message)}};
}

// Compact, and never throwing: bytes that are not UTF-8 (a file name can
// hold them, or a reason in another locale's charset) become U+FFFD.
std::string dumped(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

class TextReport : public CheckReport {
  public:
    explicit TextReport(OutputCharset textCharset) : charset(textCharset) {}
    std::string opening() override { return {}; }
    std::string fileFindings(const std::string& file,
                             const std::vector<Finding>& findings) override {
        std::string lines;
        for (const Finding& finding : findings) {
            lines += textFinding({file, finding}, charset);
        }
        return lines;
    }
    // Standard error names the files not read; the text report has only findings.
    std::string unreadFile(const UnreadFile& /*unread*/) override { return {}; }
    std::string closing() override { return {}; }

  private:
    OutputCharset charset;
};

// "[", then each object on a line of its own after a comma and a line feed
// (the first after the line feed alone), then "]": the array as a whole
// would be written, "[]" when it is empty.
class JsonReport : public CheckReport {
  public:
    std::string opening() override { return "["; }
    std::string fileFindings(const std::string& file,
                             const std::vector<Finding>& findings) override {
        std::string part;
        for (const Finding& finding : findings) {
            part += element(findingObject(file, finding));
        }
        return part;
    }
    std::string unreadFile(const UnreadFile& unread) override {
        return element({{"file", unread.file}, {"error", unread.reason}});
    }
    std::string closing() override { return any ? "\n]\n" : "]\n"; }

  private:
    std::string element(const Json& object) {
        const char* before = any ? ",\n  " : "\n  ";
        any = true;
        return before + dumped(object);
    }

    bool any = false;  // an element was written
};

}  // namespace

std::string textFinding(const FileFinding& finding, OutputCharset charset) {
    const Finding& f = finding.finding;
    return nameInText(finding.file) + ":" + std::to_string(f.line) + ":" +
           std::to_string(f.column) + ": " + severityName(f.severity()) + ": " +
           scriptTextIn(f.message, charset) + " [" + std::string(codeName(f.code)) + "]\n";
}

std::unique_ptr<CheckReport> makeCheckReport(CheckFormat format, OutputCharset charset,
                                             std::string_view version) {
    switch (format) {
        case CheckFormat::Json:
            return std::make_unique<JsonReport>();
        case CheckFormat::Sarif:
            return makeSarifReport(version);
        case CheckFormat::Text:
            break;
    }
    return std::make_unique<TextReport>(charset);
}

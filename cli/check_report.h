#pragma once
// The report of `zemlor check`, written a file at a time as each file is
// done, so that what is held follows the largest file and not the whole run:
// lines for people and editors ("FILE:LINE:COL: SEVERITY: MESSAGE [CODE]"),
// one JSON array for tools, or a SARIF log (sarif_report.h).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/finding.h"
#include "cli/command_line.h"
#include "cli/script_text.h"

struct FileFinding {
    std::string file;  // as named on the command line
    Finding finding;
};

// A file named on the command line that could not be read, and why.
struct UnreadFile {
    std::string file;
    std::string reason;  // "no such file or folder"
};

// One report in the making. Its parts are written in order: the opening,
// then one part for each file in the order the files were named, then the
// closing, which holds what only the whole run knows.
class CheckReport {
  public:
    virtual ~CheckReport() = default;
    virtual std::string opening() = 0;
    // The findings shown of one file, ordered by line and column.
    virtual std::string fileFindings(const std::string& file,
                                     const std::vector<Finding>& findings) = 0;
    virtual std::string unreadFile(const UnreadFile& unread) = 0;
    virtual std::string closing() = 0;
};

// The report in format. The text format writes script text as charset asks.
// JSON is one array, one element a line: each finding an object {file, line,
// column, endColumn, severity, code, message}, each unread file an object
// {file, error}; script text in messages is written as the characters of
// code page 437, and a file name that is not UTF-8 has U+FFFD in place of its
// bad bytes. SARIF (sarif_report.h) names the tool's version, as --version
// prints it.
std::unique_ptr<CheckReport> makeCheckReport(CheckFormat format, OutputCharset charset,
                                             std::string_view version);

// One line of the text format, ending with a line feed. The file name is
// written as given, its control characters escaped (name_in_text.h); the
// message's script text as charset asks.
std::string textFinding(const FileFinding& finding, OutputCharset charset);

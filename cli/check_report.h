#pragma once
// What `zemlor check` found over its files, and two ways of writing it: lines
// for people and editors ("FILE:LINE:COL: SEVERITY: MESSAGE [CODE]") and one
// JSON array for tools. The SARIF log is written by sarif_report.h.
#include <string>
#include <vector>

#include "analysis/finding.h"
#include "cli/script_text.h"

struct FileFinding {
    std::string file;  // as named on the command line
    Finding finding;
};

// A file named on the command line that could not be read, and why.
struct UnreadFile {
    std::string file;
    std::string reason;  // "No such file or directory"
};

// Everything a report shows.
struct CheckResults {
    std::vector<FileFinding> findings;  // ordered as sortFindings orders them
    std::vector<UnreadFile> unread;     // in the order they were named
};

// Orders the findings by file name, then line, then column; findings of one
// place keep their order.
void sortFindings(std::vector<FileFinding>& findings);

// One line, ending with a line feed. The file name is written as given; the
// message's script text as charset asks.
std::string textFinding(const FileFinding& finding, OutputCharset charset);

// The whole array, one element a line, ending with a line feed: each finding
// an object {file, line, column, endColumn, severity, code, message}, each
// unread file an object {file, error} at its file name's place. Script text
// in messages is written as the characters of code page 437; a file name that
// is not UTF-8 has U+FFFD in place of its bad bytes.
std::string jsonReport(const CheckResults& results);

#pragma once
// How `zemlor check` writes its findings: as lines for people and editors
// ("FILE:LINE: warning: MESSAGE [CODE]") or as one JSON array for tools.
#include <string>
#include <string_view>
#include <vector>

#include "analysis/finding.h"

struct FileFinding {
    std::string file;  // as named on the command line
    Finding finding;
};

// Orders the findings by file name, then line; findings of one line keep
// their order.
void sortFindings(std::vector<FileFinding>& findings);

// One line, ending with a line feed.
std::string textFinding(const FileFinding& finding);

// The whole array of objects {file, line, code, message}, ending with a line feed.
std::string jsonFindings(const std::vector<FileFinding>& findings);

// A JSON string literal of the bytes, quotes included. Bytes that are not
// UTF-8 (script texts are code page 437) are written as the characters
// U+0080 to U+00FF, so that the output is always valid JSON.
std::string jsonString(std::string_view bytes);

#pragma once
// The findings of `zemlor check` for one script: what a user should know
// before the script reaches callers. The script is read with the editor's
// own reader, so a finding names a line as the file numbers it (from 1), even
// where the reader splits one file line into several lines of the script.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Finding {
    int line;          // the line of the file, from 1
    std::string code;  // short and stable, such as "range"
    std::string message;

    bool operator==(const Finding&) const = default;
};

// The findings of a script, in the order of their lines.
std::vector<Finding> checkScriptText(std::string_view bytes);
// The same for an open file; nothing when the file could not be read to its end.
std::optional<std::vector<Finding>> checkScriptFile(std::FILE* file);

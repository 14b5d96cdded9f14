#pragma once
// Findings written one a line for the tables of the analysis tests, so that
// a failure shows which differ: "line:column-endColumn severity code: message".
#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/finding.h"

namespace analysis_tests {

inline std::string findingLine(const Finding& f) {
    return std::to_string(f.line) + ":" + std::to_string(f.column) + "-" +
           std::to_string(f.endColumn) + " " + severityName(f.severity) + " " + f.code + ": " +
           f.message;
}

// The codes of the flow of a run, which have a table of their own.
inline bool isFlowCode(std::string_view code) {
    constexpr std::array<std::string_view, 4> FLOW_CODES{"never-true", "unassigned", "unreachable",
                                                         "unused"};
    return std::find(FLOW_CODES.begin(), FLOW_CODES.end(), code) != FLOW_CODES.end();
}

// The findings whose code is a flow code (flow true) or is not (flow false).
inline std::string findingLines(const std::vector<Finding>& findings, bool flow) {
    std::string text;
    for (const Finding& f : findings) {
        if (isFlowCode(f.code) == flow) {
            text += findingLine(f) + "\n";
        }
    }
    return text;
}

// The lines of a table's case, as findingLines writes them.
inline std::string expectedLines(const std::vector<std::string>& findings) {
    std::string text;
    for (const std::string& finding : findings) {
        text += finding + "\n";
    }
    return text;
}

// A case of a table: a script and its findings, as findingLine writes them.
struct FindingCase {
    const char* name;
    std::string script;
    std::vector<std::string> findings;
};

inline void PrintTo(const FindingCase& c, std::ostream* out) {
    *out << c.name;
}

}  // namespace analysis_tests

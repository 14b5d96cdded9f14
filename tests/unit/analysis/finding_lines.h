#pragma once
// Findings written one a line for the tables of the analysis tests, so that
// a failure shows which differ: "line:column-endColumn severity code: message".
#include <ostream>
#include <string>
#include <vector>

#include "analysis/finding.h"

namespace analysis_tests {

inline std::string findingLine(const Finding& f) {
    return std::to_string(f.line) + ":" + std::to_string(f.column) + "-" +
           std::to_string(f.endColumn) + " " + severityName(f.severity()) + " " +
           std::string(codeName(f.code)) + ": " + f.message;
}

// The codes of the flow of a run, which have a table of their own.
inline bool isFlowCode(FindingCode code) {
    switch (code) {
        case FindingCode::NeverTrue:
        case FindingCode::Unassigned:
        case FindingCode::Unreachable:
        case FindingCode::Unused:
            return true;
        case FindingCode::UnknownCommand:
        case FindingCode::Malformed:
        case FindingCode::IfStructure:
        case FindingCode::NotLoaded:
        case FindingCode::Split:
        case FindingCode::Range:
        case FindingCode::AskMinimum:
        case FindingCode::QuoteInText:
        case FindingCode::Choices:
            return false;
    }
    return false;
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

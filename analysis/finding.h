#pragma once
// What the analysis says about a script: one finding names a place of the
// file, what is wrong there, and, where the analysis knows it, how to mend it.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/file_edit.h"

// From the most to the least severe; a threshold takes its level and above.
enum class Severity { Error, Warning, Note };

// "error", "warning", "note".
const char* severityName(Severity severity);
// The severity of a name; nothing for any other text.
std::optional<Severity> severityNamed(std::string_view name);
// True when severity is at the threshold or more severe.
constexpr bool atLeast(Severity severity, Severity threshold) {
    return static_cast<int>(severity) <= static_cast<int>(threshold);
}

// Every kind of finding, in the order a listing of them shows; each indexes
// its row of the rule table.
enum class FindingCode {
    UnknownCommand,
    Malformed,
    IfStructure,
    NotLoaded,
    Split,
    NeverTrue,
    Unassigned,
    Unreachable,
    Range,
    AskMinimum,
    QuoteInText,
    Choices,
    Unused,
};
// The number of codes, Unused being the last.
inline constexpr std::size_t FINDING_CODE_COUNT = static_cast<std::size_t>(FindingCode::Unused) + 1;

// One kind of finding: its code, the name every report calls it by (short
// and stable, such as "range"), the severity it always has, and what it is
// about in a few words (for tools that list the rules).
struct FindingRule {
    FindingCode code;
    std::string_view name;
    Severity severity;
    std::string_view description;
};

// Every kind of finding, in the order of the codes.
std::span<const FindingRule> findingRules();
const FindingRule& findingRule(FindingCode code);
// The name of a code, as every report writes it ("never-true").
std::string_view codeName(FindingCode code);

// What mends a finding (or a script where no finding is reported): the edits
// that make the file what it was meant to say, offered under a title on the
// lines of its site.
struct Mend {
    std::string title;  // what the edits do, in words ("Add the missing Endif at the end")
    FileRange site;     // what the mend is about; an editor offers it on these lines
    std::vector<FileEdit> edits;

    bool operator==(const Mend&) const = default;
};

struct Finding {
    int line;       // the line of the file, from 1
    int column;     // the first and last column of what the message names,
    int endColumn;  // from 1, counted in bytes of that file line
    FindingCode code;
    std::string message;
    std::optional<Mend> mend;  // none where no mend is certain

    // The severity of its code.
    Severity severity() const { return findingRule(code).severity; }

    bool operator==(const Finding&) const = default;
};

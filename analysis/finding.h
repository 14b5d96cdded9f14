#pragma once
// What the analysis says about a script: one finding names a place of the
// file, how much it matters, and what is wrong there.
#include <optional>
#include <span>
#include <string>
#include <string_view>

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

struct Finding {
    int line;       // the line of the file, from 1
    int column;     // the first and last column of what the message names,
    int endColumn;  // from 1, counted in bytes of that file line
    Severity severity;
    std::string code;  // short and stable, such as "range"
    std::string message;

    bool operator==(const Finding&) const = default;
};

// One kind of finding: its code, the severity it always has, and what it is
// about in a few words (for tools that list the rules).
struct FindingRule {
    std::string_view code;
    Severity severity;
    std::string_view description;
};

// Every kind of finding, in the order a listing of them shows.
std::span<const FindingRule> findingRules();
// The rule of a code; the program never makes a finding of another code.
const FindingRule& findingRule(std::string_view code);

/*
 * Holds the fixed table of finding rules and the names of the severities. A FindingCode is the
 * index of its row, so findingRule is a plain array access and codeName reads from the same row.
 * The order of the rows is checked while compiling, which lets the lookups do without a search.
 */
#include "analysis/finding.h"

#include <array>

namespace {

using enum FindingCode;

// A new code needs its row at the same place. A row left out at the end would be filled with zeros
// and so carry code 0, which the check below refuses.
constexpr std::array<FindingRule, FINDING_CODE_COUNT> RULES = {{
    {UnknownCommand, "unknown-command", Severity::Error, "A line whose first word is no keyword"},
    {Malformed, "malformed", Severity::Error,
     "A command whose fixed fields are missing or not of their form"},
    {IfStructure, "if-structure", Severity::Error,
     "An Else or Endif without an If, a second Else, or an If never closed"},
    {NotLoaded, "not-loaded", Severity::Error, "Something the editor would leave out on loading"},
    {Split, "split", Severity::Error,
     "A bare word that makes the reader start a new line inside a command"},
    {NeverTrue, "never-true", Severity::Warning,
     "An If whose value its variable can never hold where the If stands"},
    {Unassigned, "unassigned", Severity::Warning,
     "An answer read where no Ask or GetChoice has assigned it on some path"},
    {Unreachable, "unreachable", Severity::Warning, "Lines after a Quit, which never run"},
    {Range, "range", Severity::Warning, "A field whose value is out of its range"},
    {AskMinimum, "ask-minimum", Severity::Warning,
     "An Ask whose minimum length is more than its maximum"},
    {QuoteInText, "quote-in-text", Severity::Warning,
     "A double quote inside a text, which ends the text or label there"},
    {Choices, "choices", Severity::Warning, "A GetChoice whose choices repeat a letter"},
    {Unused, "unused", Severity::Note, "An answer that is read on no path after it is asked"},
}};

// The table is looked up by code: each row must stand at its code's place.
constexpr bool eachRowAtItsCode() {
    for (std::size_t i = 0; i < RULES.size(); ++i) {
        if (static_cast<std::size_t>(RULES[i].code) != i) {
            return false;
        }
    }
    return true;
}
static_assert(eachRowAtItsCode(), "a row of the finding rules stands apart from its code");

}  // namespace

const char* severityName(Severity severity) {
    switch (severity) {
        case Severity::Error:
            return "error";
        case Severity::Warning:
            return "warning";
        case Severity::Note:
            return "note";
    }
    // Reached only by a value outside the enumerators, which counts as the mildest level.
    return "note";
}

std::optional<Severity> severityNamed(std::string_view name) {
    // Compares with severityName, so each name is written once. The match is exact: "Error" gives
    // nothing.
    for (Severity severity : {Severity::Error, Severity::Warning, Severity::Note}) {
        if (name == severityName(severity)) {
            return severity;
        }
    }
    return std::nullopt;
}

std::span<const FindingRule> findingRules() {
    return RULES;
}

const FindingRule& findingRule(FindingCode code) {
    // The index is not checked, so code must be one of the enumerators. The reference is into a
    // constant table and stays valid for the whole run.
    return RULES[static_cast<std::size_t>(code)];
}

std::string_view codeName(FindingCode code) {
    return findingRule(code).name;
}

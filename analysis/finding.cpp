#include "analysis/finding.h"

#include <array>
#include <cstdlib>

namespace {

constexpr std::array<FindingRule, 13> RULES = {{
    {"unknown-command", Severity::Error, "A line whose first word is no keyword"},
    {"malformed", Severity::Error, "A command whose fixed fields are missing or not of their form"},
    {"if-structure", Severity::Error,
     "An Else or Endif without an If, a second Else, or an If never closed"},
    {"not-loaded", Severity::Error, "Something the editor would leave out on loading"},
    {"split", Severity::Error,
     "A bare word that makes the reader start a new line inside a command"},
    {"never-true", Severity::Warning,
     "An If whose value its variable can never hold where the If stands"},
    {"unassigned", Severity::Warning,
     "An answer read where no Ask or GetChoice has assigned it on some path"},
    {"unreachable", Severity::Warning, "Lines after a Quit, which never run"},
    {"range", Severity::Warning, "A field whose value is out of its range"},
    {"ask-minimum", Severity::Warning, "An Ask whose minimum length is more than its maximum"},
    {"quote-in-text", Severity::Warning,
     "A double quote inside a text, which ends the text or label there"},
    {"choices", Severity::Warning, "A GetChoice whose choices repeat a letter"},
    {"unused", Severity::Note, "An answer that is read on no path after it is asked"},
}};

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
    return "note";
}

std::optional<Severity> severityNamed(std::string_view name) {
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

const FindingRule& findingRule(std::string_view code) {
    for (const FindingRule& rule : RULES) {
        if (rule.code == code) {
            return rule;
        }
    }
    // A code without a rule is a mistake in this program, not in a script.
    std::abort();
}

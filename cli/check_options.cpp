/*
 * Turns the arguments of check into a CommandLine. The option table drives the parsing,
 * applyOption stores each value in the check options, and the operands left over become the files.
 * A wrong value yields a message listing the accepted ones, built by the same functions that other
 * code can call for its own text.
 */
#include "cli/check_options.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "cli/option_parser.h"
#include "cli/run_files.h"

namespace {

// A new option with a value needs its own branch in applyOption too, where a name other than
// format or severity sets the fail-on level.
constexpr OptionForm CHECK_OPTIONS[] = {
    {"format", true},     {"severity", true},      {"fail-on", true},
    {"help", false, 'h'}, {"version", false, 'V'},
};

struct FormatName {
    std::string_view name;
    CheckFormat format;
};

// Serves both the lookup and the list in messages, so the order here is the order shown.
constexpr std::array<FormatName, 3> FORMATS = {{
    {"text", CheckFormat::Text},
    {"json", CheckFormat::Json},
    {"sarif", CheckFormat::Sarif},
}};

// Only for the list in messages; severityNamed decides which values are accepted.
constexpr std::array<Severity, 3> SEVERITIES = {Severity::Error, Severity::Warning, Severity::Note};

// "a, b or c".
std::string listed(const std::vector<std::string_view>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The last name gets " or ", the others after the first a comma. With three names, i = 1
        // gives ", " and i = 2 gives " or "; a single name stands alone.
        text += i == 0 ? "" : i + 1 == names.size() ? " or " : ", ";
        text += names[i];
    }
    return text;
}

std::optional<CheckFormat> formatNamed(std::string_view name) {
    // The match is exact, so "JSON" is not found.
    for (const FormatName& format : FORMATS) {
        if (format.name == name) {
            return format.format;
        }
    }
    return std::nullopt;
}

// Sets the option from its value; the problem when the value is not one it takes.
std::optional<std::string> applyOption(const GivenOption& given, CheckOptions& options) {
    const std::string_view name = given.form->name;
    if (name == "format") {
        std::optional<CheckFormat> format = formatNamed(given.value);
        if (!format) {
            return "'" + given.value + "': --format is " + formatChoices();
        }
        options.format = *format;
        return std::nullopt;
    }
    // Both remaining options take a severity, so they share the lookup and the message, and differ
    // only in the field set below.
    std::optional<Severity> severity = severityNamed(given.value);
    if (!severity) {
        return "'" + given.value + "': --" + std::string(name) + " is " + severityChoices();
    }
    (name == "severity" ? options.showFrom : options.failOn) = *severity;
    return std::nullopt;
}

}  // namespace

std::string formatChoices() {
    std::vector<std::string_view> names;
    names.reserve(FORMATS.size());
    for (const FormatName& format : FORMATS) {
        names.push_back(format.name);
    }
    return listed(names);
}

std::string severityChoices() {
    std::vector<std::string_view> names;
    names.reserve(SEVERITIES.size());
    for (Severity severity : SEVERITIES) {
        names.emplace_back(severityName(severity));
    }
    return listed(names);
}

CommandLine parseCheck(const std::vector<std::string>& arguments) {
    ParsedArguments parsed = parseOptions(arguments, CHECK_OPTIONS, "check");
    CommandLine line;
    line.action = CommandLine::Action::Check;
    // A result from here ends the parsing before the files are looked at, so it takes precedence
    // over a complaint about a missing FILE.
    if (std::optional<CommandLine> early =
            takeOptions(parsed, HelpTopic::Check, line.check, applyOption)) {
        return *early;
    }
    line.files = std::move(parsed.operands);
    if (line.files.empty()) {
        return usageError("check needs at least one FILE");
    }
    // Standard input can be read through only once, so a second '-' would find nothing left.
    // Ordinary names may repeat.
    if (std::count(line.files.begin(), line.files.end(), STANDARD_STREAM_NAME) > 1) {
        return usageError("check reads standard input ('-') as one FILE only");
    }
    return line;
}

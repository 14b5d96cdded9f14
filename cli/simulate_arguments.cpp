#include "cli/simulate_arguments.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "cli/option_parser.h"
#include "cli/run_files.h"
#include "platform/program_exit.h"
#include "run/caller_start.h"
#include "script/field_limits.h"

namespace {

constexpr OptionForm SIMULATE_OPTIONS[] = {
    {"answers", true}, {"flags", true},      {"level", true},
    {"asw", true},     {"listing", true},    {"color", true},
    {"expect", true},  {"help", false, 'h'}, {"version", false, 'V'},
};

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// A level the set-up screen could have been given: a number in range, in no
// more characters than its field holds.
bool isLevel(const std::string& text) {
    std::optional<int> level = wholeNumber(text);
    return level && *level >= SECURITY_FIRST && *level <= SECURITY_LAST &&
           text.size() <= static_cast<std::size_t>(SECURITY_CHARS);
}

// The options whose value is a file.
bool namesPath(std::string_view name) {
    return name == "answers" || name == "asw" || name == "listing" || name == "expect";
}

// Why a --level value is no security level; nothing when it is one.
std::optional<std::string> levelProblem(const std::string& value) {
    if (isLevel(value)) {
        return std::nullopt;
    }
    return "'" + value + "': the security level is a number from " +
           std::to_string(SECURITY_FIRST) + " to " + std::to_string(SECURITY_LAST) +
           " in at most " + std::to_string(SECURITY_CHARS) + " characters";
}

// Turns the flags of a set on as "A=1,3" names them; the problem, and no flag
// changed, when the text is not a set letter, "=" and flag numbers apart by
// commas.
std::optional<std::string> applyFlagSetting(const std::string& setting,
                                            std::array<FlagSet, FLAG_SET_COUNT>& flags) {
    const std::string problem = "'" + setting + "': flags are set as " + flagSettingForm();
    if (setting.size() < 3 || setting[1] != '=') {
        return problem;
    }
    const int set = flagSetOfLetter(setting[0]);
    if (set < 0) {
        return problem;
    }
    std::array<FlagSet, FLAG_SET_COUNT> turnedOn = flags;
    std::string_view numbers = std::string_view(setting).substr(2);
    for (;;) {
        std::size_t comma = numbers.find(',');
        std::optional<int> number = wholeNumber(numbers.substr(0, comma));
        if (!number || *number < 1 || *number > FLAGS_PER_SET) {
            return problem;
        }
        turnedOn[static_cast<std::size_t>(set)][static_cast<std::size_t>(*number - 1)] = 'X';
        if (comma == std::string_view::npos) {
            flags = turnedOn;
            return std::nullopt;
        }
        numbers.remove_prefix(comma + 1);
    }
}

// Sets the option given from its value; a problem when it cannot.
std::optional<std::string> applyOption(const GivenOption& given, SimulateOptions& options) {
    const std::string_view name = given.form->name;
    const std::string& value = given.value;
    if (value.empty() && namesPath(name)) {
        return "--" + std::string(name) + " needs a path: an empty one names no file";
    }
    if (name == "answers") {
        options.answers = value;
    } else if (name == "flags" || name == "level") {
        return applyCallerOption(name, value, options);
    } else if (name == "asw") {
        options.answerFile = value;
        options.answerFileGiven = true;
    } else if (name == "color") {
        if (value != "always" && value != "never" && value != "auto") {
            return "'" + value + "': --color is always, never or auto";
        }
        options.colour = value == "always" || (value == "auto" && standardOutputIsTerminal());
    } else if (name == "expect") {
        options.expect = value;
    } else {
        options.listing = value;
    }
    return std::nullopt;
}

}  // namespace

std::string flagSettingForm() {
    return "A=1,3 (a set " + std::string(1, FLAG_LETTER_FIRST) + " to " +
           std::string(1, FLAG_LETTER_LAST) + ", flags 1 to " + std::to_string(FLAGS_PER_SET) + ")";
}

std::optional<std::string> applyCallerOption(std::string_view name, const std::string& value,
                                             CallerOptions& caller) {
    if (name == "flags") {
        return applyFlagSetting(value, caller.flags);
    }
    if (std::optional<std::string> problem = levelProblem(value)) {
        return problem;
    }
    caller.level = value;
    return std::nullopt;
}

CommandLine parseSimulate(const std::vector<std::string>& arguments) {
    ParsedArguments parsed = parseOptions(arguments, SIMULATE_OPTIONS, "simulate");
    CommandLine line;
    line.action = CommandLine::Action::Simulate;
    if (std::optional<CommandLine> early =
            takeOptions(parsed, HelpTopic::Simulate, line.simulate, applyOption)) {
        return *early;
    }
    line.files = std::move(parsed.operands);
    if (line.files.size() != 1) {
        return usageError("simulate needs one FILE");
    }
    // Standard input is read once, to its end: a second reader would get nothing.
    if (line.simulate.answers == STANDARD_STREAM_NAME &&
        line.simulate.expect == STANDARD_STREAM_NAME) {
        return usageError(
            "simulate reads standard input ('-') for --answers or --expect, not both");
    }
    return line;
}

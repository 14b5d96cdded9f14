#include "cli/simulate_arguments.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "platform/program_exit.h"
#include "script/field_limits.h"
#include "sim/flag_sets.h"

namespace {

CommandLine usageError(std::string problem) {
    CommandLine line;
    line.action = CommandLine::Action::UsageError;
    line.problem = std::move(problem);
    return line;
}

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

bool isLevel(const std::string& text) {
    std::optional<int> level = wholeNumber(text);
    return level && *level >= SECURITY_FIRST && *level <= SECURITY_LAST;
}

// Sets the option named by argument from value; a problem when it cannot.
std::optional<std::string> applyOption(const std::string& name, const std::string& value,
                                       SimulateOptions& options) {
    if (name == "--answers") {
        options.answers = value;
    } else if (name == "--flags") {
        if (!applyFlagSetting(value, options)) {
            return "'" + value + "': flags are set as A=1,3 (a set A to D, flags 1 to 8)";
        }
    } else if (name == "--level") {
        if (!isLevel(value)) {
            return "'" + value + "': the security level is a number from " +
                   std::to_string(SECURITY_FIRST) + " to " + std::to_string(SECURITY_LAST);
        }
        options.level = value;
    } else if (name == "--asw") {
        options.answerFile = value;
    } else if (name == "--color") {
        if (value != "always" && value != "never" && value != "auto") {
            return "'" + value + "': --color is always, never or auto";
        }
        options.colour = value == "always" || (value == "auto" && standardOutputIsTerminal());
    } else {
        options.listing = value;
    }
    return std::nullopt;
}

bool takesValue(std::string_view name) {
    return name == "--answers" || name == "--flags" || name == "--level" || name == "--asw" ||
           name == "--listing" || name == "--color";
}

}  // namespace

bool applyFlagSetting(const std::string& setting, SimulateOptions& options) {
    if (setting.size() < 3 || setting[1] != '=') {
        return false;
    }
    const int set = flagSetOfLetter(setting[0]);
    if (set < 0) {
        return false;
    }
    std::string_view numbers = std::string_view(setting).substr(2);
    for (;;) {
        std::size_t comma = numbers.find(',');
        std::optional<int> number = wholeNumber(numbers.substr(0, comma));
        if (!number || *number < 1 || *number > FLAGS_PER_SET) {
            return false;
        }
        options.flags[static_cast<std::size_t>(set)][static_cast<std::size_t>(*number - 1)] = 'X';
        if (comma == std::string_view::npos) {
            return true;
        }
        numbers.remove_prefix(comma + 1);
    }
}

CommandLine parseSimulate(const std::vector<std::string>& arguments) {
    CommandLine line;
    line.action = CommandLine::Action::Simulate;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        std::size_t equals = argument.find('=');
        std::string name = argument.substr(0, equals);
        if (takesValue(name)) {
            std::string value;
            if (equals != std::string::npos) {
                value = argument.substr(equals + 1);
            } else if (i + 1 < arguments.size()) {
                value = arguments[++i];
            } else {
                return usageError("'" + argument + "' needs a value");
            }
            if (std::optional<std::string> problem = applyOption(name, value, line.simulate)) {
                return usageError(*problem);
            }
        } else if (argument.size() > 1 && argument[0] == '-') {
            return usageError("unknown option '" + argument + "' for simulate");
        } else {
            line.files.push_back(argument);
        }
    }
    if (line.files.size() != 1) {
        return usageError("simulate needs one FILE");
    }
    return line;
}

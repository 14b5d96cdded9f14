/*
 * Turns the arguments after "paths" into a CommandLine: they are split by the option table,
 * applyOption checks and stores values in line.paths, and the one operand left is the script.
 */
#include "cli/paths_options.h"

#include <optional>
#include <string_view>

#include "cli/option_parser.h"
#include "cli/simulate_arguments.h"

namespace {

constexpr OptionForm PATHS_OPTIONS[] = {
    {"out", true},   {"format", true},     {"flags", true},
    {"level", true}, {"help", false, 'h'}, {"version", false, 'V'},
};

std::optional<std::string> applyOption(const GivenOption& given, PathsOptions& options) {
    const std::string_view name = given.form->name;
    const std::string& value = given.value;
    if (name == "out") {
        if (value.empty()) {
            return "--out needs a folder: an empty path names none";
        }
        options.out = value;
        return std::nullopt;
    }
    if (name == "format") {
        if (value != "text" && value != "json") {
            return "'" + value + "': --format is text or json";
        }
        options.format = value == "json" ? PathsFormat::Json : PathsFormat::Text;
        return std::nullopt;
    }
    // applyCallerOption takes every name other than "flags" for a level, so an option added to the
    // table needs its own branch above this line.
    return applyCallerOption(name, value, options);
}

}  // namespace

CommandLine parsePaths(const std::vector<std::string>& arguments) {
    ParsedArguments parsed = parseOptions(arguments, PATHS_OPTIONS, "paths");
    CommandLine line;
    line.action = CommandLine::Action::Paths;
    // An early result is returned before the operands are counted, so a request for help is not
    // refused for lacking a FILE.
    if (std::optional<CommandLine> early =
            takeOptions(parsed, HelpTopic::Paths, line.paths, applyOption)) {
        return *early;
    }
    line.files = std::move(parsed.operands);
    if (line.files.size() != 1) {
        return usageError("paths needs one FILE");
    }
    return line;
}

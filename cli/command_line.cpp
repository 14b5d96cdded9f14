#include "cli/command_line.h"

#include <string_view>

#include "cli/simulate_arguments.h"

namespace {

using Action = CommandLine::Action;

CommandLine usageError(std::string problem) {
    CommandLine line;
    line.action = Action::UsageError;
    line.problem = std::move(problem);
    return line;
}

// --help and --version take nothing after them.
CommandLine alone(Action action, const std::vector<std::string>& arguments) {
    if (arguments.size() > 1) {
        return usageError("too many arguments after '" + arguments[0] + "'");
    }
    CommandLine line;
    line.action = action;
    return line;
}

bool isOption(std::string_view argument) {
    return argument.size() > 1 && argument[0] == '-';
}

CommandLine parseCheck(const std::vector<std::string>& arguments) {
    CommandLine line;
    line.action = Action::Check;
    bool options = true;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (options && argument == "--") {
            options = false;
        } else if (options && argument == "--format=text") {
            line.check.format = CheckFormat::Text;
        } else if (options && argument == "--format=json") {
            line.check.format = CheckFormat::Json;
        } else if (options && argument.starts_with("--format")) {
            return usageError("'" + argument + "': the format is --format=text or --format=json");
        } else if (options && isOption(argument)) {
            return usageError("unknown option '" + argument + "' for check");
        } else {
            line.files.push_back(argument);
        }
    }
    if (line.files.empty()) {
        return usageError("check needs at least one FILE");
    }
    return line;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return {};
    }
    const std::string& first = arguments[0];
    if (first == "--help" || first == "-h") {
        return alone(Action::Help, arguments);
    }
    if (first == "--version" || first == "-V") {
        return alone(Action::Version, arguments);
    }
    if (first == "check") {
        return parseCheck(arguments);
    }
    if (first == "simulate") {
        return parseSimulate(arguments);
    }
    if (isOption(first)) {
        return usageError("unknown option '" + first + "'");
    }
    if (arguments.size() > 1) {
        return usageError("too many arguments: one FILE to edit, or check FILE...");
    }
    CommandLine line;
    line.action = Action::OpenFile;
    line.files.push_back(first);
    return line;
}

std::string usageText() {
    return "Usage: zemlor                  edit scripts from the start menu\n"
           "       zemlor FILE             edit the script FILE (a new one if it does not exist)\n"
           "       zemlor check [--format=text|json] FILE...\n"
           "                              check scripts without a terminal\n"
           "       zemlor simulate FILE [--answers FILE|-] [--flags SET] [--level N]\n"
           "                     [--asw PATH] [--listing PATH] [--color=always|never|auto]\n"
           "                              run a script without a terminal, the answers\n"
           "                              one a line; --flags A=1,3 turns flags on\n"
           "       zemlor --help | -h     show this help\n"
           "       zemlor --version | -V  show the version\n"
           "\n"
           "check exits with 0 when no file has a finding, 1 when one has,\n"
           "and 2 when a file cannot be read or the command line is wrong.\n"
           "simulate exits with 0 when the run reached its end, 1 when an answer\n"
           "was missing or refused, and 2 when the script cannot be read or the\n"
           "command line is wrong.\n";
}

std::string versionText() {
    return "zemlor 2.4\n";
}

std::string usageErrorText(const std::string& problem) {
    return "zemlor: " + problem + "\nTry 'zemlor --help'.\n";
}

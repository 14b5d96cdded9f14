/*
 * Turns the words after the program name into a CommandLine value, and neither prints nor exits.
 * The first word picks the parser of a command, and any other first word goes to the program's own
 * parser with the whole list. Problems travel back as values too, with the action UsageError and
 * the text in problem.
 */
#include "cli/command_line.h"

#include <string_view>

#include "cli/check_options.h"
#include "cli/option_parser.h"
#include "cli/paths_options.h"
#include "cli/simulate_arguments.h"

namespace {

using Action = CommandLine::Action;

// GivenOption::form points into the table that was parsed, so these tables must outlive every
// parse result.
constexpr OptionForm PROGRAM_OPTIONS[] = {{"help", false, 'h'}, {"version", false, 'V'}};

// --stdio is what many clients add to a server's command line; standard
// input and output are the only way the server talks anyway.
constexpr OptionForm LSP_OPTIONS[] = {
    {"stdio", false}, {"help", false, 'h'}, {"version", false, 'V'}};

CommandLine withAction(Action action) {
    CommandLine line;
    line.action = action;
    return line;
}

// The program's own options, --help and --version, take nothing beside them;
// without them the one operand is the script to edit.
CommandLine parseProgram(const std::vector<std::string>& arguments) {
    // A problem is looked at before any option, so "--help --bogus" is a usage error here, while
    // takeOptions lets a --help given earlier win.
    ParsedArguments parsed = parseOptions(arguments, PROGRAM_OPTIONS, "");
    if (!parsed.problem.empty()) {
        return usageError(parsed.problem);
    }
    if (!parsed.options.empty()) {
        // This counts raw words, so even "--help --" is refused. The message has the long name
        // also when -h was given.
        if (arguments.size() > 1) {
            return usageError("too many arguments after '--" +
                              std::string(parsed.options[0].form->name) + "'");
        }
        if (std::optional<CommandLine> line =
                helpOrVersion(parsed.options[0], HelpTopic::Program)) {
            return *line;
        }
    }
    if (parsed.operands.size() > 1) {
        return usageError("too many arguments: one FILE to edit, or check FILE...");
    }
    if (parsed.operands.empty()) {
        return {};  // only "--": the editor as without arguments
    }
    CommandLine line = withAction(Action::OpenFile);
    line.files.push_back(parsed.operands[0]);
    return line;
}

// The language server has nothing to set: --stdio changes nothing.
struct LspOptions {};

CommandLine parseLsp(const std::vector<std::string>& arguments) {
    ParsedArguments parsed = parseOptions(arguments, LSP_OPTIONS, "lsp");
    CommandLine line = withAction(Action::Lsp);
    LspOptions options;
    const auto takeAny = [](const GivenOption&, LspOptions&) -> std::optional<std::string> {
        return std::nullopt;
    };
    // Options are settled before operands, so "lsp --help x" shows the help rather than
    // complaining about x.
    if (std::optional<CommandLine> early = takeOptions(parsed, HelpTopic::Lsp, options, takeAny)) {
        return *early;
    }
    if (!parsed.operands.empty()) {
        return usageError("'" + parsed.operands[0] +
                          "': lsp takes no file; the client opens its documents itself");
    }
    return line;
}

}  // namespace

CommandLine usageError(std::string problem) {
    CommandLine line = withAction(Action::UsageError);
    line.problem = std::move(problem);
    return line;
}

// Compares the name in the matched form, so "-h", "--he" and "--help" all arrive here as "help".
std::optional<CommandLine> helpOrVersion(const GivenOption& given, HelpTopic topic) {
    const std::string_view name = given.form->name;
    if (name == "version") {
        return withAction(Action::Version);
    }
    if (name != "help") {
        return std::nullopt;
    }
    CommandLine line = withAction(Action::Help);
    line.helpTopic = topic;
    return line;
}

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return {};
    }
    const std::vector<std::string> afterCommand(arguments.begin() + 1, arguments.end());
    // Only an exact first word is a command. A script named check can still be opened as "./check"
    // or with "-- check", since neither begins with that word.
    if (arguments[0] == "check") {
        return parseCheck(afterCommand);
    }
    if (arguments[0] == "simulate") {
        return parseSimulate(afterCommand);
    }
    if (arguments[0] == "paths") {
        return parsePaths(afterCommand);
    }
    if (arguments[0] == "lsp") {
        return parseLsp(afterCommand);
    }
    return parseProgram(arguments);
}

#pragma once
// What the command line asks for. With no arguments the program is the
// full-screen editor it always was; the rest is for a shell, a script or CI.
#include <optional>
#include <string>
#include <vector>

#include "analysis/finding.h"
#include "cli/option_parser.h"
#include "cli/usage_text.h"
#include "run/answer_file.h"
#include "run/caller_start.h"

enum class CheckFormat { Text, Json, Sarif };

// What `check` shows and what makes it fail.
struct CheckOptions {
    CheckFormat format = CheckFormat::Text;
    Severity showFrom = Severity::Note;   // --severity: findings at this level or above
    Severity failOn = Severity::Warning;  // --fail-on: exit 1 on a finding at this level or above
};

// The caller of a run, as `simulate` and `paths` set it up: the flags and
// the level start as the set-up screen starts them.
using CallerOptions = CallerStart;

// How `simulate` sets the run up.
struct SimulateOptions : CallerOptions {
    std::string answers;  // the answers file, "-" for standard input; empty: none
    std::string answerFile = ANSWER_FILE_NAME;
    bool answerFileGiven = false;  // --asw: answerFile exactly as given, not as F2 finds it
    std::string listing;           // where the closing listing goes; empty: nowhere
    std::string expect;            // the answer file the run must write, byte for byte; empty: none
    bool colour = false;           // the script's colours as ANSI sequences (--color)
};

enum class PathsFormat { Text, Json };

// What `paths` reports and where it keeps the paths, and the caller of each
// run as `simulate` sets it up.
struct PathsOptions : CallerOptions {
    std::string out;  // the folder for each path's answers and answer file; empty: none
    PathsFormat format = PathsFormat::Text;
};

struct CommandLine {
    enum class Action {
        Editor,      // no arguments: the start menu as always
        Help,        // --help, -h: the usage of helpTopic
        Version,     // --version, -V
        Check,       // check [OPTION]... FILE...: the scripts of files
        Simulate,    // simulate [OPTION]... FILE: the script run on files[0]
        Paths,       // paths [OPTION]... FILE: answers that run every branch of files[0]
        Lsp,         // lsp: the language server on standard input and output
        OpenFile,    // FILE: the editor on that script, files[0]
        UsageError,  // problem says what is wrong
    };
    Action action = Action::Editor;
    std::string problem;
    HelpTopic helpTopic = HelpTopic::Program;
    CheckOptions check;
    std::vector<std::string> files;
    SimulateOptions simulate;
    PathsOptions paths;
};

// Takes the arguments after the program name apart.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// A command line that is wrong for the reason problem gives.
CommandLine usageError(std::string problem);

// What --help or --version asks for when given to a command; nothing for any
// other option.
std::optional<CommandLine> helpOrVersion(const GivenOption& given, HelpTopic topic);

// Takes the options of a command in the order given, each with apply(given,
// options), which returns the problem with its value if any. The command
// line ends early at --help or --version, and at the first problem, which
// is then the usage error; nothing when every option was taken.
template <typename Options, typename Apply>
std::optional<CommandLine> takeOptions(const ParsedArguments& parsed, HelpTopic topic,
                                       Options& options, Apply apply) {
    for (const GivenOption& given : parsed.options) {
        if (std::optional<CommandLine> early = helpOrVersion(given, topic)) {
            return early;
        }
        if (std::optional<std::string> problem = apply(given, options)) {
            return usageError(*problem);
        }
    }
    if (!parsed.problem.empty()) {
        return usageError(parsed.problem);
    }
    return std::nullopt;
}

// The exit status of a usage error.
constexpr int USAGE_ERROR_STATUS = 2;

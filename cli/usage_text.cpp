/*
 * Builds the help, version and usage error texts as strings and leaves the printing to the caller.
 * The options and exit statuses of a command are kept as separate pieces, which both that
 * command's own help and the program's help put together, so the two cannot disagree. Values that
 * other code decides, such as the choices of an option or the range of levels, are taken from
 * there instead of being typed again. Each piece ends with its own newline, since the pieces are
 * joined without one.
 */
#include "cli/usage_text.h"

#include "cli/check_options.h"
#include "cli/simulate_arguments.h"
#include "run/answer_file.h"
#include "script/field_limits.h"

#ifndef ZEMLOR_VERSION
#error "the build gives ZEMLOR_VERSION, the version of the project"
#endif

namespace {

// The column where the descriptions of the options begin.
constexpr const char* PAD = "                      ";

// The help of a single command includes these lines; the program's help shows the same two options
// among its usage forms instead.
constexpr const char* COMMON_OPTIONS =
    "  -h, --help          show this help\n"
    "  -V, --version       show the version\n";

std::string checkOptions() {
    return "  --format=FORMAT     " + formatChoices() + " (SARIF 2.1.0); text (the default) is\n" +
           PAD + "FILE:LINE:COL: SEVERITY: MESSAGE [CODE], a finding a line\n" +
           "  --severity=LEVEL    show only the findings at LEVEL or above:\n" + PAD +
           severityChoices() + " (the default: all)\n" +
           "  --fail-on=LEVEL     exit with 1 on a finding at LEVEL or above:\n" + PAD +
           severityChoices() + " (the default: warning)\n";
}

std::string simulateOptions() {
    // PAD is wrapped in std::string because two character pointers cannot be added; once one
    // operand is a string, the rest of the chain may be plain literals. The level's default is
    // read from a freshly built SimulateOptions, so a change of the default there reaches the help
    // by itself.
    return "  --answers=FILE      the caller's answers, one a line; - reads standard input\n" +
           std::string(PAD) + "(for --answers or --expect, not both)\n" +
           "  --flags=SET         turn flags on, as " + flagSettingForm() + ";\n" + PAD +
           "repeat it for other sets\n" + "  --level=N           the caller's security level, " +
           std::to_string(SECURITY_FIRST) + " to " + std::to_string(SECURITY_LAST) + " (default " +
           SimulateOptions().level + ")\n" +
           "  --asw=PATH          write the answer file to PATH instead of " + ANSWER_FILE_NAME +
           "\n" + PAD + "(- for standard output, after what the caller saw)\n" +
           "  --listing=PATH      write the listing of the statements written to PATH\n" + PAD +
           "(- for standard output, after what the caller saw)\n" +
           "  --expect=ASW        compare the answer file written with ASW, byte for byte\n" +
           "  --color=WHEN        the script's colours as ANSI sequences: always, never\n" + PAD +
           "(the default), or auto when standard output is a terminal\n";
}

// The flag form and the level range are not repeated here; the wording sends the reader to
// simulate, so it holds only while both commands read these options alike.
std::string pathsOptions() {
    return std::string(
        "  --out=DIR           write path-N.answers and path-N.asw of each path to DIR\n"
        "  --format=FORMAT     text (the default) or json\n"
        "  --flags=SET         the caller's flags, as simulate takes them\n"
        "  --level=N           the caller's security level, as simulate takes it\n");
}

constexpr const char* OPTION_FORMS =
    "An option takes its value after '=' or as the next argument. Options may come\n"
    "before or after the files; '--' ends them.\n";

// Printed as it stands, without the line commandStatus adds for the other commands.
constexpr const char* EDITOR_STATUS =
    "  0  it was left as usual\n"
    "  1  it could not start, or it had to end\n"
    "  2  the command line is wrong\n";

constexpr const char* CHECK_STATUS =
    "  0  no finding at or above --fail-on\n"
    "  1  a finding at or above --fail-on\n"
    "  2  a file cannot be read, or the command line is wrong\n";

// These numbers are set by the status constants of the simulate command and of its output plan, so
// they have to change together. An output that cannot be opened gives 1, while one that is also an
// input gives 2.
constexpr const char* SIMULATE_STATUS =
    "  0  the run reached its end (with the answer file --expect names)\n"
    "  1  an answer was missing or refused, the answers or the expected answer file\n"
    "     could not be read, an output file could not be written, or the answer\n"
    "     file differs from --expect\n"
    "  2  the script cannot be read, or the command line is wrong (an output is the\n"
    "     same file as an input or as the other output)\n";

// A failed write to --out counts as 2 here, unlike simulate's output files, because 1 is taken by
// lines that ran on no path.
constexpr const char* PATHS_STATUS =
    "  0  every line that holds a command ran on some path\n"
    "  1  some line that holds a command ran on no path\n"
    "  2  the script cannot be read, the paths cannot be written to --out, or the\n"
    "     command line is wrong\n";

constexpr const char* LSP_STATUS =
    "  0  the client asked for shutdown, then exit\n"
    "  1  the input ended, or exit came without shutdown\n"
    "  2  the command line is wrong\n";

// The exit statuses of a command of the command line: its own, and the one
// that every command ends with when what it writes is lost.
std::string commandStatus(const char* status) {
    // The added line begins with "2  also", so it reads correctly only after a status text whose
    // last entry is 2, as it is in the four texts passed here.
    return status + std::string(
                        "  2  also when standard output or error cannot be written: the command\n"
                        "     ends there and says which and why\n");
}

// The part of a command's usage after what it does: its own options, those
// every command takes, how options are written, and its exit statuses.
std::string optionsAndStatus(const std::string& options, const char* status) {
    // COMMON_OPTIONS follows directly, so options must end with a newline or "-h" would run on
    // from its last line.
    return options + COMMON_OPTIONS + "\n" + OPTION_FORMS + "\nExit status:\n" +
           commandStatus(status);
}

// Descriptions of the usage forms start 35 characters in. A form that reaches past that has its
// description on the next line: "zemlor paths [OPTION]... FILE" is 29 characters after an indent
// of 7, so it ends at 36. The note on how options are written appears once, after the options of
// all the commands.
std::string programUsage() {
    return std::string(
               "Usage: zemlor                      edit scripts from the start menu\n"
               "       zemlor FILE                 edit the script FILE (new if it is "
               "not there)\n"
               "       zemlor check [OPTION]... FILE...\n"
               "                                   check scripts without a terminal\n"
               "       zemlor simulate [OPTION]... FILE\n"
               "                                   run a script without a terminal\n"
               "       zemlor paths [OPTION]... FILE\n"
               "                                   find answers that run every branch of "
               "a script\n"
               "       zemlor lsp                  the language server, for other editors\n"
               "       zemlor -h, --help           show this help\n"
               "       zemlor -V, --version        show the version\n"
               "\nOptions of check:\n") +
           checkOptions() + "\nOptions of simulate:\n" + simulateOptions() +
           "\nOptions of paths:\n" + pathsOptions() + "\n" + OPTION_FORMS +
           "'zemlor check --help', 'zemlor simulate --help', 'zemlor paths --help' and\n"
           "'zemlor lsp --help' show one command.\n" +
           "\nExit status of the editor:\n" + EDITOR_STATUS + "Exit status of check:\n" +
           commandStatus(CHECK_STATUS) + "Exit status of simulate:\n" +
           commandStatus(SIMULATE_STATUS) + "Exit status of paths:\n" +
           commandStatus(PATHS_STATUS) + "Exit status of lsp:\n" + commandStatus(LSP_STATUS);
}

std::string checkUsage() {
    return std::string(
               "Usage: zemlor check [OPTION]... FILE...\n"
               "Checks scripts without a terminal and reports what is wrong in them, each\n"
               "file's findings as soon as it is checked; a FILE of - is standard input.\n\n") +
           optionsAndStatus(checkOptions(), CHECK_STATUS);
}

std::string simulateUsage() {
    return std::string(
               "Usage: zemlor simulate [OPTION]... FILE\n"
               "Runs a script without a terminal, for a caller whose answers come one a\n"
               "line: what the caller sees goes to standard output, the statements the\n"
               "board writes to the answer file.\n\n") +
           optionsAndStatus(simulateOptions(), SIMULATE_STATUS);
}

std::string pathsUsage() {
    return std::string(
               "Usage: zemlor paths [OPTION]... FILE\n"
               "Finds a small set of answer sequences that together run every line of a\n"
               "script that answers can reach, making each If true and false where some\n"
               "answer can, and runs each as simulate runs it. For each path it prints the\n"
               "answers (one a line, as simulate --answers reads them) and the lines that\n"
               "ran; then how many lines that hold a command some path ran, and why each\n"
               "of the others runs on none.\n\n") +
           optionsAndStatus(pathsOptions(), PATHS_STATUS);
}

// Puts its parts together without optionsAndStatus, since that would add the note about options
// with values, and this command has none to list.
std::string lspUsage() {
    return std::string(
               "Usage: zemlor lsp [--stdio]\n"
               "Serves the Language Server Protocol on standard input and output, so that\n"
               "other editors show what check finds as the script is typed, and offer hover,\n"
               "completion, definitions and references of variables, symbols, folding,\n"
               "formatting and quick fixes. --stdio, which clients may add, changes nothing.\n"
               "The log goes to standard error.\n\n") +
           COMMON_OPTIONS + "\nExit status:\n" + commandStatus(LSP_STATUS);
}

}  // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new topic. Program leaves the switch and gets the full help below it.
std::string usageText(HelpTopic topic) {
    switch (topic) {
        case HelpTopic::Check:
            return checkUsage();
        case HelpTopic::Simulate:
            return simulateUsage();
        case HelpTopic::Paths:
            return pathsUsage();
        case HelpTopic::Lsp:
            return lspUsage();
        case HelpTopic::Program:
            break;
    }
    return programUsage();
}

std::string versionText() {
    // ZEMLOR_VERSION has to be a quoted string, because it is joined to the literals on either
    // side at compile time.
    return "zemlor " ZEMLOR_VERSION "\n";
}

// The problem is given without a final newline. The hint names the program's help whichever
// command was being read, as the text does not know the command.
std::string usageErrorText(const std::string& problem) {
    return "zemlor: " + problem + "\nTry 'zemlor --help'.\n";
}

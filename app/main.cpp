// With no arguments, or a script to edit, the program takes over the
// controlling terminal and hands control to the main flow, which never
// returns: the program ends through endProgram. The other commands of the
// command line run without a terminal.
#include <unistd.h>

#include <clocale>
#include <ostream>
#include <string>
#include <vector>

#include "app/main_flow.h"
#include "cli/check_command.h"
#include "cli/command_line.h"
#include "cli/paths_command.h"
#include "cli/simulate_command.h"
#include "lsp/run_server.h"
#include "platform/curses_terminal.h"
#include "platform/named_paths.h"
#include "platform/program_exit.h"
#include "platform/signals.h"
#include "platform/standard_streams.h"

namespace {

// What a command has for standard output, then for standard error.
int writeAndReturn(int status, const std::string& output, const std::string& errors,
                   StandardStreams& streams) {
    streams.out.write(output);
    streams.out.flush();
    streams.err.write(errors);
    return status;
}

// A script named on the command line must be a file, or a new name in a
// folder that exists (a new script, saved there later); anything else is
// refused before the terminal is taken over.
void refuseNonScript(const std::string& path) {
    if (std::string problem = editableScriptProblem(path); !problem.empty()) {
        endProgram(ProgramEnd{1, {}, "zemlor: " + path + ": " + problem + "\n"});
    }
}

// The commands that end without the editor; what they write goes through
// streams, which the caller finishes.
int runCommand(const CommandLine& command, StandardStreams& streams) {
    switch (command.action) {
        case CommandLine::Action::Help:
            return writeAndReturn(0, usageText(command.helpTopic), {}, streams);
        case CommandLine::Action::Version:
            return writeAndReturn(0, versionText(), {}, streams);
        case CommandLine::Action::Check: {
            StandardStreamBuffer reportBuffer(streams.out);
            StandardStreamBuffer errorBuffer(streams.err);
            std::ostream report(&reportBuffer);
            std::ostream errors(&errorBuffer);
            return runCheck(command, localeCharset(), report, errors);
        }
        case CommandLine::Action::Simulate: {
            SimulateRun run = runSimulate(command, localeCharset(), streams);
            streams.err.write(run.notices);  // said before what was loaded runs
            return writeAndReturn(run.status, run.output, run.errors, streams);
        }
        case CommandLine::Action::Lsp: {
            StandardStreamBuffer logBuffer(streams.err);
            std::ostream log(&logBuffer);
            FileDescriptorSource input(STDIN_FILENO);
            return runLanguageServer(input, streams.out, log);
        }
        case CommandLine::Action::Paths: {
            PathsResult paths = runPaths(command, localeCharset());
            return writeAndReturn(paths.status, paths.output, paths.errors, streams);
        }
        default:
            return writeAndReturn(USAGE_ERROR_STATUS, {}, usageErrorText(command.problem), streams);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    CommandLine command = parseCommandLine(arguments);
    bool openFile = command.action == CommandLine::Action::OpenFile;
    if (command.action != CommandLine::Action::Editor && !openFile) {
        StandardStreams streams;
        const int status = runCommand(command, streams);
        return finishStandardStreams(streams, status);
    }
    if (openFile) {
        refuseNonScript(command.files[0]);
    }
    // Before the terminal is taken over, so that curses leaves these signals to us.
    installSignalHandlers();
    CursesTerminal terminal;
    if (std::string problem = terminal.open(); !problem.empty()) {
        endProgram(ProgramEnd{1, {}, "zemlor: " + problem + "\n"});
    }
    setActiveTerminal(&terminal);
    if (openFile) {
        runMainOnFile(command.files[0]);
    }
    runMain();
}

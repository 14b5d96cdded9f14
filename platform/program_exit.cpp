#include "platform/program_exit.h"

#include <cstdio>
#include <cstdlib>

namespace {
ExitHook exitHook = nullptr;
void (*terminalRestorer)() = nullptr;
}  // namespace

ExitHook setExitHook(ExitHook hook) {
    ExitHook previous = exitHook;
    exitHook = hook;
    return previous;
}

void setTerminalRestorer(void (*restore)()) {
    terminalRestorer = restore;
}

void endProgram(int status, std::string_view output) {
    ProgramEnd end{status, std::string(output)};
    if (exitHook != nullptr) {
        exitHook(end);
    }
    if (terminalRestorer != nullptr) {
        terminalRestorer();
    }
    std::fwrite(end.output.data(), 1, end.output.size(), stdout);
    std::fflush(stdout);
    std::exit(status);
}

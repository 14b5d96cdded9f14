/*
 * Ends the process in one place: an installed hook sees the ending first, and otherwise the
 * terminal is restored, both texts are written and the process exits. Hook and restorer are
 * file-wide pointers, null until set.
 */
#include "platform/program_exit.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {
ExitHook exitHook = nullptr;
void (*terminalRestorer)() = nullptr;

void writeAll(const std::string& text, std::FILE* stream) {
    std::fwrite(text.data(), 1, text.size(), stream);
    // Flushed at once, so buffered output cannot appear after the notice on stderr.
    std::fflush(stream);
}
}  // namespace

ExitHook setExitHook(ExitHook hook) {
    ExitHook previous = exitHook;
    exitHook = hook;
    return previous;
}

void setTerminalRestorer(void (*restore)()) {
    terminalRestorer = restore;
}

void endProgram(const ProgramEnd& end) {
    if (exitHook != nullptr) {
        exitHook(end);
    }
    if (terminalRestorer != nullptr) {
        terminalRestorer();
    }
    writeAll(end.output, stdout);
    writeAll(end.notice, stderr);
    std::exit(end.status);
}

void endProgram(int status, std::string_view output) {
    endProgram(ProgramEnd{status, std::string(output), {}});
}

bool standardOutputIsTerminal() {
    return ::isatty(STDOUT_FILENO) != 0;
}

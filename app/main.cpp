// The program takes over the controlling terminal and hands control to the
// main flow, which never returns: the program ends through endProgram.
#include <clocale>
#include <string>

#include "app/main_flow.h"
#include "platform/curses_terminal.h"
#include "platform/program_exit.h"
#include "platform/signals.h"

int main() {
    std::setlocale(LC_ALL, "");
    // Before the terminal is taken over, so that curses leaves these signals to us.
    installSignalHandlers();
    CursesTerminal terminal;
    if (std::string problem = terminal.open(); !problem.empty()) {
        endProgram(ProgramEnd{1, {}, "zemlor: " + problem + "\n"});
    }
    setActiveTerminal(&terminal);
    runMain();
}

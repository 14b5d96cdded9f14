#pragma once
// The one way the program ends: the terminal is given back first, then the
// message (if any) goes to standard output, where it stays readable on the
// normal screen, then the notice (if any) to standard error, and the process
// exits with the status.
#include <string>
#include <string_view>

struct ProgramEnd {
    int status;          // the process exit status
    std::string output;  // what is printed on standard output, exactly as given
    std::string notice;  // what is printed on standard error, exactly as given
};

// A hook that replaces the real ending. It must not return: the tests install
// one that throws, so that an ending is observable without ending the test.
using ExitHook = void (*)(const ProgramEnd& end);

// Installs the hook and returns the one it replaces (nullptr: the real ending).
ExitHook setExitHook(ExitHook hook);

// Registers how the terminal is put back to the state the program found it in.
// Called once by the terminal layer when it takes over the terminal.
void setTerminalRestorer(void (*restore)());

[[noreturn]] void endProgram(const ProgramEnd& end);
[[noreturn]] void endProgram(int status, std::string_view output = {});

// True when standard output goes to a terminal (for output that may colour
// itself, as a command-line run does with --color=auto).
bool standardOutputIsTerminal();

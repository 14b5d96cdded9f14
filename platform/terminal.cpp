/*
 * Holds a pointer to the terminal in use, which it never deletes; asking before one is set aborts.
 */
#include "platform/terminal.h"

#include <cstdio>
#include <cstdlib>

namespace {
Terminal* active = nullptr;
}

Terminal& activeTerminal() {
    if (active == nullptr) {
        std::fputs("no terminal installed\n", stderr);
        std::abort();
    }
    return *active;
}

void setActiveTerminal(Terminal* terminal) {
    active = terminal;
}

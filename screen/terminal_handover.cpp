/*
 * Presents the buffer before suspending the terminal, and resumes it afterwards.
 */
#include "screen/terminal_handover.h"

#include "platform/terminal.h"
#include "screen/screen.h"

void handTerminalOver() {
    presentScreen();
    activeTerminal().suspend();
}

void takeTerminalBack() {
    activeTerminal().resume();
}

/*
 * Presents the blank screen before endProgram, since nothing after that call runs.
 */
#include "app/fatal_error.h"

#include "platform/program_exit.h"
#include "screen/screen.h"

void endWithFatalError(std::string_view message) {
    clearScreen();
    setCursor(24, 0);
    presentScreen();
    endProgram(1, message);
}

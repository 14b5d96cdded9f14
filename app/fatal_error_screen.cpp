/*
 * Clears and presents the screen, then hands the message to endProgram.
 */
#include "app/fatal_error_screen.h"

#include "platform/program_exit.h"
#include "screen/screen.h"

void endOnFatalErrorScreen(std::string_view message) {
    clearScreen();
    setCursor(24, 0);
    presentScreen();
    endProgram(1, message);
}

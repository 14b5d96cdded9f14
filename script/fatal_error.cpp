/*
 * Ends the program with status 1, first calling an installed ending; should that return,
 * endProgram still runs.
 */
#include "script/fatal_error.h"

#include "platform/program_exit.h"

namespace {

FatalErrorEnding installedEnding = nullptr;

}  // namespace

void setFatalErrorEnding(FatalErrorEnding ending) {
    installedEnding = ending;
}

void endWithFatalError(std::string_view message) {
    if (installedEnding != nullptr) {
        installedEnding(message);
    }
    endProgram(1, message);
}

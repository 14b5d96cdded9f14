#pragma once
// How a fatal error of the script document looks: a blank screen with the
// cursor on its last row, the message on standard output, exit status 1.
// Installed by wireProgram.
#include <string_view>

[[noreturn]] void endOnFatalErrorScreen(std::string_view message);

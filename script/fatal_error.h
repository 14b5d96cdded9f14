#pragma once
// The script document's fatal errors (a script that cannot be opened, a store
// that cannot be had) end the program with exit status 1 and the message on
// standard output. What the screen shows meanwhile is the program's affair:
// app/ installs the ending that draws it, so this layer needs no screen.
#include <string_view>

// Ends the program for a fatal error. It must not return.
using FatalErrorEnding = void (*)(std::string_view message);

// Installs the ending; nullptr (the start) ends without touching the screen.
void setFatalErrorEnding(FatalErrorEnding ending);

[[noreturn]] void endWithFatalError(std::string_view message);

#pragma once
// The editor's fatal errors (a script that cannot be opened, a store that
// cannot be had): the screen is cleared with the cursor on its last row, the
// message goes to standard output and the program ends with exit status 1.
// Nothing is saved.
#include <string_view>

[[noreturn]] void endWithFatalError(std::string_view message);

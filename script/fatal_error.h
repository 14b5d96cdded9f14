#pragma once
// The ending of the script document's fatal errors: a blank screen with the
// cursor on its last row, the message on standard output, exit status 1.
#include <string_view>

[[noreturn]] void endWithFatalError(std::string_view message);

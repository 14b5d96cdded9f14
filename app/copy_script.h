#pragma once
// Copies a script file exactly, line ends included.
#include <string_view>

// Returns 1 when the whole file was copied, 0 when either file cannot be
// opened or the copy could not be written completely.
int copyScriptFile(std::string_view sourcePath, std::string_view destPath);

#pragma once
// The options of `zemlor paths` taken apart.
#include <string>
#include <vector>

#include "cli/command_line.h"

// Reads the arguments after "paths"; on a mistake the result is a usage
// error saying what is wrong.
CommandLine parsePaths(const std::vector<std::string>& arguments);

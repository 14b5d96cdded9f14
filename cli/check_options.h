#pragma once
// The options of `zemlor check` taken apart.
#include <string>
#include <vector>

#include "cli/command_line.h"

// Reads the arguments after "check"; on a mistake the result is a usage
// error saying what is wrong.
CommandLine parseCheck(const std::vector<std::string>& arguments);

// The values --format and --severity take, as "text, json or sarif".
std::string formatChoices();
std::string severityChoices();

#pragma once
// The options of `zemlor simulate` taken apart.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"

// Reads the arguments after "simulate"; on a mistake the result is a usage
// error saying what is wrong.
CommandLine parseSimulate(const std::vector<std::string>& arguments);

// How --flags is written, as its usage and its errors say it.
std::string flagSettingForm();

// Sets the caller's --flags ("A=1,3": those flags of set A on) or --level
// from its value, as `simulate` and `paths` both take them; the problem, and
// nothing changed, when the value is wrong.
std::optional<std::string> applyCallerOption(std::string_view name, const std::string& value,
                                             CallerOptions& caller);

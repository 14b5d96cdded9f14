#pragma once
// The options of `zemlor simulate` taken apart.
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"

// Reads the arguments after "simulate"; on a mistake the result is a usage
// error saying what is wrong.
CommandLine parseSimulate(const std::vector<std::string>& arguments);

// Turns the flags of a set on as "A=1,3" names them; the problem, and no flag
// changed, when the text is not a set letter, "=" and flag numbers apart by
// commas.
std::optional<std::string> applyFlagSetting(const std::string& setting,
                                            std::array<FlagSet, FLAG_SET_COUNT>& flags);

// How --flags is written, as its usage and its errors say it.
std::string flagSettingForm();

// Why a --level value is no security level; nothing when it is one.
std::optional<std::string> levelProblem(const std::string& value);

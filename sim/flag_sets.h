#pragma once
// The dummy caller's four flag sets A to D as the set-up screen last left
// them: "X" for a flag that is on, "-" for one that is off. They start all
// off and carry over from one simulation run to the next for as long as the
// program runs.
#include <array>

#include "script/field_limits.h"

using FlagSet = std::array<char, FLAGS_PER_SET + 1>;  // NUL-terminated

extern std::array<FlagSet, FLAG_SET_COUNT> flagSets;

constexpr FlagSet FLAGS_ALL_OFF = {'-', '-', '-', '-', '-', '-', '-', '-', '\0'};

#pragma once
// The dummy caller as a run finds it: its four flag sets A to D, "X" for a
// flag that is on and "-" for one that is off, and its security level. F2
// takes them from the set-up screen, `simulate` and `paths` from their
// options; the run keeps them as the script changes them.
#include <array>
#include <string>

#include "script/field_limits.h"

using FlagSet = std::array<char, FLAGS_PER_SET + 1>;  // NUL-terminated
using FlagSets = std::array<FlagSet, FLAG_SET_COUNT>;

constexpr FlagSet FLAGS_ALL_OFF = {'-', '-', '-', '-', '-', '-', '-', '-', '\0'};

struct CallerStart {
    FlagSets flags{FLAGS_ALL_OFF, FLAGS_ALL_OFF, FLAGS_ALL_OFF, FLAGS_ALL_OFF};
    std::string level = "0";
};

#pragma once
// Passing over the lines of an If branch that is not taken.
#include <optional>

#include "script/line_store.h"

// Where execution goes on after a failed If at ifLine: the line after its
// Else, or its Endif (which is then executed); nested Ifs are passed over
// whole. Nothing when the script ends first: the Endif is missing.
std::optional<int> skipFailedIf(const LineStore& store, int ifLine);

// Where execution goes on after an Else reached at elseLine in the normal
// flow: its Endif, passing over any further Else. Nothing when it is missing.
std::optional<int> skipElseBranch(const LineStore& store, int elseLine);

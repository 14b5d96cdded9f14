#pragma once
// How much memory the program may still allocate: the line store takes its
// size from this figure.
#include <cstdint>

std::uint64_t hostFreeMemoryBytes();

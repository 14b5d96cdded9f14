#pragma once
// How much memory the program may still allocate, as the line store's sizing
// rule asks for it.
#include <cstdint>

std::uint64_t hostFreeMemoryBytes();

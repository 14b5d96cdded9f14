#pragma once
// What every fuzz target does when a property it checks does not hold: says
// which, and aborts, so that libFuzzer keeps the input that did it.
#include <cstdio>
#include <cstdlib>

inline void check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

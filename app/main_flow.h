#pragma once
// The program's entry: start-up once, then editing runs without end. Does not
// return; the program ends in the start menu or on a fatal error.
[[noreturn]] void runMain();

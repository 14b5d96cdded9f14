#pragma once
// The script the benchmark edits: 1000 lines in blocks of twenty, each a
// question with a choice, an If with a nested If and their Elses, an Ask
// with its answer written out with a label, and a listed answer, as a
// survey of some length is written.
#include <string>

inline constexpr int BENCH_SCRIPT_LINES = 1000;

// The script, LF ended; edit numbers the text of one question in its
// middle, so that each edit number gives another document of the same shape.
std::string benchScript(int edit);

// Where a one-character edit lands in the middle of the script: a line
// (from 0) and a character, inside the text of a Display, which leaves the
// script as sound as it was, or inside the keyword of a GetChoice, which
// makes it an unknown command. Each pair of edits has a place of its own.
struct EditPlace {
    int line;
    int character;
    bool inKeyword;
};
EditPlace editPlace(int pair);

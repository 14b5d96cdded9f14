#pragma once
// The caller's answers of `zemlor simulate`, one a line of the file that
// --answers names.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/script_text.h"

struct Answers {
    std::vector<std::string> lines;  // one answer each, without its line end
    bool cut = false;                // the input went on beyond the bytes read
};

// The answers of an open input (a file, a pipe, standard input), read to its
// end but at most limit bytes: a run takes one answer a line of its script,
// so a stream without end (/dev/zero) need not be read for good. Text in a
// UTF-8 charset is read as UTF-8 (cp437FromUtf8). Nothing when a read fails.
std::optional<Answers> readAnswers(std::FILE* input, OutputCharset charset, std::int64_t limit);

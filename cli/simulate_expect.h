#pragma once
// `zemlor simulate --expect ASW`: the answer file a run writes, compared byte
// for byte with the one it is expected to write, so that a questionnaire's
// answers become a test.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "cli/script_text.h"

// The whole of an expected answer file, read from its open input (at most
// what a script may hold); nothing when it cannot be read.
std::optional<std::string> readExpected(std::FILE* input);

// Empty when written equals expected byte for byte. Otherwise what to say on
// standard error: a line naming the first statement that differs (quoting
// at most its first 80 characters, and "…" after them), then a unified diff
// of the two as text lines, expected first, a line cut with "…" where it
// grows past the longest a run writes.
std::string answerFileDifference(const std::string& expectedName, std::string_view expected,
                                 const std::string& writtenName, std::string_view written,
                                 OutputCharset charset);

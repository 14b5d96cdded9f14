#pragma once
// The caller's answers of `zemlor simulate`, one a line of the file that
// --answers names.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/script_text.h"

// The answers of the file at path ("-": standard input; empty: none). Text
// in a UTF-8 charset is read as UTF-8 (cp437FromUtf8). Nothing when the file
// cannot be read, and why in errors.
std::optional<std::vector<std::string>> readAnswers(const std::string& path, OutputCharset charset,
                                                    std::string& errors);

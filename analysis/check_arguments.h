#pragma once
// The argument checks: what is wrong with the argument text of one command,
// read with the same functions the simulator reads it with.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/finding_places.h"
#include "script/script_line.h"

// One thing wrong with a line, and what of the line it is about.
struct Problem {
    enum class Where {
        Keyword,  // the keyword, or the unknown word
        Text,     // the span of the text
        Command,  // the whole command, keyword and text
    };
    FindingCode code;
    std::string message;
    Where where = Where::Keyword;
    TextSpan span{0, 0};
};

// The problems of one line of the store; none for commands without argument
// and for blank lines.
std::vector<Problem> argumentProblems(CommandCode code, std::string_view text);

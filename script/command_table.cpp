#include "script/command_table.h"

#include <array>

namespace {

constexpr std::array<const char*, COMMAND_COUNT> KEYWORDS = {
    "Ask",         "Changecolor", "Clearscreen",  "Display",      "Endif", "If",
    "GetChoice",   "ListAnswer",  "OutputAnswer", "PostInfo",     "Quit",  "SetFlag",
    "SetSecurity", "Else",        "LogEntry",     "UpdateBoards", " ",     "<UNKNOWN COMMAND>",
};

// Only a to z fold; bytes of code page 437 above 127 compare as they are.
char upperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool sameWord(std::string_view word, std::string_view keyword) {
    if (word.size() != keyword.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (upperAscii(word[i]) != upperAscii(keyword[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

const char* commandKeyword(int code) {
    // A code outside the table never comes from the store; showing it as an
    // unknown command is safer than reading past the table.
    if (code < 0 || code >= COMMAND_COUNT) {
        return KEYWORDS[CMD_UNKNOWN];
    }
    return KEYWORDS[code];
}

CommandCode findCommand(std::string_view word) {
    for (int code = CMD_ASK; code <= LAST_KEYWORD_CODE; ++code) {
        if (sameWord(word, KEYWORDS[code])) {
            return static_cast<CommandCode>(code);
        }
    }
    return CMD_UNKNOWN;
}

std::string displayForm(const ScriptLine& line) {
    std::string form = commandKeyword(line.code);
    form += ' ';
    form += lineText(line);
    return form;
}

#include "script/command_table.h"

#include <array>

#include "script/letter_case.h"

namespace {

constexpr std::array<const char*, COMMAND_COUNT> KEYWORDS = {
    "Ask",         "Changecolor", "Clearscreen",  "Display",      "Endif", "If",
    "GetChoice",   "ListAnswer",  "OutputAnswer", "PostInfo",     "Quit",  "SetFlag",
    "SetSecurity", "Else",        "LogEntry",     "UpdateBoards", " ",     "<UNKNOWN COMMAND>",
};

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
        if (equalIgnoringCase(word, KEYWORDS[code])) {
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

#pragma once
// What a command means and what its fields are, in words for a person: the
// language server shows it on hover and as the documentation of a
// completion. The ranges come from the field limits, so the help says what
// the checks and the simulator hold a line to.
#include <string>
#include <vector>

#include "script/script_line.h"

struct FieldHelp {
    std::string name;     // "maximum length"
    std::string range;    // "1 to 255"; empty when the field has no range ("quoted text")
    std::string meaning;  // "the longest answer the caller may type"
    bool optional = false;
};

struct CommandHelp {
    std::string meaning;  // "ask the caller to type an answer"
    std::string form;     // "Ask maximum variable [minimum]"; empty for a line that is no command
    std::vector<FieldHelp> fields;
    std::string notes;  // one or two sentences more, may be empty
};

// For CMD_ASK .. CMD_UPDATEBOARDS (and CMD_TEXT, CMD_UNKNOWN with a short meaning).
CommandHelp commandHelp(CommandCode code);

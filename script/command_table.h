#pragma once
// The command table: the one place where the keywords are spelled. The reader
// looks words up here; the writer and the editor print from it.
#include <string>
#include <string_view>

#include "script/script_line.h"

// The keyword of a code, exactly as written to a file and shown ("Changecolor",
// "GetChoice"); " " for CMD_TEXT and "<UNKNOWN COMMAND>" for CMD_UNKNOWN.
const char* commandKeyword(int code);

// The code 0 to 15 whose keyword equals the word, comparing the letters a to z
// without regard to case and every other byte as it is; CMD_UNKNOWN when none does.
CommandCode findCommand(std::string_view word);

// What the editor shows for a line: the keyword, one blank, the text.
std::string displayForm(const ScriptLine& line);

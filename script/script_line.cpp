/*
 * Reads and writes the fixed-size text of a record and trims white space from views. setLine and
 * clearLine both write through setLineText, so cutting and NUL padding happen in one place.
 */
#include "script/script_line.h"

#include <cstring>

std::string_view lineText(const ScriptLine& line) {
    const void* nul = std::memchr(line.text, '\0', sizeof line.text);
    std::size_t length =
        nul == nullptr ? SCRIPT_TEXT_MAX : static_cast<const char*>(nul) - line.text;
    return {line.text, length};
}

bool setLineText(ScriptLine& line, std::string_view text) {
    bool fits = text.size() <= static_cast<std::size_t>(SCRIPT_TEXT_MAX);
    std::size_t length = fits ? text.size() : SCRIPT_TEXT_MAX;
    std::memcpy(line.text, text.data(), length);
    // length is at most 234, so at least one byte is zeroed and the text stays terminated.
    std::memset(line.text + length, 0, sizeof line.text - length);
    return fits;
}

bool setLine(ScriptLine& line, CommandCode code, std::string_view text) {
    line.code = code;
    return setLineText(line, text);
}

void clearLine(ScriptLine& line) {
    setLine(line, CMD_TEXT, "");
    // setLine leaves fileLine alone.
    line.fileLine = 0;
}

std::string_view trimmedText(std::string_view text) {
    while (!text.empty() && isWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

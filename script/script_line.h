#pragma once
// One line of a questionnaire script as the program holds it: the command's
// code and its argument text. The keyword itself is never stored; the command
// table gives it back from the code. Texts are code page 437 bytes, kept as
// they are.
#include <cstdint>
#include <string_view>

// The commands of the questionnaire language (0 to 15) and the two kinds of
// line that are not commands (16, 17), in the order of the command table.
enum CommandCode : std::int16_t {
    CMD_ASK = 0,
    CMD_CHANGECOLOR = 1,
    CMD_CLEARSCREEN = 2,
    CMD_DISPLAY = 3,
    CMD_ENDIF = 4,
    CMD_IF = 5,
    CMD_GETCHOICE = 6,
    CMD_LISTANSWER = 7,
    CMD_OUTPUTANSWER = 8,
    CMD_POSTINFO = 9,
    CMD_QUIT = 10,
    CMD_SETFLAG = 11,
    CMD_SETSECURITY = 12,
    CMD_ELSE = 13,
    CMD_LOGENTRY = 14,
    CMD_UPDATEBOARDS = 15,
    CMD_TEXT = 16,     // a blank line, for layout only
    CMD_UNKNOWN = 17,  // a line whose first word is no keyword; its text is the whole line
};

constexpr int COMMAND_COUNT = 18;
constexpr int LAST_KEYWORD_CODE = CMD_UPDATEBOARDS;

constexpr bool isCommandCode(int code) {
    return code >= CMD_ASK && code <= LAST_KEYWORD_CODE;
}

constexpr int SCRIPT_TEXT_SIZE = 235;                  // bytes of a text, its NUL included
constexpr int SCRIPT_TEXT_MAX = SCRIPT_TEXT_SIZE - 1;  // characters a text can hold
// A record's size as the store counts it when it sizes itself by the free
// memory: the 2-byte code and the text, with no padding.
constexpr int SCRIPT_LINE_BYTES = 2 + SCRIPT_TEXT_SIZE;

struct ScriptLine {
    CommandCode code;
    char text[SCRIPT_TEXT_SIZE];  // NUL-terminated
    // The line of the file the record was read from, from 1 (the numbers
    // `check` reports); 0 for a line made in the editor. A dialog writing
    // over a line leaves it, a moved line takes it along, a copy has none.
    std::int32_t fileLine;
};

// The text of a line, up to its NUL (never past the record).
std::string_view lineText(const ScriptLine& line);

// Makes the line's text the given bytes, cut to SCRIPT_TEXT_MAX characters.
// Returns false when the text had to be cut.
bool setLineText(ScriptLine& line, std::string_view text);

// Sets code and text together, as a dialog or the reader writes a line.
bool setLine(ScriptLine& line, CommandCode code, std::string_view text);

// Makes the record a blank line with an empty text, from no file line: what
// every record at or after the line count holds.
void clearLine(ScriptLine& line);

// The white space that separates words in a script line (the C locale's set).
constexpr bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The text without the white space at its start and end.
std::string_view trimmedText(std::string_view text);

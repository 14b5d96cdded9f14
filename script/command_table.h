#pragma once
// The command table: each command of the language described once, a row per
// code. The keyword is spelled only here; the reader looks words up here and
// asks what to do with the words after a keyword; the writer and the editor
// print from it; the checks, the analyses, the help and the language server
// take each command's fields, its ranges and its answer variable from it.
#include <array>
#include <string>
#include <string_view>

#include "script/script_line.h"

// What a field of an argument text is.
enum class FieldKind {
    Number,  // a number as the run reads it ("%d")
    Word,    // one word, as written (GetChoice's choices)
    Flag,    // a flag letter and its number as one word (SetFlag's D7)
    Switch,  // ON or OFF
    Equals,  // the "=" between If's variable and its value
    Quoted,  // a text in double quotes
};

// One field: its name as the help and the forms spell it, its kind, and the
// range of its value (for a Number), of its length in characters (for a Word
// or a Quoted text) or of its number (for a Flag); 0 to 0 where no range holds.
struct CommandField {
    std::string_view name;
    FieldKind kind;
    int first = 0;
    int last = 0;
    bool optional = false;
};

// What a command does with its answer variable.
enum class VariableRole {
    None,
    Assigns,  // the caller's answer goes into it
    Reads,    // its answer is tested, shown or written
};

// What the reader does with the words after a keyword on the same line.
enum class WordsAfter {
    // A word outside quotes that is no number, ON, OFF or "=" begins a new command.
    Split,
    // The first word is the command's own (choices, a flag) unless it is a
    // keyword; the words after that are taken as after Split.
    KeepFirst,
};

constexpr int MOST_FIELDS = 3;
constexpr int NO_FIELD = -1;

struct CommandRow {
    std::string_view keyword;  // as written to a file and shown
    std::array<CommandField, MOST_FIELDS> fields{};
    int fieldCount = 0;  // 0: no argument, the text is one blank
    int variableField = NO_FIELD;
    VariableRole variable = VariableRole::None;
    WordsAfter wordsAfter = WordsAfter::Split;

    // Field index (from 0) of the row.
    constexpr const CommandField& field(int index) const {
        return fields[static_cast<std::size_t>(index)];
    }
};

// The row of a code; a code outside the table gets CMD_UNKNOWN's row.
const CommandRow& commandRow(int code);

// The keyword of a code, exactly as written to a file and shown ("Changecolor",
// "GetChoice"); " " for CMD_TEXT and "<UNKNOWN COMMAND>" for CMD_UNKNOWN.
const char* commandKeyword(int code);

// The code 0 to 15 whose keyword equals the word, comparing the letters a to z
// without regard to case and every other byte as it is; CMD_UNKNOWN when none does.
CommandCode findCommand(std::string_view word);

// Whether the command's answer variable is one the caller's answer goes
// into, or one the command reads.
bool assignsVariable(CommandCode code);
bool readsVariable(CommandCode code);

// The field that holds the command's answer variable: its name and range.
const CommandField& variableFieldOf(CommandCode code);

// The fields as a line writes them, for the help: "maximum variable [minimum]",
// "variable = \"value\"", "flag ON|OFF"; empty for a command without argument.
std::string fieldsForm(CommandCode code);

// What the editor shows for a line: the keyword, one blank, the text.
std::string displayForm(const ScriptLine& line);

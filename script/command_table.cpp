#include "script/command_table.h"

#include "script/field_limits.h"
#include "script/letter_case.h"

namespace {

using Kind = FieldKind;

constexpr CommandField VARIABLE{"variable", Kind::Number, VARIABLE_FIRST, VARIABLE_LAST};

constexpr CommandField quoted(std::string_view name, int longest, bool optional = false) {
    return {name, Kind::Quoted, 0, longest, optional};
}

constexpr CommandRow withoutArgument(std::string_view keyword) {
    return {keyword};
}

// In the order of the codes: a row's place is its code. The static_assert
// below checks the ends of the table and the two codes of lines that are no
// command; the reader's tests, every keyword read back as its code.
constexpr std::array<CommandRow, COMMAND_COUNT> ROWS = {{
    {"Ask",
     {{{"maximum", Kind::Number, ASK_LENGTH_FIRST, ASK_LENGTH_LAST},
       VARIABLE,
       {"minimum", Kind::Number, ASK_LENGTH_FIRST, ASK_LENGTH_LAST, true}}},
     3,
     1,
     VariableRole::Assigns},
    {"Changecolor",
     {{{"foreground", Kind::Number, COLOR_FIRST, FOREGROUND_LAST},
       {"background", Kind::Number, COLOR_FIRST, BACKGROUND_LAST}}},
     2},
    withoutArgument("Clearscreen"),
    {"Display", {{quoted("text", QUOTED_TEXT_MAX)}}, 1},
    withoutArgument("Endif"),
    {"If",
     {{VARIABLE, {"=", Kind::Equals}, quoted("value", IF_VALUE_MAX)}},
     3,
     0,
     VariableRole::Reads},
    {"GetChoice",
     {{{"choices", Kind::Word, CHOICES_FIRST, CHOICES_LAST}, VARIABLE}},
     2,
     1,
     VariableRole::Assigns,
     WordsAfter::KeepFirst},
    {"ListAnswer", {{VARIABLE}}, 1, 0, VariableRole::Reads},
    {"OutputAnswer",
     {{quoted("label", OUTPUT_LABEL_MAX, true), VARIABLE}},
     2,
     1,
     VariableRole::Reads},
    withoutArgument("PostInfo"),
    withoutArgument("Quit"),
    {"SetFlag",
     {{{"flag", Kind::Flag, 1, FLAGS_PER_SET}, {"switch", Kind::Switch}}},
     2,
     NO_FIELD,
     VariableRole::None,
     WordsAfter::KeepFirst},
    {"SetSecurity", {{{"level", Kind::Number, SECURITY_FIRST, SECURITY_LAST}}}, 1},
    withoutArgument("Else"),
    {"LogEntry", {{quoted("text", QUOTED_TEXT_MAX)}}, 1},
    withoutArgument("UpdateBoards"),
    withoutArgument(" "),
    withoutArgument("<UNKNOWN COMMAND>"),
}};

constexpr bool rowsAgree() {
    for (const CommandRow& row : ROWS) {
        const bool hasVariable = row.variable != VariableRole::None;
        if (row.fieldCount > MOST_FIELDS || hasVariable != (row.variableField != NO_FIELD) ||
            row.variableField >= row.fieldCount) {
            return false;
        }
    }
    return true;
}

static_assert(ROWS[CMD_ASK].keyword == "Ask" && ROWS[CMD_UPDATEBOARDS].keyword == "UpdateBoards" &&
              ROWS[CMD_TEXT].keyword == " " && ROWS[CMD_UNKNOWN].keyword == "<UNKNOWN COMMAND>");
static_assert(rowsAgree(), "a row's answer variable must be one of its fields");

}  // namespace

const CommandRow& commandRow(int code) {
    // A code outside the table never comes from the store; taking it as an
    // unknown command is safer than reading past the table.
    if (code < 0 || code >= COMMAND_COUNT) {
        return ROWS[CMD_UNKNOWN];
    }
    return ROWS[static_cast<std::size_t>(code)];
}

const char* commandKeyword(int code) {
    return commandRow(code).keyword.data();  // each a literal, so NUL-terminated
}

CommandCode findCommand(std::string_view word) {
    for (int code = CMD_ASK; code <= LAST_KEYWORD_CODE; ++code) {
        if (equalIgnoringCase(word, commandRow(code).keyword)) {
            return static_cast<CommandCode>(code);
        }
    }
    return CMD_UNKNOWN;
}

bool assignsVariable(CommandCode code) {
    return commandRow(code).variable == VariableRole::Assigns;
}

bool readsVariable(CommandCode code) {
    return commandRow(code).variable == VariableRole::Reads;
}

const CommandField& variableFieldOf(CommandCode code) {
    const CommandRow& row = commandRow(code);
    // Any other command is given the range the answer variables have.
    return row.variableField == NO_FIELD ? VARIABLE : row.field(row.variableField);
}

namespace {

// A field as the form of a line writes it: a quoted text in its quotes, a
// switch as its two words, an optional field in brackets.
std::string writtenField(const CommandField& field) {
    std::string written;
    if (field.kind == FieldKind::Quoted) {
        written += '"';
        written += field.name;
        written += '"';
    } else if (field.kind == FieldKind::Switch) {
        written += SWITCH_ON;
        written += '|';
        written += SWITCH_OFF;
    } else {
        written += field.name;
    }
    return field.optional ? "[" + written + "]" : written;
}

}  // namespace

std::string fieldsForm(CommandCode code) {
    const CommandRow& row = commandRow(code);
    std::string form;
    for (int i = 0; i < row.fieldCount; ++i) {
        form += i == 0 ? "" : " ";
        form += writtenField(row.field(i));
    }
    return form;
}

std::string displayForm(const ScriptLine& line) {
    std::string form = commandKeyword(line.code);
    form += ' ';
    form += lineText(line);
    return form;
}

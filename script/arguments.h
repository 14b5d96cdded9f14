#pragma once
// The argument texts of the questionnaire commands: how a dialog builds one
// from the operator's typing, how a dialog takes an existing line apart to
// start from its values, and what the simulator reads from it. These are the
// only functions that take an argument text apart; the reader and the writer
// carry texts unchanged.
//
// The forms, fields joined by one blank:
//   Ask           maximum variable [minimum]
//   Changecolor   foreground background
//   Display       "text"              LogEntry  "text"
//   If            variable = "value"
//   GetChoice     choices variable
//   ListAnswer    variable            SetSecurity  level
//   OutputAnswer  ["label" ]variable
//   SetFlag       flag ON|OFF         (flag: a letter A-D and a number 1-8, as in D7)
//   Clearscreen, Endif, Else, PostInfo, Quit, UpdateBoards: no argument, the text " ".
// Typed fields go into a text exactly as typed ("2.5", " 3", "5x" included).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "script/script_line.h"

// The text of a command without argument: exactly one blank.
inline constexpr std::string_view NO_ARGUMENT = " ";

// A stretch of a text, in bytes.
struct TextSpan {
    std::size_t offset;
    std::size_t length;
};

// The words of a text (runs of characters other than white space), counted
// from 0: where word index stands, nothing when the text has fewer; and the
// word itself, empty when the text has fewer.
std::optional<TextSpan> wordSpan(std::string_view text, int index);
std::string argumentWord(std::string_view text, int index);

// ---- Building a text from the dialog's fields ----

std::string askArgument(std::string_view maximum, std::string_view variable,
                        std::string_view minimum);  // an empty minimum is left out
std::string changeColorArgument(int foreground, int background);
std::string quotedArgument(std::string_view text);  // Display, LogEntry
std::string ifArgument(std::string_view variable, std::string_view value);
std::string getChoiceArgument(std::string_view choices, std::string_view variable);
std::string outputAnswerArgument(std::string_view label,
                                 std::string_view variable);  // an empty label is left out
std::string setFlagArgument(std::string_view flag, std::string_view onOff);
// ListAnswer and SetSecurity: the typing itself is the text.

// ---- The fields a dialog starts from when it edits an existing line ----
// ListAnswer and SetSecurity start from the whole text; Changecolor from
// readChangeColor below.

struct AskFields {
    std::string maximum, variable, minimum;  // the first three words
};
AskFields askFields(std::string_view text);

// Display and LogEntry: the text without its first and last characters (the
// quotes); empty when the text is shorter than two characters.
std::string quotedTextField(std::string_view text);

struct IfFields {
    std::string variable;  // the first word
    std::string value;     // as ifValue
};
IfFields ifFields(std::string_view text);

struct GetChoiceFields {
    std::string choices, variable;  // the first two words
};
GetChoiceFields getChoiceFields(std::string_view text);

struct OutputAnswerFields {
    std::string label;     // as OutputAnswerValues::label
    std::string variable;  // the first word after the label, or of the text
};
OutputAnswerFields outputAnswerFields(std::string_view text);

struct SetFlagFields {
    std::string flag, onOff;  // the first two words
};
SetFlagFields setFlagFields(std::string_view text);

// ---- What the simulator reads ----
// Numbers are read as the C library's scanf reads "%d": white space skipped, an
// optional sign, the digits; the fields are read in order and stop at the
// first that cannot be read, so later fields are then missing as well.

// The value an If tests: everything after the first double quote but the last
// character of the text (its closing quote); empty without a quote.
std::string ifValue(std::string_view text);

struct AskValues {  // "%d %d %d"
    std::optional<int> maximum, variable, minimum;
};
AskValues readAsk(std::string_view text);

struct ColorValues {  // "%d %d"
    std::optional<int> foreground, background;
};
ColorValues readChangeColor(std::string_view text);

// Display: from the second character up to the next double quote, or to the end.
std::string readDisplay(std::string_view text);

struct IfValues {
    std::optional<int> variable;  // "%d" from the start
    std::string value;            // ifValue
};
IfValues readIf(std::string_view text);

struct GetChoiceValues {  // "%s %d"
    std::string choices;  // as written; empty when the text holds no word
    std::optional<int> variable;
};
GetChoiceValues readGetChoice(std::string_view text);

std::optional<int> readListAnswer(std::string_view text);  // "%d"

struct OutputAnswerValues {
    // With a double quote in the text, the label runs from the second character
    // up to the next double quote, and the variable follows that quote;
    // otherwise there is no label and the variable starts the text.
    bool hasLabel = false;
    std::string label;
    std::optional<int> variable;  // "%d"
};
OutputAnswerValues readOutputAnswer(std::string_view text);

struct SetFlagValues {           // "%c%d %s"
    std::optional<char> letter;  // as written, either case
    std::optional<int> number;
    std::optional<std::string> onOff;
    // On when the second character of the switch word is N or n (as in ON).
    bool on() const;
};
SetFlagValues readSetFlag(std::string_view text);

// A number as a run reads it, and where its characters (sign included)
// stand in the text.
struct NumberAt {
    int value;
    std::size_t offset;
    std::size_t length;
};

// The answer variable a line names (the command table's variable field),
// read as the run reads it: the second
// number of Ask, the number after GetChoice's choices, the leading number of
// If and ListAnswer, the number after OutputAnswer's label. Nothing for other
// commands, or where the run reads no variable.
std::optional<NumberAt> variableNumber(CommandCode code, std::string_view text);
// SetSecurity and LogEntry: the simulator shows the whole text.

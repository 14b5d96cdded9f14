/*
 * Joins the fields of a script command into its argument text and takes such a text apart again.
 * The functions named for fields return the pieces as plain strings, while the read functions
 * convert them to numbers and leave a value empty when it cannot be read. Most of the reading goes
 * through a Scanner that moves forward over the text, so fields must be asked for in the order
 * they are written. Quoted parts are cut out by looking for the quotes instead, since they may
 * contain blanks.
 */
#include "script/arguments.h"

#include <climits>

#include "script/command_table.h"
#include "script/script_line.h"

namespace {

// Reads a text field by field the way scanf does with "%d", "%s" and "%c".
class Scanner {
  public:
    explicit Scanner(std::string_view source) : text(source) {}

    std::optional<int> number() {
        std::optional<NumberAt> read = numberAt();
        return read ? std::optional<int>(read->value) : std::nullopt;
    }

    // Takes a sign and digits and stops at the first other character, so "12abc" gives 12 and
    // leaves "abc" for the next read. When no digit follows, only the white space before it has
    // been passed.
    std::optional<NumberAt> numberAt() {
        skipSpace();
        const std::size_t start = pos;
        std::size_t at = pos;
        bool negative = at < text.size() && text[at] == '-';
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
            ++at;
        }
        if (at == text.size() || !isDigit(text[at])) {
            return std::nullopt;
        }
        long long value = 0;
        for (; at < text.size() && isDigit(text[at]); ++at) {
            // Past int's range the digits are still taken, but the value
            // stops growing; it then comes out as INT_MAX or INT_MIN.
            if (value <= INT_MAX) {
                // The last step allowed starts from INT_MAX at most and gives about ten times
                // that, which a long long holds however many digits follow.
                value = value * 10 + (text[at] - '0');
            }
        }
        pos = at;
        value = negative ? -value : value;
        const int read = value > INT_MAX   ? INT_MAX
                         : value < INT_MIN ? INT_MIN
                                           : static_cast<int>(value);
        // The span starts at the sign, if there is one, and not at the white space before it: "
        // -7" gives offset 2 and length 2.
        return NumberAt{read, start, pos - start};
    }

    std::optional<TextSpan> wordSpan() {
        skipSpace();
        std::size_t start = pos;
        while (pos < text.size() && !isWhiteSpace(text[pos])) {
            ++pos;
        }
        if (pos == start) {
            return std::nullopt;
        }
        return TextSpan{start, pos - start};
    }

    std::optional<std::string> word() {
        std::optional<TextSpan> span = wordSpan();
        if (!span) {
            return std::nullopt;
        }
        return std::string(text.substr(span->offset, span->length));
    }

    // Skips no white space, unlike the other reads: a blank at this place is itself the character
    // returned.
    std::optional<char> character() {
        if (pos == text.size()) {
            return std::nullopt;
        }
        return text[pos++];
    }

  private:
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    void skipSpace() {
        while (pos < text.size() && isWhiteSpace(text[pos])) {
            ++pos;
        }
    }

    std::string_view text;
    std::size_t pos = 0;
};

// An OutputAnswer text taken apart at its label.
struct LabelSplit {
    // Told apart from an empty label: a text that begins with two quotes has a label of no
    // characters.
    bool hasLabel = false;
    std::string_view label;
    std::string_view rest;  // where the variable is
};

// Expects the label's opening quote to be the first character. A label without a closing quote
// takes all the remaining text and leaves rest empty, so no variable is found after it.
LabelSplit splitAtLabel(std::string_view text) {
    if (text.find('"') == std::string_view::npos) {
        return {false, {}, text};
    }
    std::size_t close = text.find('"', 1);
    if (close == std::string_view::npos) {
        return {true, text.substr(1), {}};
    }
    return {true, text.substr(1, close - 1), text.substr(close + 1)};
}

std::string joined(std::string_view first, std::string_view second) {
    std::string text(first);
    text += ' ';
    text += second;
    return text;
}

}  // namespace

// Counts words from 0 and gives the offset within the whole text. Each round replaces the span of
// the word before; a negative index runs no round and returns nothing.
std::optional<TextSpan> wordSpan(std::string_view text, int index) {
    Scanner scanner(text);
    std::optional<TextSpan> span;
    for (int i = 0; i <= index; ++i) {
        span = scanner.wordSpan();
        if (!span) {
            return std::nullopt;
        }
    }
    return span;
}

std::string argumentWord(std::string_view text, int index) {
    std::optional<TextSpan> span = wordSpan(text, index);
    return span ? std::string(text.substr(span->offset, span->length)) : std::string();
}

std::string askArgument(std::string_view maximum, std::string_view variable,
                        std::string_view minimum) {
    std::string text = joined(maximum, variable);
    return minimum.empty() ? text : joined(text, minimum);
}

std::string changeColorArgument(int foreground, int background) {
    return joined(std::to_string(foreground), std::to_string(background));
}

std::string quotedArgument(std::string_view text) {
    std::string quoted = "\"";
    quoted += text;
    quoted += '"';
    return quoted;
}

std::string ifArgument(std::string_view variable, std::string_view value) {
    return joined(joined(variable, "="), quotedArgument(value));
}

std::string getChoiceArgument(std::string_view choices, std::string_view variable) {
    return joined(choices, variable);
}

// Without a label no quotes are written either, and that is how splitAtLabel recognises a text
// that holds the variable alone.
std::string outputAnswerArgument(std::string_view label, std::string_view variable) {
    return label.empty() ? std::string(variable) : joined(quotedArgument(label), variable);
}

std::string setFlagArgument(std::string_view flag, std::string_view onOff) {
    return joined(flag, onOff);
}

AskFields askFields(std::string_view text) {
    return {argumentWord(text, 0), argumentWord(text, 1), argumentWord(text, 2)};
}

// Drops the first and last characters without checking that they are quotes; the size test keeps
// size() - 2 from wrapping round.
std::string quotedTextField(std::string_view text) {
    return text.size() < 2 ? std::string() : std::string(text.substr(1, text.size() - 2));
}

IfFields ifFields(std::string_view text) {
    return {argumentWord(text, 0), ifValue(text)};
}

GetChoiceFields getChoiceFields(std::string_view text) {
    return {argumentWord(text, 0), argumentWord(text, 1)};
}

OutputAnswerFields outputAnswerFields(std::string_view text) {
    LabelSplit split = splitAtLabel(text);
    return {std::string(split.label), argumentWord(split.rest, 0)};
}

SetFlagFields setFlagFields(std::string_view text) {
    return {argumentWord(text, 0), argumentWord(text, 1)};
}

// Takes everything between the first quote and the last character of the text, so quotes inside
// the value are kept. A quote that ends the text returns early, as after would be empty and its
// size less 1 would wrap round.
std::string ifValue(std::string_view text) {
    std::size_t quote = text.find('"');
    if (quote == std::string_view::npos || quote + 1 == text.size()) {
        return {};
    }
    std::string_view after = text.substr(quote + 1);
    return std::string(after.substr(0, after.size() - 1));
}

// Each number is read only if the one before it was, as scanf stops at its first failure: "20 x 1"
// gives a maximum of 20 and neither variable nor minimum.
AskValues readAsk(std::string_view text) {
    Scanner scanner(text);
    AskValues values;
    values.maximum = scanner.number();
    if (values.maximum) {
        values.variable = scanner.number();
    }
    if (values.variable) {
        values.minimum = scanner.number();
    }
    return values;
}

ColorValues readChangeColor(std::string_view text) {
    Scanner scanner(text);
    ColorValues values;
    values.foreground = scanner.number();
    if (values.foreground) {
        values.background = scanner.number();
    }
    return values;
}

// Ends at the next quote, not at the end of the text as quotedTextField does; with no further
// quote, find returns npos and the whole rest is taken.
std::string readDisplay(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    std::string_view shown = text.substr(1);
    return std::string(shown.substr(0, shown.find('"')));
}

// The two parts are read independently, so the value is still returned when the text does not
// begin with a number.
IfValues readIf(std::string_view text) {
    return {Scanner(text).number(), ifValue(text)};
}

GetChoiceValues readGetChoice(std::string_view text) {
    Scanner scanner(text);
    GetChoiceValues values;
    std::optional<std::string> choices = scanner.word();
    if (choices) {
        values.choices = *choices;
        values.variable = scanner.number();
    }
    return values;
}

std::optional<int> readListAnswer(std::string_view text) {
    return Scanner(text).number();
}

OutputAnswerValues readOutputAnswer(std::string_view text) {
    LabelSplit split = splitAtLabel(text);
    return {split.hasLabel, std::string(split.label), Scanner(split.rest).number()};
}

// The second letter decides: "ON" and "on" switch on, while "OFF", a single letter or a missing
// word counts as off.
bool SetFlagValues::on() const {
    return onOff && onOff->size() >= 2 && ((*onOff)[1] == 'N' || (*onOff)[1] == 'n');
}

// The letter and number stand together as one word: "A5 ON" gives 'A', 5 and "ON". A blank in
// front would be taken as the letter.
SetFlagValues readSetFlag(std::string_view text) {
    Scanner scanner(text);
    SetFlagValues values;
    values.letter = scanner.character();
    if (values.letter) {
        values.number = scanner.number();
    }
    if (values.number) {
        values.onOff = scanner.word();
    }
    return values;
}

// The fields before the variable are passed over as the run reads them; a
// read that fails there leaves the variable unread too.
std::optional<NumberAt> variableNumber(CommandCode code, std::string_view text) {
    const CommandRow& row = commandRow(code);
    if (row.variable == VariableRole::None) {
        return std::nullopt;
    }
    std::string_view rest = text;  // where the scanner reads from
    Scanner scanner(rest);
    for (int i = 0; i < row.variableField; ++i) {
        switch (row.field(i).kind) {
            case FieldKind::Number:
                if (!scanner.number()) {
                    return std::nullopt;
                }
                break;
            case FieldKind::Word:
            case FieldKind::Flag:
            case FieldKind::Switch:
            case FieldKind::Equals:
                if (!scanner.word()) {
                    return std::nullopt;
                }
                break;
            case FieldKind::Quoted:  // a label, which begins the text when there is one
                // Without a label rest is the whole text, so nothing is passed over and the
                // variable is looked for from the start.
                rest = splitAtLabel(text).rest;
                scanner = Scanner(rest);
                break;
        }
    }
    std::optional<NumberAt> read = scanner.numberAt();
    if (read) {
        // The scanner counted from the start of rest, so the part before it is added: in "Name: "
        // 3, with the quotes included, rest begins at 8 and the 3 is at 1 within it, which makes
        // 9. After an unclosed label rest does not point into text, but then no number is read and
        // this step is not reached.
        read->offset += static_cast<std::size_t>(rest.data() - text.data());
    }
    return read;
}

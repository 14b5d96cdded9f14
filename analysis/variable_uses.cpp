#include "analysis/variable_uses.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

#include "script/arguments.h"
#include "script/script_line.h"

namespace {

// Where the fields of a text stand, taken in order as the readers of the
// arguments take them: a number as "%d" (white space skipped, an optional
// sign, the digits), a word as "%s".
class FieldPlaces {
  public:
    FieldPlaces(std::string_view source, std::size_t from) : text(source), pos(from) {}

    std::optional<TextSpan> number() {
        skipSpace();
        std::size_t end = pos;
        if (end < text.size() && (text[end] == '-' || text[end] == '+')) {
            ++end;
        }
        const std::size_t digits = end;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
            ++end;
        }
        if (end == digits) {
            return std::nullopt;
        }
        const TextSpan span{pos, end - pos};
        pos = end;
        return span;
    }

    void skipWord() {
        skipSpace();
        while (pos < text.size() && !isWhiteSpace(text[pos])) {
            ++pos;
        }
    }

    // The number a reader found here; should this ever find none where the
    // reader does, the word that stands here holds it.
    TextSpan numberOrWord() {
        if (std::optional<TextSpan> span = number()) {
            return *span;
        }
        const std::size_t start = pos;
        skipWord();
        return {start, pos - start};
    }

  private:
    void skipSpace() {
        while (pos < text.size() && isWhiteSpace(text[pos])) {
            ++pos;
        }
    }

    std::string_view text;
    std::size_t pos;
};

bool assignsAnswer(CommandCode code) {
    return code == CMD_ASK || code == CMD_GETCHOICE;
}

// The variable number of one line as a run reads it, and where it stands.
struct NumberRead {
    std::optional<int> variable;
    TextSpan span{};
};

NumberRead numberOf(CommandCode code, std::string_view text) {
    FieldPlaces places(text, 0);
    switch (code) {
        case CMD_ASK:
            places.number();  // the maximum length comes first
            return {readAsk(text).variable, places.numberOrWord()};
        case CMD_GETCHOICE:
            places.skipWord();  // the choices come first
            return {readGetChoice(text).variable, places.numberOrWord()};
        case CMD_IF:
            return {readIf(text).variable, places.numberOrWord()};
        case CMD_LISTANSWER:
            return {readListAnswer(text), places.numberOrWord()};
        case CMD_OUTPUTANSWER: {
            const OutputAnswerValues output = readOutputAnswer(text);
            // The variable follows the label's closing quote.
            const std::size_t after = output.hasLabel ? output.label.size() + 2 : 0;
            return {output.variable, FieldPlaces(text, after).numberOrWord()};
        }
        default:
            return {};
    }
}

}  // namespace

std::vector<VariableUse> variableUses(const LineStore& store) {
    std::vector<VariableUse> uses;
    for (int i = 0; i < store.count; ++i) {
        const CommandCode code = store.lines[i].code;
        const NumberRead read = numberOf(code, lineText(store.lines[i]));
        if (read.variable) {
            uses.push_back({i, *read.variable, assignsAnswer(code), read.span});
        }
    }
    return uses;
}

std::string questionBefore(const LineStore& store, int record) {
    for (int i = std::min(record, static_cast<int>(store.count)) - 1; i >= 0; --i) {
        const ScriptLine& line = store.lines[i];
        if (line.code == CMD_DISPLAY) {
            return readDisplay(lineText(line));
        }
        if (assignsAnswer(line.code)) {
            break;
        }
    }
    return {};
}

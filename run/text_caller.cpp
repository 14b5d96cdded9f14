#include "run/text_caller.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/cp437.h"
#include "run/caller_window_shape.h"
#include "run/closing.h"
#include "run/run_colours.h"
#include "script/answer_rules.h"

TextCaller::TextCaller(std::vector<std::string> answers, bool colourOutput)
    : queuedAnswers(std::move(answers)), colour(colourOutput) {}

// The ANSI form of a PC attribute: the PC's colour order (black, blue,
// green, cyan, red, magenta, brown, grey) in ANSI's, the bright half of the
// foregrounds as ANSI's bright colours.
void TextCaller::useColour(int attr) {
    if (!colour || attr == shownAttr) {
        return;
    }
    constexpr int ANSI_OF_PC[] = {0, 4, 2, 6, 1, 5, 3, 7};
    int foreground = attr & 0x0F;
    int background = (attr >> 4) & 0x07;
    int fg = (foreground >= 8 ? 90 : 30) + ANSI_OF_PC[foreground & 7];
    shown +=
        "\x1B[0;" + std::to_string(fg) + ";" + std::to_string(40 + ANSI_OF_PC[background]) + "m";
    shownAttr = attr;
}

void TextCaller::newLine() {
    shown += '\n';
    column = 0;
}

// Wraps as the caller window does, so that the text breaks where the screen
// would.
void TextCaller::putChar(char ch, int attr) {
    useColour(attr);
    shown += ch;
    if (std::optional<int> next = columnAfterCharacter(column)) {
        column = *next;
    } else {
        newLine();
    }
}

// The window cuts a text at the end of its row; the position stays.
void TextCaller::showText(std::string_view text, int attr) {
    useColour(attr);
    shown += text.substr(0, roomInRow(column));
}

void TextCaller::clear() {
    shown += '\f';
    column = 0;
}

void TextCaller::endRow() {
    if (shownAttr != -1) {
        shown += "\x1B[0m";
        shownAttr = -1;
    }
    if (column != 0) {
        newLine();
    }
}

void TextCaller::endOutput(const SimulationState& state) {
    endRow();
    if (reportsIfMismatch(state)) {
        showText(IF_MISMATCH_REPORT, NOTE_ATTR);
        newLine();
        endRow();
    }
}

const std::string* TextCaller::nextAnswer() {
    if (answersTaken >= queuedAnswers.size()) {
        haltReason = "no answer";
        return nullptr;
    }
    return &queuedAnswers[answersTaken++];
}

// The line is typed as keys: what the answer input would not take is left
// out, what goes beyond the longest answer is cut, and Enter ends it.
std::optional<std::string> TextCaller::askAnswer(int /*line*/, int maximum, int minimum) {
    const std::string* line = nextAnswer();
    if (line == nullptr) {
        return std::nullopt;
    }
    const std::size_t longest = longestAnswer(maximum);
    std::string typed;
    for (char ch : *line) {
        if (isTypedTextCode(static_cast<std::uint8_t>(ch)) && typed.size() < longest) {
            typed += ch;
            putChar(ch, TYPED_ATTR);
        }
    }
    const int shortest = shortestAnswer(maximum, minimum);
    if (static_cast<int>(typed.size()) < shortest) {
        haltReason = "the answer \"" + typed + "\" is shorter than the minimum of " +
                     std::to_string(shortest) + " characters";
        return std::nullopt;
    }
    newLine();
    return typed;
}

std::optional<char> TextCaller::getChoice(int /*line*/, std::string_view choices) {
    const std::string* line = nextAnswer();
    if (line == nullptr) {
        return std::nullopt;
    }
    if (line->empty() || !isOneOfChoices(choices, line->front())) {
        haltReason = "the answer \"" + *line + "\" is not one of the choices";
        return std::nullopt;
    }
    const char typed = line->front();
    shown += typed;
    newLine();
    return typed;
}

std::vector<std::string_view> textLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

std::vector<std::string> answerLines(std::string_view text) {
    const std::vector<std::string_view> lines = textLines(text);
    return {lines.begin(), lines.end()};
}

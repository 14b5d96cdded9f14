#include "sim/text_caller.h"

#include <optional>
#include <utility>

#include "platform/cp437.h"
#include "screen/screen.h"
#include "sim/caller_input.h"
#include "sim/caller_window.h"
#include "sim/finish_run.h"
#include "sim/simulation_state.h"

TextCaller::TextCaller(std::vector<std::string> answers,
                       const std::array<FlagSet, FLAG_SET_COUNT>& flags, std::string level,
                       bool colourOutput)
    : queuedAnswers(std::move(answers)),
      callerFlags(flags),
      callerLevel(std::move(level)),
      colour(colourOutput) {}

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

void TextCaller::showFlag(int set, int number, bool on) {
    callerFlags[static_cast<std::size_t>(set)][static_cast<std::size_t>(number - 1)] =
        on ? 'X' : '-';
}

void TextCaller::showSecurityLevel(std::string_view level) {
    callerLevel = level;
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
        showText(IF_MISMATCH_REPORT, ATTR_BLACK_ON_GREY);
        newLine();
        endRow();
    }
}

const std::string* TextCaller::nextAnswer(SimulationState& state) {
    if (answersTaken >= queuedAnswers.size()) {
        halt(state, "no answer");
        return nullptr;
    }
    return &queuedAnswers[answersTaken++];
}

void TextCaller::halt(SimulationState& state, std::string reason) {
    haltReason = std::move(reason);
    state.halted = true;
}

// The line is typed as keys: what the answer input would not take is left
// out, what goes beyond the longest answer is cut, and Enter ends it.
void TextCaller::askAnswer(SimulationState& state, int maximum, std::optional<int> variable,
                           int minimum) {
    const std::string* line = nextAnswer(state);
    if (line == nullptr) {
        return;
    }
    // Each of the answer's keys, Enter among them, puts the colour back:
    // once is the same.
    putColourBackForAKey(state);
    const std::size_t longest = longestAnswer(maximum);
    std::string typed;
    for (char ch : *line) {
        if (isTypedTextCode(static_cast<std::uint8_t>(ch)) && typed.size() < longest) {
            typed += ch;
            putChar(ch, ATTR_WHITE_ON_BLACK);
        }
    }
    const int shortest = shortestAnswer(maximum, minimum);
    if (static_cast<int>(typed.size()) < shortest) {
        halt(state, "the answer \"" + typed + "\" is shorter than the minimum of " +
                        std::to_string(shortest) + " characters");
        return;
    }
    storeAnswer(state, variable, typed);
    newLine();
}

void TextCaller::getChoice(SimulationState& state, std::string_view choices,
                           std::optional<int> variable) {
    const std::string* line = nextAnswer(state);
    if (line == nullptr) {
        return;
    }
    if (line->empty() || !isOneOfChoices(choices, line->front())) {
        halt(state, "the answer \"" + *line + "\" is not one of the choices");
        return;
    }
    const char typed = line->front();
    shown += typed;
    newLine();
    storeAnswer(state, variable, std::string_view(&typed, 1));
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

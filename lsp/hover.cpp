/*
 * Answers a hover with the most specific text that fits: a word the reader did not know, the
 * keyword, a variable, the choices of a GetChoice, and last the command's help over the whole
 * record. The helpers for variables and choices return null when the position is not on their
 * word, which sends control on to the next attempt. Texts of the script go through cp437ToUtf8
 * before they enter the JSON.
 */
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/command_help.h"
#include "analysis/variable_uses.h"
#include "lsp/features.h"
#include "lsp/help_markup.h"
#include "platform/cp437_text.h"
#include "script/arguments.h"
#include "script/command_table.h"

namespace {

Json hoverOf(const std::string& value, Range range, const Markup& markup) {
    return {{"contents", markup.content(value)}, {"range", toJson(range)}};
}

Json keywordHover(const ScriptView& view, int record, Range range, const Markup& markup) {
    return hoverOf(commandHelpText(commandHelp(view.store().lines[record].code), markup), range,
                   markup);
}

std::string textOf(const ScriptView& view, int record) {
    return std::string(lineText(view.store().lines[record]));
}

// An unknown record's text starts with its first word, the one the reader
// did not know.
Json unknownWordHover(const ScriptView& view, int record, std::size_t offset,
                      const Markup& markup) {
    const std::string text = textOf(view, record);
    const std::optional<TextSpan> word = wordSpan(text, 0);
    if (!word || !touches(*word, offset)) {
        return nullptr;
    }
    // The word is cut out before the conversion, because its span counts bytes of the code page
    // 437 text, and one such byte can become several in UTF-8.
    const std::string value = markup.code(cp437ToUtf8(text.substr(word->offset, word->length))) +
                              " is no keyword of the language.";
    return hoverOf(value, view.rangeOfText(record, *word), markup);
}

// How an assignment takes its answer: the keys of a GetChoice, the lengths of an Ask.
std::string assignmentForm(const ScriptLine& line, const Markup& markup) {
    const std::string_view text = lineText(line);
    if (line.code == CMD_GETCHOICE) {
        return markup.code(std::string(commandKeyword(line.code)) + " " +
                           cp437ToUtf8(readGetChoice(text).choices));
    }
    const AskValues ask = readAsk(text);
    const std::string maximum = std::to_string(ask.maximum.value_or(0));
    // A minimum of 2 and a maximum of 8 read "2 to 8"; without the minimum it is "at most 8". A
    // missing maximum is shown as 0.
    const std::string lengths =
        ask.minimum ? std::to_string(*ask.minimum) + " to " + maximum : "at most " + maximum;
    return markup.code(cp437ToUtf8(displayForm(line))) + " (" + lengths + " characters)";
}

std::string assignmentLine(const ScriptView& view, int record, const Markup& markup) {
    std::string line = assignmentForm(view.store().lines[record], markup) + " at line " +
                       std::to_string(view.load().places.lineOf(record));
    const std::string question = questionBefore(view.store(), record);
    if (!question.empty()) {
        line += ", after \"" + markup.plain(cp437ToUtf8(question)) + "\"";
    }
    return line;
}

// What assigns the variable and where, then where it is read.
std::string variableText(const ScriptView& view, const std::vector<VariableUse>& uses, int variable,
                         const Markup& markup) {
    std::vector<std::string> assigned;
    std::vector<std::string> read;
    for (const VariableUse& use : uses) {
        if (use.variable != variable) {
            continue;
        }
        if (use.assigns) {
            assigned.push_back(assignmentLine(view, use.record, markup));
        } else {
            read.push_back(
                "read at line " + std::to_string(view.load().places.lineOf(use.record)) + " (" +
                markup.code(cp437ToUtf8(displayForm(view.store().lines[use.record]))) + ")");
        }
    }
    // The list needs at least one element here, since the heading is put before its front: a
    // variable 3 that is only read starts with "variable 3: never assigned", and the reads follow.
    if (assigned.empty()) {
        assigned.emplace_back("never assigned");
    }
    assigned.front() = "variable " + std::to_string(variable) + ": " + assigned.front();
    assigned.insert(assigned.end(), read.begin(), read.end());
    return markup.lines(assigned);
}

Json variableHover(const ScriptView& view, int record, std::size_t offset, const Markup& markup) {
    // The list serves twice: to find the use under the position, and then to collect the other
    // uses of the same variable in the whole script.
    const std::vector<VariableUse> uses = variableUses(view.store());
    const VariableUse* under = useAt(uses, record, offset);
    if (under == nullptr) {
        return nullptr;
    }
    return hoverOf(variableText(view, uses, under->variable, markup),
                   view.rangeOfText(record, under->span), markup);
}

Json choicesHover(const ScriptView& view, int record, std::size_t offset, const Markup& markup) {
    const std::string text = textOf(view, record);
    const std::optional<TextSpan> word = wordSpan(text, 0);
    if (view.store().lines[record].code != CMD_GETCHOICE || !word || !touches(*word, offset)) {
        return nullptr;
    }
    std::string choices;
    // The keys are marked one by one, so that "AB" reads as A, B with a code span around each
    // letter.
    for (char key : readGetChoice(text).choices) {
        choices += (choices.empty() ? "" : ", ") + markup.code(cp437ToUtf8(std::string(1, key)));
    }
    const std::string value =
        markup.lines({"choices: " + choices, markup.plain(commandHelp(CMD_GETCHOICE).notes)});
    return hoverOf(value, view.rangeOfText(record, *word), markup);
}

}  // namespace

// Elsewhere in a command's text the hover is the command's help, over the
// whole record, so that the help is never more than a mouse move away.
Json hoverAt(const ScriptView& view, Position position, const ClientOptions& client) {
    const std::optional<RecordPoint> point = view.recordAt(position);
    if (!point) {
        return nullptr;
    }
    const Markup markup(client.markdown);
    const int record = point->record;
    const CommandCode code = view.store().lines[record].code;
    if (code == CMD_TEXT) {
        return nullptr;
    }
    if (code == CMD_UNKNOWN) {
        // A position without an offset in the text counts as offset 0 of it.
        return unknownWordHover(view, record, point->textOffset.value_or(0), markup);
    }
    // No text offset is taken to mean the keyword, and the range then covers the keyword alone.
    // The return also makes the dereferences of textOffset below valid.
    if (!point->textOffset) {
        return keywordHover(view, record, view.rangeOfKeyword(record), markup);
    }
    // The variable goes before the choices: where both could answer for an offset, the variable
    // wins.
    if (Json variable = variableHover(view, record, *point->textOffset, markup);
        !variable.is_null()) {
        return variable;
    }
    if (Json choices = choicesHover(view, record, *point->textOffset, markup); !choices.is_null()) {
        return choices;
    }
    return keywordHover(view, record, view.rangeOfRecord(record), markup);
}

/*
 * Finds what is wrong with the argument text of one command and returns it as a list of problems.
 * argumentProblems picks a check by command code; the check reads the text into optional values,
 * reports missing or misplaced parts through malformed, and compares numbers with their limits
 * through checkRange. The checks share nothing but the list they append to, so problems stand in
 * the order they were found. Spans are offsets into the text passed in, which addArgumentFindings
 * turns into places in the script.
 */
#include "analysis/check_arguments.h"

#include <algorithm>
#include <array>
#include <optional>

#include "script/arguments.h"
#include "script/command_table.h"
#include "script/field_limits.h"
#include "script/letter_case.h"

namespace {

using Problems = std::vector<Problem>;
using Where = Problem::Where;

// Keeps the default place, the keyword, since a missing part has no characters to point at. The
// code matters to addArgumentFindings, which drops Malformed problems of a command whose next word
// was split off; a problem that must survive there needs another code.
void malformed(Problems& problems, std::string message) {
    problems.push_back({FindingCode::Malformed, std::move(message)});
}

// The span of a word of the text; an empty span at the end when it is missing.
TextSpan wordAt(std::string_view text, int index) {
    // Lets a caller build the span before it knows whether the word exists: word 1 of the text 5
    // gives offset 1 and length 0.
    return wordSpan(text, index).value_or(TextSpan{text.size(), 0});
}

// A range finding over span when value is read and lies outside first to last.
void checkRange(Problems& problems, std::optional<int> value, int first, int last,
                std::string_view what, TextSpan span) {
    // A value that was not read passes silently, so a missing part is not also called out of
    // range. Both limits are allowed: with 1 to 80, 80 passes and 81 is reported.
    if (value && (*value < first || *value > last)) {
        problems.push_back({FindingCode::Range,
                            std::string(what) + " " + std::to_string(*value) + " is not in " +
                                std::to_string(first) + " to " + std::to_string(last),
                            Where::Text, span});
    }
}

// The range of field index of a command comes from the command table.
void checkField(Problems& problems, std::optional<int> value, CommandCode code, int index,
                std::string_view what, TextSpan span) {
    const CommandField& field = commandRow(code).field(index);
    checkRange(problems, value, field.first, field.last, what, span);
}

// The variable's field differs between commands, so it is looked up by code and not by an index as
// in checkField. The caller still has to know which word holds it, for the span.
void checkVariable(Problems& problems, CommandCode code, std::optional<int> variable,
                   TextSpan span) {
    const CommandField& field = variableFieldOf(code);
    checkRange(problems, variable, field.first, field.last, "variable", span);
}

// Trims the end alone, so an offset into the result is also an offset into text, which
// checkQuotedText relies on for its span. The empty test has to come before back(), which is
// undefined on an empty view.
std::string_view withoutTrailingSpace(std::string_view text) {
    while (!text.empty() && isWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

void checkAsk(Problems& problems, std::string_view text) {
    AskValues ask = readAsk(text);
    // A missing maximum hides a missing variable, so at most one malformed problem comes out here.
    // A missing minimum is accepted.
    if (!ask.maximum) {
        malformed(problems, "Ask without a maximum length");
    } else if (!ask.variable) {
        malformed(problems, "Ask without a variable");
    }
    checkField(problems, ask.maximum, CMD_ASK, 0, "Ask maximum", wordAt(text, 0));
    checkVariable(problems, CMD_ASK, ask.variable, wordAt(text, 1));
    checkField(problems, ask.minimum, CMD_ASK, 2, "Ask minimum", wordAt(text, 2));
    // The problem lies between two words, so it is put on the whole command. Maximum 5 with
    // minimum 8 is reported, 5 with 5 is not.
    if (ask.maximum && ask.minimum && *ask.minimum > *ask.maximum) {
        problems.push_back({FindingCode::AskMinimum,
                            "Ask minimum " + std::to_string(*ask.minimum) +
                                " is more than its maximum " + std::to_string(*ask.maximum),
                            Where::Command});
    }
}

void checkChangeColor(Problems& problems, std::string_view text) {
    ColorValues color = readChangeColor(text);
    // One message covers both colors. A foreground that was read still gets its range check below,
    // even when the background is missing.
    if (!color.background) {
        malformed(problems, "Changecolor without a foreground and a background");
    }
    checkField(problems, color.foreground, CMD_CHANGECOLOR, 0, "Changecolor foreground",
               wordAt(text, 0));
    checkField(problems, color.background, CMD_CHANGECOLOR, 1, "Changecolor background",
               wordAt(text, 1));
}

// Display and LogEntry: a quoted text and nothing after it. Only Display cuts
// its text at a double quote inside it; LogEntry shows the whole text.
void checkQuotedText(Problems& problems, std::string_view keyword, std::string_view text,
                     bool cutAtQuote) {
    std::string_view quoted = withoutTrailingSpace(text);
    if (quoted.empty() || quoted.front() != '"') {
        malformed(problems, std::string(keyword) + " without a quoted text");
        return;
    }
    // The last quote is taken as the closing one. At position 0 it is the opening quote itself, so
    // nothing closes the text.
    std::size_t closing = quoted.find_last_of('"');
    if (closing == 0) {
        malformed(problems, std::string(keyword) + " without a closing quote");
        return;
    }
    if (closing + 1 != quoted.size()) {
        malformed(problems, std::string(keyword) + " with more after its closing quote");
    }
    // The search starts after the opening quote. In "ab" it finds 3, the same as closing; in "a"b"
    // it finds 2 while closing is 4, so the quote at 2 is where Display stops.
    std::size_t inner = quoted.find('"', 1);
    if (cutAtQuote && inner != closing) {
        problems.push_back({FindingCode::QuoteInText,
                            "double quote inside the " + std::string(keyword) +
                                " text: it is shown only up to \"" + readDisplay(text) + "\"",
                            Where::Text, TextSpan{inner, 1}});
    }
}

void checkIf(Problems& problems, std::string_view text) {
    IfValues condition = readIf(text);
    if (!condition.variable) {
        malformed(problems, "If without a variable");
    } else if (argumentWord(text, 1) != "=") {
        malformed(problems, "If without \"=\" after its variable");
    } else {
        // A single quote at the very end would pass the back() test as its own closing quote, so
        // the middle test rules it out. An empty value, two quotes side by side, is accepted.
        std::size_t quote = text.find('"');
        if (quote == std::string_view::npos || quote + 1 == text.size() || text.back() != '"') {
            malformed(problems, "If without a quoted value");
        }
    }
    checkVariable(problems, CMD_IF, condition.variable, wordAt(text, 0));
}

// A choice that repeats an earlier one, letters compared without their case.
void checkRepeatedChoice(Problems& problems, std::string_view choices, TextSpan span) {
    // Indexed by the folded character as unsigned char, since a plain char above 127 may be
    // negative and would index before the array.
    std::array<bool, 256> seen{};
    for (std::size_t i = 0; i < choices.size(); ++i) {
        auto folded = static_cast<unsigned char>(lowerLetter(choices[i]));
        if (seen[folded]) {
            // Finds the earlier choice in either case, to quote it as written. For YNy, the y at 2
            // folds to one already seen, the search gives 0, and the message says that y repeats
            // Y. The function stops at this first repeat.
            std::size_t first = choices.find_first_of(
                std::string{static_cast<char>(folded), upperLetter(static_cast<char>(folded))});
            problems.push_back({FindingCode::Choices,
                                "GetChoice choice \"" + std::string(1, choices[i]) +
                                    "\" repeats \"" + std::string(1, choices[first]) +
                                    "\": a key is matched without its letter case",
                                Where::Text, TextSpan{span.offset + i, 1}});
            return;
        }
        seen[folded] = true;
    }
}

void checkGetChoice(Problems& problems, std::string_view text) {
    GetChoiceValues choice = readGetChoice(text);
    if (choice.choices.empty()) {
        malformed(problems, "GetChoice without choices");
        return;
    }
    // No return here, unlike for empty choices: the count and the repeats can be judged without a
    // variable.
    if (!choice.variable) {
        malformed(problems, "GetChoice without a variable");
    }
    auto count = static_cast<int>(choice.choices.size());
    TextSpan choices = wordAt(text, 0);
    const CommandField& field = commandRow(CMD_GETCHOICE).fields[0];
    if (count < field.first || count > field.last) {
        problems.push_back({FindingCode::Range,
                            "GetChoice has " + std::to_string(count) +
                                (count == 1 ? " choice character" : " choice characters") +
                                ", not " + std::to_string(field.first) + " to " +
                                std::to_string(field.last),
                            Where::Text, choices});
    }
    checkRepeatedChoice(problems, choice.choices, choices);
    checkVariable(problems, CMD_GETCHOICE, choice.variable, wordAt(text, 1));
}

void checkListAnswer(Problems& problems, std::string_view text) {
    std::optional<int> variable = readListAnswer(text);
    if (!variable) {
        malformed(problems, "ListAnswer without a variable");
    }
    checkVariable(problems, CMD_LISTANSWER, variable, wordAt(text, 0));
}

void checkOutputAnswer(Problems& problems, std::string_view text) {
    OutputAnswerValues output = readOutputAnswer(text);
    auto quotes = std::count(text.begin(), text.end(), '"');
    if (output.hasLabel && text.front() != '"') {
        malformed(problems, "OutputAnswer label does not begin the text");
        return;
    }
    // With one quote the label has no end, and the offset computed below could pass the end of the
    // text, where substr throws. This return has to stay ahead of it.
    if (quotes == 1) {
        malformed(problems, "OutputAnswer label not closed");
        return;
    }
    if (quotes > 2) {
        // The rest of the label is read as the variable, so that is all there is to say.
        problems.push_back({FindingCode::QuoteInText,
                            "double quote inside the OutputAnswer label: it ends "
                            "the label after \"" +
                                output.label + "\"",
                            Where::Text, TextSpan{output.label.size() + 1, 1}});
        return;
    }
    if (!output.variable) {
        malformed(problems, "OutputAnswer without a variable");
    }
    // The variable is the first word after the label's closing quote.
    std::size_t after = output.hasLabel ? output.label.size() + 2 : 0;
    // The word is found in the rest of the text, so its offset is shifted back. For "Hi" 12 the
    // label has 2 characters, after is 4, the word lies at 1 in the rest, and the span is offset
    // 5, length 2.
    TextSpan variable = wordAt(text.substr(after), 0);
    checkVariable(problems, CMD_OUTPUTANSWER, output.variable,
                  {after + variable.offset, variable.length});
}

void checkSetFlag(Problems& problems, std::string_view text) {
    SetFlagFields fields = setFlagFields(text);
    // Nothing more can be placed without a flag word: the number's span takes 1 from the word's
    // length, which would wrap around at 0.
    if (fields.flag.empty()) {
        malformed(problems, "SetFlag without a flag");
        return;
    }
    SetFlagValues flag = readSetFlag(fields.flag);
    if (!flag.number) {
        malformed(problems, "SetFlag flag \"" + fields.flag + "\" without a number");
    }
    if (!equalIgnoringCase(fields.onOff, SWITCH_ON) &&
        !equalIgnoringCase(fields.onOff, SWITCH_OFF)) {
        malformed(problems, "SetFlag without a switch ON or OFF");
    }
    TextSpan word = wordAt(text, 0);
    // A flag without a letter is judged as if it had the first one.
    char letter = flag.letter.value_or(FLAG_LETTER_FIRST);
    if (flagSetOfLetter(letter) < 0) {
        problems.push_back({FindingCode::Range,
                            "SetFlag letter " + std::string(1, letter) + " is not in " +
                                std::string(1, FLAG_LETTER_FIRST) + " to " +
                                std::string(1, FLAG_LETTER_LAST),
                            Where::Text, TextSpan{word.offset, 1}});
    }
    // Leaves out the word's first character, the place of the letter: A12 at offset 0 gives offset
    // 1 and length 2.
    checkField(problems, flag.number, CMD_SETFLAG, 0, "SetFlag number",
               {word.offset + 1, word.length - 1});
}

void checkSetSecurity(Problems& problems, std::string_view text) {
    // The level is read as the other single numbers are, as "%d".
    std::optional<int> level = readListAnswer(text);
    if (!level) {
        malformed(problems, "SetSecurity without a level");
    }
    checkField(problems, level, CMD_SETSECURITY, 0, "SetSecurity level", wordAt(text, 0));
}

}  // namespace

// The switch has no default, so a command code without a case here would yield an empty list and
// pass as having no problems.
std::vector<Problem> argumentProblems(CommandCode code, std::string_view text) {
    Problems problems;
    switch (code) {
        case CMD_UNKNOWN:
            problems.push_back(
                {FindingCode::UnknownCommand, "unknown command \"" + argumentWord(text, 0) + "\""});
            break;
        case CMD_ASK:
            checkAsk(problems, text);
            break;
        case CMD_CHANGECOLOR:
            checkChangeColor(problems, text);
            break;
        case CMD_DISPLAY:
            checkQuotedText(problems, "Display", text, true);
            break;
        case CMD_LOGENTRY:
            checkQuotedText(problems, "LogEntry", text, false);
            break;
        case CMD_IF:
            checkIf(problems, text);
            break;
        case CMD_GETCHOICE:
            checkGetChoice(problems, text);
            break;
        case CMD_LISTANSWER:
            checkListAnswer(problems, text);
            break;
        case CMD_OUTPUTANSWER:
            checkOutputAnswer(problems, text);
            break;
        case CMD_SETFLAG:
            checkSetFlag(problems, text);
            break;
        case CMD_SETSECURITY:
            checkSetSecurity(problems, text);
            break;
        case CMD_CLEARSCREEN:
        case CMD_ENDIF:
        case CMD_POSTINFO:
        case CMD_QUIT:
        case CMD_ELSE:
        case CMD_UPDATEBOARDS:
        case CMD_TEXT:
            break;  // no argument to check
    }
    return problems;
}

#include "analysis/check_arguments.h"

#include <algorithm>
#include <optional>

#include "script/arguments.h"
#include "script/command_table.h"
#include "script/field_limits.h"
#include "script/letter_case.h"

namespace {

using Problems = std::vector<Problem>;

void malformed(Problems& problems, std::string message) {
    problems.push_back({"malformed", std::move(message)});
}

// A range finding when value is read and lies outside first to last.
void checkRange(Problems& problems, std::optional<int> value, int first, int last,
                std::string_view what) {
    if (value && (*value < first || *value > last)) {
        problems.push_back({"range", std::string(what) + " " + std::to_string(*value) +
                                         " is not in " + std::to_string(first) + " to " +
                                         std::to_string(last)});
    }
}

void checkVariable(Problems& problems, std::optional<int> variable) {
    checkRange(problems, variable, VARIABLE_FIRST, VARIABLE_LAST, "variable");
}

std::string_view withoutTrailingSpace(std::string_view text) {
    while (!text.empty() && isWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

void checkAsk(Problems& problems, std::string_view text) {
    AskValues ask = readAsk(text);
    if (!ask.maximum) {
        malformed(problems, "Ask without a maximum length");
    } else if (!ask.variable) {
        malformed(problems, "Ask without a variable");
    }
    checkRange(problems, ask.maximum, 1, 255, "Ask maximum");
    checkVariable(problems, ask.variable);
    checkRange(problems, ask.minimum, 1, 255, "Ask minimum");
    if (ask.maximum && ask.minimum && *ask.minimum > *ask.maximum) {
        problems.push_back({"ask-minimum", "Ask minimum " + std::to_string(*ask.minimum) +
                                               " is more than its maximum " +
                                               std::to_string(*ask.maximum)});
    }
}

void checkChangeColor(Problems& problems, std::string_view text) {
    ColorValues color = readChangeColor(text);
    if (!color.background) {
        malformed(problems, "Changecolor without a foreground and a background");
    }
    checkRange(problems, color.foreground, 0, 15, "Changecolor foreground");
    checkRange(problems, color.background, 0, 7, "Changecolor background");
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
    std::size_t closing = quoted.find_last_of('"');
    if (closing == 0) {
        malformed(problems, std::string(keyword) + " without a closing quote");
        return;
    }
    if (closing + 1 != quoted.size()) {
        malformed(problems, std::string(keyword) + " with more after its closing quote");
    }
    if (cutAtQuote && quoted.find('"', 1) != closing) {
        problems.push_back({"quote-in-text", "double quote inside the " + std::string(keyword) +
                                                 " text: it is shown only up to \"" +
                                                 readDisplay(text) + "\""});
    }
}

void checkIf(Problems& problems, std::string_view text) {
    IfValues condition = readIf(text);
    if (!condition.variable) {
        malformed(problems, "If without a variable");
    } else if (argumentWord(text, 1) != "=") {
        malformed(problems, "If without \"=\" after its variable");
    } else {
        std::size_t quote = text.find('"');
        if (quote == std::string_view::npos || quote + 1 == text.size() || text.back() != '"') {
            malformed(problems, "If without a quoted value");
        }
    }
    checkVariable(problems, condition.variable);
}

void checkGetChoice(Problems& problems, std::string_view text) {
    GetChoiceValues choice = readGetChoice(text);
    if (choice.choices.empty()) {
        malformed(problems, "GetChoice without choices");
        return;
    }
    if (!choice.variable) {
        malformed(problems, "GetChoice without a variable");
    }
    auto count = static_cast<int>(choice.choices.size());
    if (count < 2 || count > 20) {
        problems.push_back({"range", "GetChoice has " + std::to_string(count) +
                                         (count == 1 ? " choice character" : " choice characters") +
                                         ", not 2 to 20"});
    }
    checkVariable(problems, choice.variable);
}

void checkListAnswer(Problems& problems, std::string_view text) {
    std::optional<int> variable = readListAnswer(text);
    if (!variable) {
        malformed(problems, "ListAnswer without a variable");
    }
    checkVariable(problems, variable);
}

void checkOutputAnswer(Problems& problems, std::string_view text) {
    OutputAnswerValues output = readOutputAnswer(text);
    auto quotes = std::count(text.begin(), text.end(), '"');
    if (output.hasLabel && text.front() != '"') {
        malformed(problems, "OutputAnswer label does not begin the text");
        return;
    }
    if (quotes == 1) {
        malformed(problems, "OutputAnswer label not closed");
        return;
    }
    if (quotes > 2) {
        // The rest of the label is read as the variable, so that is all there is to say.
        problems.push_back({"quote-in-text",
                            "double quote inside the OutputAnswer label: it ends "
                            "the label after \"" +
                                output.label + "\""});
        return;
    }
    if (!output.variable) {
        malformed(problems, "OutputAnswer without a variable");
    }
    checkVariable(problems, output.variable);
}

void checkSetFlag(Problems& problems, std::string_view text) {
    SetFlagFields fields = setFlagFields(text);
    if (fields.flag.empty()) {
        malformed(problems, "SetFlag without a flag");
        return;
    }
    SetFlagValues flag = readSetFlag(fields.flag);
    if (!flag.number) {
        malformed(problems, "SetFlag flag \"" + fields.flag + "\" without a number");
    }
    if (!equalIgnoringCase(fields.onOff, "ON") && !equalIgnoringCase(fields.onOff, "OFF")) {
        malformed(problems, "SetFlag without a switch ON or OFF");
    }
    char letter = flag.letter.value_or('A');
    if (flagSetOfLetter(letter) < 0) {
        problems.push_back(
            {"range", "SetFlag letter " + std::string(1, letter) + " is not in A to D"});
    }
    checkRange(problems, flag.number, 1, 8, "SetFlag number");
}

void checkSetSecurity(Problems& problems, std::string_view text) {
    // The level is read as the other single numbers are, as "%d".
    std::optional<int> level = readListAnswer(text);
    if (!level) {
        malformed(problems, "SetSecurity without a level");
    }
    checkRange(problems, level, 0, 32000, "SetSecurity level");
}

}  // namespace

std::vector<Problem> argumentProblems(CommandCode code, std::string_view text) {
    Problems problems;
    switch (code) {
        case CMD_UNKNOWN:
            problems.push_back(
                {"unknown-command", "unknown command \"" + argumentWord(text, 0) + "\""});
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
        default:
            break;  // no argument to check
    }
    return problems;
}

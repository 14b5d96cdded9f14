#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <map>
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
#include "script/field_limits.h"
#include "script/letter_case.h"

namespace {

// The protocol's CompletionItemKind and InsertTextFormat.
constexpr int KIND_VARIABLE = 6;
constexpr int KIND_VALUE = 12;
constexpr int KIND_KEYWORD = 14;
constexpr int FORMAT_PLAIN_TEXT = 1;
constexpr int FORMAT_SNIPPET = 2;

// ---- The keywords, with their forms as snippets ----

// Text that a snippet takes as it stands.
std::string snippetLiteral(std::string_view text) {
    return backslashed(text, "$}\\");
}

std::string placeholder(int number, std::string_view text) {
    return "${" + std::to_string(number) + ":" + snippetLiteral(text) + "}";
}

std::string choice(int number, std::initializer_list<std::string_view> values) {
    std::string stop = "${" + std::to_string(number) + "|";
    const char* separator = "";
    for (std::string_view value : values) {
        stop += separator;
        stop += backslashed(value, ",|\\");
        separator = ",";
    }
    return stop + "|}";
}

// While the builders of the arguments join the fields, each tab stop is a
// stand-in: a control character, which no form holds and which escaping
// leaves alone, so that only the form's own text is escaped.
constexpr char FIRST_STAND_IN = '\x01';
constexpr char SECOND_STAND_IN = '\x02';

struct SnippetForm {
    std::string argument;            // the argument text, its tab stops as stand-ins
    std::vector<std::string> stops;  // the tab stop of each stand-in, in order
};

// Changecolor's fields are numbers; its tab stops start from the colours a
// run starts with.
SnippetForm changeColorForm() {
    const std::string colours = changeColorArgument(DEFAULT_FOREGROUND, DEFAULT_BACKGROUND);
    SnippetForm form{
        colours,
        {placeholder(1, argumentWord(colours, 0)), placeholder(2, argumentWord(colours, 1))}};
    for (const char standIn : {SECOND_STAND_IN, FIRST_STAND_IN}) {
        if (const std::optional<TextSpan> word = wordSpan(colours, standIn - FIRST_STAND_IN)) {
            form.argument.replace(word->offset, word->length, 1, standIn);
        }
    }
    return form;
}

// The tab stop of field index of the command: a placeholder named as the
// command table names the field.
std::string fieldStop(int number, CommandCode code, int index) {
    return placeholder(number, commandRow(code).field(index).name);
}

SnippetForm snippetForm(CommandCode code) {
    const std::string first(1, FIRST_STAND_IN);
    const std::string second(1, SECOND_STAND_IN);
    switch (code) {
        case CMD_ASK:
            return {askArgument(first, second, ""), {fieldStop(1, code, 0), fieldStop(2, code, 1)}};
        case CMD_CHANGECOLOR:
            return changeColorForm();
        case CMD_DISPLAY:
        case CMD_LOGENTRY:
            return {quotedArgument(first), {fieldStop(1, code, 0)}};
        case CMD_IF:
            return {ifArgument(first, second), {fieldStop(1, code, 0), fieldStop(2, code, 2)}};
        case CMD_GETCHOICE:
            return {getChoiceArgument(first, second),
                    {fieldStop(1, code, 0), fieldStop(2, code, 1)}};
        case CMD_LISTANSWER:
        case CMD_SETSECURITY:
            return {first, {fieldStop(1, code, 0)}};
        case CMD_OUTPUTANSWER:
            return {outputAnswerArgument(first, second),
                    {fieldStop(1, code, 0), fieldStop(2, code, 1)}};
        case CMD_SETFLAG:
            return {setFlagArgument(first, second),
                    {fieldStop(1, code, 0), choice(2, {SWITCH_ON, SWITCH_OFF})}};
        case CMD_CLEARSCREEN:
        case CMD_ENDIF:
        case CMD_POSTINFO:
        case CMD_QUIT:
        case CMD_ELSE:
        case CMD_UPDATEBOARDS:
        case CMD_TEXT:
        case CMD_UNKNOWN:
            break;
    }
    return {};  // no argument
}

std::string snippetOf(CommandCode code) {
    const SnippetForm form = snippetForm(code);
    std::string line = commandKeyword(code);
    if (!form.argument.empty()) {
        line += ' ' + form.argument;
    }
    std::string snippet;
    for (const char c : snippetLiteral(line)) {
        if (c == FIRST_STAND_IN || c == SECOND_STAND_IN) {
            snippet += form.stops[static_cast<std::size_t>(c - FIRST_STAND_IN)];
        } else {
            snippet += c;
        }
    }
    return snippet;
}

Json keywordItems(const ClientOptions& client) {
    const Markup markup(client.markdown);
    Json items = Json::array();
    for (int number = CMD_ASK; number <= LAST_KEYWORD_CODE; ++number) {
        const auto code = static_cast<CommandCode>(number);
        const CommandHelp help = commandHelp(code);
        items.push_back({
            {"label", commandKeyword(code)},
            {"kind", KIND_KEYWORD},
            {"detail", help.meaning},
            {"documentation", markup.content(commandHelpText(help, markup))},
            {"insertText", client.snippets ? snippetOf(code) : commandKeyword(code)},
            {"insertTextFormat", client.snippets ? FORMAT_SNIPPET : FORMAT_PLAIN_TEXT},
        });
    }
    return items;
}

// ---- Variables and choices, from the assignments above the cursor ----

// The command of an assignment without its variable: "GetChoice YN", "Ask 30".
std::string assigningCommand(const ScriptLine& line, TextSpan variable) {
    const std::string_view before = trimmedText(lineText(line).substr(0, variable.offset));
    const std::string keyword = commandKeyword(line.code);
    return before.empty() ? keyword : keyword + " " + cp437ToUtf8(before);
}

// The assignments of answer variables on document lines before line.
std::vector<VariableUse> assignmentsAbove(const ScriptView& view, int line) {
    std::vector<VariableUse> uses = variableUses(view.store());
    std::erase_if(uses, [&](const VariableUse& use) {
        return !use.assigns || !isRunVariable(use.variable) ||
               view.rangeOfRecord(use.record).start.line >= line;
    });
    return uses;
}

// One item for each variable, described by its latest assignment above.
Json variableItems(const ScriptView& view, int line) {
    std::map<int, VariableUse> latest;
    for (const VariableUse& use : assignmentsAbove(view, line)) {
        latest.insert_or_assign(use.variable, use);
    }
    const std::size_t digits = std::to_string(RUN_VARIABLES).size();
    Json items = Json::array();
    for (const auto& [variable, use] : latest) {
        const std::string number = std::to_string(variable);
        Json item = {
            {"label", number},
            {"kind", KIND_VARIABLE},
            {"detail", assigningCommand(view.store().lines[use.record], use.span)},
            // Numbers in the order of their values, not of their digits.
            {"sortText", std::string(digits - std::min(digits, number.size()), '0') + number},
        };
        const std::string question = cp437ToUtf8(questionBefore(view.store(), use.record));
        if (!question.empty()) {
            item["documentation"] = question;
            item["labelDetails"] = {{"description", question}};
        }
        items.push_back(std::move(item));
    }
    return items;
}

// The keys of the GetChoices above that assign the variable; keys that
// differ only in letter case are one value, as an If compares them.
Json choiceItems(const ScriptView& view, int line, int variable) {
    std::vector<char> offered;
    Json items = Json::array();
    for (const VariableUse& use : assignmentsAbove(view, line)) {
        const ScriptLine& assignment = view.store().lines[use.record];
        if (use.variable != variable || assignment.code != CMD_GETCHOICE) {
            continue;
        }
        for (const char key : readGetChoice(lineText(assignment)).choices) {
            if (std::any_of(offered.begin(), offered.end(),
                            [key](char seen) { return lowerLetter(seen) == lowerLetter(key); })) {
                continue;
            }
            offered.push_back(key);
            items.push_back({{"label", cp437ToUtf8(std::string(1, key))},
                             {"kind", KIND_VALUE},
                             {"detail", assigningCommand(assignment, use.span)}});
        }
    }
    return items;
}

// ---- Where the cursor stands ----

// The line up to the cursor, as script bytes.
std::string lineBeforeCursor(const ScriptView& view, Position position) {
    const TextDocument& document = view.document();
    const std::size_t start = document.offsetOf({position.line, 0}, view.encoding());
    const std::size_t end = document.offsetOf(position, view.encoding());
    return scriptBytesOf(std::string_view(document.text()).substr(start, end - start)).bytes;
}

// White space, then the digits of a number typed so far.
bool atNumber(std::string_view text) {
    const auto digits = std::find_if_not(text.begin(), text.end(), isWhiteSpace);
    return digits != text.begin() &&
           std::all_of(digits, text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Where the variable of an OutputAnswer goes: after its label when it has
// one, nowhere while the label is open.
std::optional<std::string_view> afterLabel(std::string_view text) {
    const std::size_t open = text.find('"');
    if (open == std::string_view::npos) {
        return text;
    }
    const std::size_t close = text.find('"', open + 1);
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return text.substr(close + 1);
}

// Where a command that reads a variable has it typed: at the start of its
// text when it is the first field, after the label when a label may come
// first.
std::optional<std::string_view> variableSlot(CommandCode code, std::string_view text) {
    const CommandRow& row = commandRow(code);
    if (row.variableField == 0) {
        return text;
    }
    if (row.fields[0].kind == FieldKind::Quoted && row.fields[0].optional) {
        return afterLabel(text);
    }
    return std::nullopt;
}

// The variable of an If whose value is being typed: its quote is open.
std::optional<int> ifValueOpen(std::string_view text) {
    if (std::count(text.begin(), text.end(), '"') != 1) {
        return std::nullopt;
    }
    return readIf(text).variable;
}

// Decided by the keyword the line starts with, so that a line the reader
// does not read as that command yet still completes. Variables are offered
// where a command reads one; an If's value, from the keys of the GetChoices
// that assign its variable.
Json argumentItems(const ScriptView& view, int line, std::string_view keyword,
                   std::string_view rest) {
    const CommandCode code = findCommand(keyword);
    if (!readsVariable(code)) {
        return Json::array();
    }
    if (code == CMD_IF) {
        if (const std::optional<int> variable = ifValueOpen(rest)) {
            return choiceItems(view, line, *variable);
        }
    }
    const std::optional<std::string_view> slot = variableSlot(code, rest);
    return slot && atNumber(*slot) ? variableItems(view, line) : Json::array();
}

}  // namespace

Json completionsAt(const ScriptView& view, Position position, const ClientOptions& client) {
    const std::string line = lineBeforeCursor(view, position);
    const std::optional<TextSpan> first = wordSpan(line, 0);
    Json items;
    if (!first || first->offset + first->length == line.size()) {
        items = keywordItems(client);
    } else {
        const std::string_view text = line;
        items = argumentItems(view, position.line, text.substr(first->offset, first->length),
                              text.substr(first->offset + first->length));
    }
    return {{"isIncomplete", false}, {"items", std::move(items)}};
}

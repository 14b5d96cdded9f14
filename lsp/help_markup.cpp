/*
 * Builds help text that reads right both as Markdown and as plain text. The flag held by the
 * markup object decides in its methods whether a text is fenced, escaped or passed through, so the
 * code that puts a command's help together has no branch of its own for the format.
 */
#include "lsp/help_markup.h"

#include <algorithm>

namespace {

// The characters that could start or end a mark of Markdown.
constexpr std::string_view MARKDOWN_MARKS = "\\`*_[]<>|~&#";

std::string fieldLine(const FieldHelp& field, const Markup& markup) {
    std::string line = "- " + markup.plain(field.name);
    if (!field.range.empty() || field.optional) {
        std::string range = field.range;
        // An optional field without a range gives "(optional)"; one with the range 1-9 gives
        // "(1-9, optional)".
        if (field.optional) {
            range += range.empty() ? "optional" : ", optional";
        }
        line += " (" + markup.plain(range) + ")";
    }
    return line + ": " + markup.plain(field.meaning);
}

}  // namespace

std::string Markup::code(std::string_view text) const {
    if (!markdown) {
        return std::string(text);
    }
    // A code span is fenced by more backticks than any run inside it.
    std::size_t longestRun = 0;
    for (std::size_t run = 0; char c : text) {
        run = c == '`' ? run + 1 : 0;
        longestRun = std::max(longestRun, run);
    }
    const std::string fence(longestRun + 1, '`');
    // The spaces keep a backtick at the edge of the text from joining the fence: a text whose
    // longest run is 2 gets a fence of 3 and a space on both sides.
    const std::string pad = longestRun > 0 ? " " : "";
    return fence + pad + std::string(text) + pad + fence;
}

std::string backslashed(std::string_view text, std::string_view marks) {
    std::string escaped;
    for (char c : text) {
        if (marks.find(c) != std::string_view::npos) {
            escaped += '\\';
        }
        escaped += c;
    }
    return escaped;
}

std::string Markup::plain(std::string_view text) const {
    return markdown ? backslashed(text, MARKDOWN_MARKS) : std::string(text);
}

std::string Markup::lines(const std::vector<std::string>& pieces) const {
    std::string joined;
    for (const std::string& line : pieces) {
        joined += joined.empty() ? "" : markdown ? "\n\n" : "\n";
        joined += line;
    }
    return joined;
}

std::string commandHelpText(const CommandHelp& help, const Markup& markup) {
    std::string value = markup.code(help.form) + "\n\n" + markup.plain(help.meaning);
    if (!help.fields.empty()) {
        value += "\n\n";
        for (const FieldHelp& field : help.fields) {
            value += fieldLine(field, markup) + "\n";
        }
        // Drops the line end after the last field, so that the notes below follow after one blank
        // line.
        value.pop_back();
    }
    if (!help.notes.empty()) {
        value += "\n\n" + markup.plain(help.notes);
    }
    return value;
}

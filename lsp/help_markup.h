#pragma once
// Text for a person in the form the client takes: Markdown, where code is
// marked and every other text is escaped so that a script's "*" or "_"
// stays a character, or plain text as it stands. Hover texts and the
// documentation of completions are written through it.
#include <string>
#include <string_view>
#include <vector>

#include "analysis/command_help.h"
#include "lsp/protocol.h"

// The text with a backslash before each of the given characters.
std::string backslashed(std::string_view text, std::string_view marks);

class Markup {
  public:
    explicit Markup(bool inMarkdown) : markdown(inMarkdown) {}

    // The protocol's MarkupKind of the text.
    const char* kind() const { return markdown ? "markdown" : "plaintext"; }
    // Code, such as a line of a script, in a code span.
    std::string code(std::string_view text) const;
    std::string plain(std::string_view text) const;
    // Separate lines, which Markdown would run together unless they are paragraphs.
    std::string lines(const std::vector<std::string>& pieces) const;
    // A MarkupContent of the text.
    Json content(const std::string& value) const { return {{"kind", kind()}, {"value", value}}; }

  private:
    bool markdown;
};

// A command's form, meaning, fields with their ranges, and notes, each a
// block of its own.
std::string commandHelpText(const CommandHelp& help, const Markup& markup);

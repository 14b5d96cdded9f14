/*
 * Keeps a document's UTF-8 text with a table of line starts, and converts between protocol
 * positions and byte offsets. Both conversions find the line in the table and then walk its
 * characters, adding up their width in the client's encoding. Each change of the text rebuilds the
 * table, on which every conversion depends.
 */
#include "lsp/text_document.h"

#include <algorithm>

#include "platform/utf8_walk.h"

namespace {

// How many code units of the encoding a character takes.
int widthOf(Utf8Character c, PositionEncoding encoding) {
    switch (encoding) {
        case PositionEncoding::Utf8:
            return static_cast<int>(c.bytes);
        case PositionEncoding::Utf16:
            // Characters from U+10000 up take a surrogate pair in UTF-16. U+1F600 is 4 units in
            // UTF-8, 2 in UTF-16 and 1 in UTF-32.
            return c.code >= 0x10000 ? 2 : 1;
        case PositionEncoding::Utf32:
            break;
    }
    return 1;
}

}  // namespace

TextDocument::TextDocument(std::string text, int version)
    : utf8Text(std::move(text)), documentVersion(version) {
    findLines();
}

void TextDocument::findLines() {
    lineStarts.assign(1, 0);
    for (std::size_t i = 0; i < utf8Text.size(); ++i) {
        const char c = utf8Text[i];
        // A CR before an LF is passed over so that the pair ends one line, not two: "a\r\nb\rc"
        // gives the starts 0, 3 and 5. Text that ends in a line end has an empty last line.
        if (c == '\n' || (c == '\r' && (i + 1 == utf8Text.size() || utf8Text[i + 1] != '\n'))) {
            lineStarts.push_back(i + 1);
        }
    }
}

std::size_t TextDocument::lineEnd(int line) const {
    const auto index = static_cast<std::size_t>(line);
    std::size_t end = index + 1 < lineStarts.size() ? lineStarts[index + 1] : utf8Text.size();
    if (end > lineStarts[index] && index + 1 < lineStarts.size()) {
        --end;  // the LF, or the CR alone
        if (utf8Text[end] == '\n' && end > lineStarts[index] && utf8Text[end - 1] == '\r') {
            --end;
        }
    }
    return end;
}

bool TextDocument::holdsLine(Position position) const {
    return position.line >= 0 && position.line <= lineCount();
}

std::size_t TextDocument::offsetOf(Position position, PositionEncoding encoding) const {
    if (position.line < 0) {
        return 0;
    }
    if (position.line >= lineCount()) {
        return utf8Text.size();
    }
    std::size_t offset = lineStarts[static_cast<std::size_t>(position.line)];
    const std::size_t end = lineEnd(position.line);
    int units = 0;
    while (offset < end) {
        const Utf8Character c = utf8CharacterAt(utf8Text, offset);
        units += widthOf(c, encoding);
        // In UTF-16, character 1 of a line that starts with U+1F600 stops here at 2 units, with
        // the offset still at the line's start.
        if (units > position.character) {
            break;  // a position inside a character stands before it
        }
        offset += c.bytes;
    }
    return std::min(offset, end);
}

Position TextDocument::positionOf(std::size_t offset, PositionEncoding encoding) const {
    offset = std::min(offset, utf8Text.size());
    const auto after = std::upper_bound(lineStarts.begin(), lineStarts.end(), offset);
    const auto line = static_cast<int>(after - lineStarts.begin()) - 1;
    // An offset within the line end counts as the end of the line's text, so the CR and LF add
    // nothing to character.
    const std::size_t end = std::min(offset, lineEnd(line));
    int character = 0;
    for (std::size_t at = lineStarts[static_cast<std::size_t>(line)]; at < end;) {
        const Utf8Character c = utf8CharacterAt(utf8Text, at);
        character += widthOf(c, encoding);
        at += c.bytes;
    }
    return {line, character};
}

Range TextDocument::rangeOf(std::size_t from, std::size_t to, PositionEncoding encoding) const {
    return {positionOf(from, encoding), positionOf(to, encoding)};
}

// The version is left alone; setVersion changes it. from must not exceed to: the subtraction is
// unsigned and would wrap to a huge length.
void TextDocument::replace(std::size_t from, std::size_t to, std::string_view with) {
    utf8Text.replace(from, to - from, with);
    findLines();
}

void TextDocument::replaceAll(std::string text) {
    utf8Text = std::move(text);
    findLines();
}

#pragma once
// The text of one open document as the client holds it: UTF-8, with the
// lines the protocol counts (ended by LF, CR LF or CR alone), changed by the
// client's edits and turned into byte offsets and back.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/file_edit.h"  // lineEndOf: a document ends its lines as its file does
#include "lsp/position.h"

class TextDocument {
  public:
    TextDocument() = default;
    TextDocument(std::string text, int version);

    const std::string& text() const { return utf8Text; }
    int version() const { return documentVersion; }
    void setVersion(int version) { documentVersion = version; }
    int lineCount() const { return static_cast<int>(lineStarts.size()); }

    // The byte offset of a position. A character beyond the end of its line
    // stands for the line's end, as the protocol has it; a line beyond the
    // last is the end of the text.
    std::size_t offsetOf(Position position, PositionEncoding encoding) const;
    // True when the position names a line of the document (or the place
    // just after its last line); the character is not looked at.
    bool holdsLine(Position position) const;
    // The position of a byte offset (clamped to the text).
    Position positionOf(std::size_t offset, PositionEncoding encoding) const;
    Range rangeOf(std::size_t from, std::size_t to, PositionEncoding encoding) const;

    // Replaces the bytes from..to (from <= to <= size) by the given text.
    void replace(std::size_t from, std::size_t to, std::string_view with);
    void replaceAll(std::string text);

  private:
    void findLines();
    // The offset just past the last character of line, before its line end.
    std::size_t lineEnd(int line) const;

    std::string utf8Text;
    int documentVersion = 0;
    std::vector<std::size_t> lineStarts{0};
};

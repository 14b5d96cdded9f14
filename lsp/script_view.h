#pragma once
// One version of a document as the analysis sees it. Each character of the
// client's text is one character of code page 437 (one the code page lacks
// is one unknown character), so the document becomes the bytes of a script
// file, loaded into a store of its own as the editor loads a file; places of
// the file (lines counted by line feeds, columns by bytes) map one to one
// onto characters of the document.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analysis/file_edit.h"
#include "analysis/finding_places.h"
#include "analysis/variable_uses.h"
#include "lsp/text_document.h"
#include "script/line_store.h"
#include "script/script_loader.h"

// The byte that stands for a character code page 437 lacks.
inline constexpr char UNKNOWN_CHARACTER = '?';

// The document's characters as code page 437 bytes, one byte each, and
// whether the code page has every one of them.
struct ScriptBytes {
    std::string bytes;
    bool representable = true;
};
ScriptBytes scriptBytesOf(std::string_view text);

// True when offset is within the span or just after it: a cursor left
// after the last character of a word or number still names it.
constexpr bool touches(TextSpan span, std::size_t offset) {
    return offset >= span.offset && offset <= span.offset + span.length;
}

// The use among uses whose variable number, in the record's text, the offset
// touches; nullptr when the offset is on none.
const VariableUse* useAt(const std::vector<VariableUse>& uses, int record, std::size_t offset);

// Where a document position falls in the script: a record, and the offset
// in its text (a position on the keyword has none).
struct RecordPoint {
    int record;
    std::optional<std::size_t> textOffset;
};

class ScriptView {
  public:
    ScriptView(const TextDocument& document, PositionEncoding encoding);

    const TextDocument& document() const { return source; }
    PositionEncoding encoding() const { return positionEncoding; }
    const LineStore& store() const { return scriptStore; }
    const ScriptLoad& load() const { return scriptLoad; }
    // The bytes of the script file the document stands for.
    const std::string& bytes() const { return scriptBytes; }
    bool loaded() const { return scriptLoad.loaded(); }
    // True when every character is one of code page 437, so that the
    // script's bytes give the document back exactly.
    bool representable() const { return allRepresentable; }
    // The number of records stored, 0 when the load failed.
    int records() const { return loaded() ? scriptStore.count : 0; }

    // The document range of columns first to last (from 1, inclusive) of a
    // file line (from 1).
    Range rangeOfColumns(int line, int first, int last) const;
    // The whole of a record, its keyword and its text.
    Range rangeOfRecord(int record) const;
    // The keyword of a command record, or the first word of another.
    Range rangeOfKeyword(int record) const;
    // A stretch of a record's text.
    Range rangeOfText(int record, TextSpan span) const;
    // The document range of a range of the file.
    Range rangeOf(FileRange range) const;
    // The byte offset in the document where file line begins (line from 1).
    std::size_t offsetOfLine(int line) const;

    // The record under a document position, if any.
    std::optional<RecordPoint> recordAt(Position position) const;

  private:
    std::size_t offsetOfColumn(int line, int column) const;

    const TextDocument& source;
    PositionEncoding positionEncoding;
    std::string scriptBytes;
    LineStore scriptStore;
    ScriptLoad scriptLoad;
    bool allRepresentable = true;
    std::vector<std::size_t> fileLineStarts;  // byte offsets of the lines the reader counts
};

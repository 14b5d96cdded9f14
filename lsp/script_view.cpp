/*
 * Turns a document into code page 437 script bytes, loads them, and translates places between the
 * two. The constructor does all the building: line starts, bytes, then the load, whose record
 * places the other methods read. Going out, a record's line and column become a byte offset in the
 * UTF-8 text and then a protocol range; coming in, recordAt goes the opposite way. Both directions
 * count characters, since one script byte may be several bytes of UTF-8.
 */
#include "lsp/script_view.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/cp437.h"
#include "platform/utf8_walk.h"
#include "script/command_table.h"

namespace {

// The code page 437 byte of a character, if the code page has it in a form
// that turns back into the same character.
std::optional<char> byteOf(char32_t code) {
    if (code < 0x80) {
        return static_cast<char>(code);
    }
    std::optional<std::uint8_t> byte = unicodeToCp437(code);
    // A result below 0x80 is refused because that byte already stands for the ASCII character of
    // the same number and would not turn back into this one.
    if (byte && *byte >= 0x80) {
        return static_cast<char>(*byte);
    }
    return std::nullopt;
}

}  // namespace

ScriptBytes scriptBytesOf(std::string_view text) {
    ScriptBytes script;
    script.bytes.reserve(text.size());
    // The step is the character's UTF-8 length while one byte is appended, so "aé", three bytes of
    // text, gives two script bytes and columns keep matching characters.
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character c = utf8CharacterAt(text, at);
        const std::optional<char> byte = byteOf(c.code);
        script.representable = script.representable && byte.has_value();
        script.bytes += byte.value_or(UNKNOWN_CHARACTER);
        at += c.bytes;
    }
    return script;
}

// The view keeps a reference to the document and line starts computed once, so the document must
// outlive the view and stay unchanged while it is used.
ScriptView::ScriptView(const TextDocument& document, PositionEncoding encoding)
    : source(document), positionEncoding(encoding) {
    const std::string& text = document.text();
    // A line feed is one byte in UTF-8 and in the script alike.
    fileLineStarts.push_back(0);
    // Only line feeds count here, whereas TextDocument also ends a line at a lone CR, so the two
    // line numberings can differ. "a\nb\n" gives the starts 0, 2 and 4.
    for (std::size_t feed = text.find('\n'); feed != std::string::npos;
         feed = text.find('\n', feed + 1)) {
        fileLineStarts.push_back(feed + 1);
    }
    ScriptBytes script = scriptBytesOf(text);
    allRepresentable = script.representable;
    scriptBytes = std::move(script.bytes);
    scriptLoad = loadScriptBytes(scriptBytes, scriptStore);
}

std::size_t ScriptView::offsetOfLine(int line) const {
    if (line < 1) {
        return 0;
    }
    const auto index = static_cast<std::size_t>(line - 1);
    return index < fileLineStarts.size() ? fileLineStarts[index] : source.text().size();
}

// Column 1 is the line's start. The walk stops at the line feed or the end of the text, so a
// column too large gives that place and never runs into the next line.
std::size_t ScriptView::offsetOfColumn(int line, int column) const {
    const std::string& text = source.text();
    std::size_t at = offsetOfLine(line);
    for (int skipped = 1; skipped < column && at < text.size() && text[at] != '\n'; ++skipped) {
        at += utf8CharacterAt(text, at).bytes;
    }
    return at;
}

Range ScriptView::rangeOfColumns(int line, int first, int last) const {
    const std::size_t from = offsetOfColumn(line, first);
    // last is inclusive, so the range ends where column last + 1 begins. With last below first, as
    // for an empty span, max makes the range empty at first instead of reversed.
    const std::size_t to = std::max(from, offsetOfColumn(line, last + 1));
    return source.rangeOf(from, to, positionEncoding);
}

Range ScriptView::rangeOfRecord(int record) const {
    const RecordPlace& place = scriptLoad.places.records[static_cast<std::size_t>(record)];
    return rangeOfColumns(place.line, place.column, place.endColumn);
}

Range ScriptView::rangeOfKeyword(int record) const {
    const RecordPlace& place = scriptLoad.places.records[static_cast<std::size_t>(record)];
    const CommandCode code = scriptStore.lines[record].code;
    // A keyword is spelled in the file as long as in the table; an unknown
    // word runs up to the blank that ends it.
    const int length =
        isCommandCode(code)
            ? static_cast<int>(std::strlen(commandKeyword(code)))
            : static_cast<int>(
                  wordSpan(lineText(scriptStore.lines[record]), 0).value_or(TextSpan{0, 0}).length);
    // A four-letter keyword at column 3 covers columns 3 to 6; min keeps the range inside the
    // record.
    return rangeOfColumns(place.line, place.column,
                          std::min(place.column + length - 1, place.endColumn));
}

Range ScriptView::rangeOfText(int record, TextSpan span) const {
    const int line = scriptLoad.places.lineOf(record);
    const int first = scriptLoad.places.columnInText(record, span.offset);
    // An empty span gets a last column one before first, which rangeOfColumns turns into an empty
    // range. Otherwise the last character's column is looked up on its own, not derived from
    // first.
    const int last = span.length == 0
                         ? first - 1
                         : scriptLoad.places.columnInText(record, span.offset + span.length - 1);
    return rangeOfColumns(line, first, last);
}

// The end column is exclusive here, so it is used without the + 1 of rangeOfColumns.
Range ScriptView::rangeOf(FileRange range) const {
    const std::size_t from = offsetOfColumn(range.start.line, range.start.column);
    const std::size_t to = std::max(from, offsetOfColumn(range.end.line, range.end.column));
    return source.rangeOf(from, to, positionEncoding);
}

std::optional<RecordPoint> ScriptView::recordAt(Position position) const {
    if (!loaded() || !source.holdsLine(position)) {
        return std::nullopt;
    }
    // The position goes through a byte offset because its line number counts the protocol's lines,
    // not the file's.
    const std::size_t offset = source.offsetOf(position, positionEncoding);
    const auto after = std::upper_bound(fileLineStarts.begin(), fileLineStarts.end(), offset);
    const auto line = static_cast<int>(after - fileLineStarts.begin());
    int column = 1;
    const std::string& text = source.text();
    for (std::size_t at = fileLineStarts[static_cast<std::size_t>(line - 1)]; at < offset;) {
        at += utf8CharacterAt(text, at).bytes;
        ++column;
    }
    const std::vector<RecordPlace>& places = scriptLoad.places.records;
    for (int record = 0; record < scriptStore.count; ++record) {
        const RecordPlace& place = places[static_cast<std::size_t>(record)];
        // A cursor just past the last character still belongs to the record.
        if (place.line != line || column < place.column || column > place.endColumn + 1) {
            continue;
        }
        RecordPoint point{record, std::nullopt};
        const std::size_t length = lineText(scriptStore.lines[record]).size();
        // Takes the first text offset whose column reaches the cursor; i may equal length, the
        // place just after the text. Before textColumn the loop does not run, which leaves
        // textOffset empty for a cursor on the keyword.
        for (std::size_t i = 0; i <= length && column >= place.textColumn; ++i) {
            if (scriptLoad.places.columnInText(record, i) >= column) {
                point.textOffset = i;
                break;
            }
        }
        return point;
    }
    return std::nullopt;
}

// Offsets count within one record's text, so the record must match too. If two spans touch the
// offset, the earlier in uses wins. The pointer is into uses and lasts only while that vector is
// unchanged.
const VariableUse* useAt(const std::vector<VariableUse>& uses, int record, std::size_t offset) {
    const auto under = std::find_if(uses.begin(), uses.end(), [&](const VariableUse& use) {
        return use.record == record && touches(use.span, offset);
    });
    return under == uses.end() ? nullptr : &*under;
}

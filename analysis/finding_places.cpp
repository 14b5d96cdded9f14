/*
 * Builds findings from places in a script's records. The functions differ in how they get the line
 * and columns; all end in one helper, which leaves the mend empty for the caller to add.
 */
#include "analysis/finding_places.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "script/command_table.h"

namespace {

Finding finding(int line, int column, int endColumn, FindingCode code, std::string message) {
    // Keeps the last column from falling before the first, as it would for a word of length 0.
    return {line, column, std::max(column, endColumn), code, std::move(message), std::nullopt};
}

}  // namespace

Finding findingAtPlace(const FilePoint& point, FindingCode code, std::string message) {
    return finding(point.line, point.column, point.endColumn, code, std::move(message));
}

Finding findingInText(const ScriptPlaces& places, int record, TextSpan span, FindingCode code,
                      std::string message) {
    const int first = places.columnInText(record, span.offset);
    // The end column is inclusive, hence the minus one: offset 4 with length 3 asks for the
    // columns of bytes 4 and 6.
    const int last =
        span.length == 0 ? first : places.columnInText(record, span.offset + span.length - 1);
    return finding(places.lineOf(record), first, last, code, std::move(message));
}

Finding findingAtKeyword(const LineStore& store, const ScriptPlaces& places, int record,
                         FindingCode code, std::string message) {
    const ScriptLine& line = store.lines[record];
    const RecordPlace& place = places.records[static_cast<std::size_t>(record)];
    std::size_t length = 0;
    // An unknown word is part of the record's text, so its place is looked up there; without any
    // word the length stays 0 and one column is marked.
    if (line.code == CMD_UNKNOWN) {
        std::optional<TextSpan> word = wordSpan(lineText(line), 0);
        if (word) {
            return findingInText(places, record, *word, code, std::move(message));
        }
    } else {
        length = std::strlen(commandKeyword(line.code));
    }
    // A three-letter keyword at column 5 ends at column 7.
    const int last = place.column + static_cast<int>(length) - 1;
    return finding(place.line, place.column, last, code, std::move(message));
}

Finding findingOnRecord(const ScriptPlaces& places, int record, FindingCode code,
                        std::string message) {
    const RecordPlace& place = places.records[static_cast<std::size_t>(record)];
    return finding(place.line, place.column, place.endColumn, code, std::move(message));
}

#include "script/script_reader.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "script/line_splitter.h"

namespace {

constexpr int END_OF_FILE = -1;
constexpr int CTRL_Z = 26;
constexpr std::size_t LINE_CHUNK = 254;  // the most the reader takes as one line
static_assert(SCRIPT_READ_LIMIT == std::int64_t{STORE_MAX_LINES} * (LINE_CHUNK + 2) * 16);

// A reader's source, taken a byte at a time up to SCRIPT_READ_LIMIT. When
// the source goes on beyond it, beyondLimit() is true.
class FileBytes {
  public:
    explicit FileBytes(std::FILE* source) : file(source) {}
    int next() {
        if (at == filled && !refill()) {
            return END_OF_FILE;
        }
        if (left == 0) {
            overLimit = true;
            return END_OF_FILE;
        }
        --left;
        return static_cast<unsigned char>(buffer[at++]);
    }
    bool beyondLimit() const { return overLimit; }

  private:
    bool refill() {
        filled = std::fread(buffer, 1, sizeof buffer, file);
        at = 0;
        return filled > 0;
    }

    std::FILE* file;
    char buffer[4096];
    std::size_t at = 0;
    std::size_t filled = 0;
    std::int64_t left = SCRIPT_READ_LIMIT;
    bool overLimit = false;
};

class TextBytes {
  public:
    explicit TextBytes(std::string_view source)
        : bytes(source.substr(0, static_cast<std::size_t>(SCRIPT_READ_LIMIT))),
          overLimit(bytes.size() < source.size()) {}
    int next() { return at < bytes.size() ? static_cast<unsigned char>(bytes[at++]) : END_OF_FILE; }
    bool beyondLimit() const { return overLimit && at == bytes.size(); }

  private:
    std::string_view bytes;  // those within the limit
    bool overLimit;
    std::size_t at = 0;
};

// Reads on to the end of the source, or to its limit, and gives the number
// of bytes read.
template <typename Bytes>
std::int64_t countRest(Bytes& bytes) {
    std::int64_t rest = 0;
    while (bytes.next() != END_OF_FILE) {
        ++rest;
    }
    return rest;
}

// Keeps the first place of one kind of thing left out.
void noteFirst(FilePoint& first, FilePoint point) {
    if (!first) {
        first = point;
    }
}

// Takes a file apart into lines, and notes in fit what the lines leave out.
template <typename Bytes>
class LineReader {
  public:
    LineReader(Bytes& source, ScriptFit& report, ScriptPlaces* where)
        : bytes(source), fit(report), places(where) {}

    // The file line the last line taken began on.
    int lineNumber() const { return startLine; }

    // The file column of the byte at index of the last line taken: the bytes
    // dropped before it on that line count too.
    int columnOf(std::size_t index) const {
        int column = startColumn + static_cast<int>(index);
        for (const Drop& drop : drops) {
            column += drop.index <= index ? drop.bytes : 0;
        }
        return column;
    }

    // The bytes dropped within [from, to) of the last line taken, as gaps of a
    // record whose text begins at from.
    void addGaps(int record, std::size_t from, std::size_t to,
                 std::vector<ScriptPlaces::Gap>& gaps) const {
        for (const Drop& drop : drops) {
            if (drop.index > from && drop.index < to) {
                gaps.push_back({record, drop.index - from, drop.bytes});
            }
        }
    }

    // Takes the next line of at most LINE_CHUNK characters, its line feed
    // counted and kept. Returns false when the file is over before a
    // character was read.
    bool next(std::string& line) {
        line.clear();
        drops.clear();
        startLine = fileLine;
        startColumn = fileColumn;
        while (!ended && line.size() < LINE_CHUNK) {
            int c = bytes.next();
            if (c == END_OF_FILE || c == CTRL_Z) {
                end(c);
                continue;
            }
            ++fileColumn;
            if (c == '\r') {
                carriageReturnColumn = afterCarriageReturn ? carriageReturnColumn : fileColumn - 1;
                afterCarriageReturn = true;
                noteDrop(line.size());
            } else if (c == '\0') {
                ++fit.nulBytesDropped;
                notePlace(&ScriptPlaces::firstNul, fileColumn - 1);
                noteDrop(line.size());
            } else {
                noteLoneCarriageReturn(c);
                line += static_cast<char>(c);
                if (c == '\n') {
                    ++fileLine;
                    fileColumn = 1;
                    break;
                }
            }
        }
        return !line.empty();
    }

  private:
    // What follows a Ctrl-Z is never read as lines, but it is counted (up to
    // the read limit), so that a save that would write less than the file
    // held is told; so is a file that went on beyond the limit.
    void end(int c) {
        ended = true;
        afterCarriageReturn = false;  // a carriage return at the end ends no line
        if (c == CTRL_Z) {
            fit.bytesAfterCtrlZ = countRest(bytes);
            if (fit.bytesAfterCtrlZ > 0) {
                notePlace(&ScriptPlaces::ctrlZ, fileColumn);
            }
        }
        if (bytes.beyondLimit()) {
            fit.readStoppedAt = SCRIPT_READ_LIMIT;
            notePlace(&ScriptPlaces::readLimit, fileColumn);
        }
    }

    // Carriage returns before a line feed only make the line end DOS-like;
    // before anything else they ended a line that is now joined to the next.
    // A NUL byte between them is dropped and told on its own.
    void noteLoneCarriageReturn(int c) {
        if (afterCarriageReturn && c != '\n') {
            ++fit.loneCarriageReturns;
            notePlace(&ScriptPlaces::firstLoneCarriageReturn, carriageReturnColumn);
        }
        afterCarriageReturn = false;
    }

    // Keeps the first place of one kind.
    void notePlace(FilePoint ScriptPlaces::*first, int column) const {
        if (places != nullptr) {
            noteFirst(places->*first, {fileLine, column, column});
        }
    }

    // A dropped byte before the line's byte at index; the first drop of a
    // line stands where its first byte will.
    void noteDrop(std::size_t index) {
        if (drops.empty() && index == 0) {
            ++startColumn;
        } else if (!drops.empty() && drops.back().index == index) {
            ++drops.back().bytes;
        } else {
            drops.push_back({index, 1});
        }
    }

    struct Drop {
        std::size_t index;
        int bytes;
    };

    Bytes& bytes;
    ScriptFit& fit;
    ScriptPlaces* places;
    int fileLine = 1;
    int fileColumn = 1;  // of the next byte
    int startLine = 1;
    int startColumn = 1;
    int carriageReturnColumn = 0;  // the first of the carriage returns just read
    std::vector<Drop> drops;       // the bytes dropped within the last line taken
    bool ended = false;
    bool afterCarriageReturn = false;
};

// Where a record of the last line the reader took stands in the file.
template <typename Reader>
RecordPlace placeOf(const Reader& reader, const LineRecord& record) {
    const int column = reader.columnOf(record.start);
    const int end = record.end > record.start ? reader.columnOf(record.end - 1) : column;
    return {reader.lineNumber(), column, reader.columnOf(record.textAt), end};
}

// Notes the place of a record stored from the last line the reader took.
template <typename Reader>
void noteRecord(ScriptPlaces* places, const Reader& reader, const LineRecord& record) {
    if (places == nullptr) {
        return;
    }
    const int index = static_cast<int>(places->records.size());
    const RecordPlace place = placeOf(reader, record);
    places->records.push_back(place);
    reader.addGaps(index, record.textAt, record.end, places->gaps);
    if (record.cut) {
        noteFirst(places->firstCut, {place.line, place.endColumn + 1, place.endColumn + 1});
    }
}

template <typename Bytes>
int readLines(Bytes& bytes, LineStore& store, ScriptFit& fit, ScriptPlaces* places) {
    fit = ScriptFit{};
    if (places != nullptr) {
        *places = ScriptPlaces{};
    }
    LineReader<Bytes> reader(bytes, fit, places);
    LineSplitter splitter;
    std::string line;
    line.reserve(LINE_CHUNK);
    int stored = 0;
    while (reader.next(line)) {
        for (const LineRecord& record : splitter.split(line)) {
            if (stored >= store.capacity) {
                fit.linesLeftUnread = true;
                if (places != nullptr) {
                    const RecordPlace place = placeOf(reader, record);
                    noteFirst(places->firstUnread, {place.line, place.column, place.endColumn});
                }
                store.count = static_cast<std::int16_t>(stored);
                return stored;
            }
            setLine(store.lines[stored], record.code, record.text);
            store.lines[stored].fileLine = reader.lineNumber();
            store.fileLines = reader.lineNumber();
            fit.textsCut += record.cut ? 1 : 0;
            noteRecord(places, reader, record);
            ++stored;
        }
    }
    store.count = static_cast<std::int16_t>(stored);
    return stored;
}

}  // namespace

int ScriptPlaces::columnInText(int record, std::size_t offset) const {
    int column = records[static_cast<std::size_t>(record)].textColumn + static_cast<int>(offset);
    auto first = std::lower_bound(gaps.begin(), gaps.end(), record,
                                  [](const Gap& gap, int wanted) { return gap.record < wanted; });
    for (auto gap = first; gap != gaps.end() && gap->record == record; ++gap) {
        column += gap->offset <= offset ? gap->bytes : 0;
    }
    return column;
}

int readScriptFile(std::FILE* file, LineStore& store, ScriptFit& fit, ScriptPlaces* places) {
    FileBytes bytes(file);
    int stored = readLines(bytes, store, fit, places);
    fit.readFailed = std::ferror(file) != 0;
    return stored;
}

int readScriptText(std::string_view bytes, LineStore& store, ScriptFit& fit, ScriptPlaces* places) {
    TextBytes text(bytes);
    return readLines(text, store, fit, places);
}

#include "script/script_reader.h"

#include <cstdint>
#include <string>

#include "platform/exact_files.h"
#include "platform/host_files.h"
#include "script/fatal_error.h"
#include "script/line_splitter.h"
#include "script/script_directory.h"

namespace {

constexpr int END_OF_FILE = -1;
constexpr int CTRL_Z = 26;
constexpr std::size_t LINE_CHUNK = 254;  // the most the reader takes as one line

class FileBytes {
  public:
    explicit FileBytes(std::FILE* source) : file(source) {}
    int next() {
        if (at == filled) {
            filled = std::fread(buffer, 1, sizeof buffer, file);
            at = 0;
            if (filled == 0) {
                return END_OF_FILE;
            }
        }
        return static_cast<unsigned char>(buffer[at++]);
    }
    // Reads on to the end of the file and gives the number of bytes it held.
    std::int64_t countRest() {
        auto rest = static_cast<std::int64_t>(filled - at);
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
            rest += static_cast<std::int64_t>(got);
        }
        at = filled = 0;
        return rest;
    }

  private:
    std::FILE* file;
    char buffer[4096];
    std::size_t at = 0;
    std::size_t filled = 0;
};

class TextBytes {
  public:
    explicit TextBytes(std::string_view source) : bytes(source) {}
    int next() { return at < bytes.size() ? static_cast<unsigned char>(bytes[at++]) : END_OF_FILE; }
    std::int64_t countRest() {
        auto rest = static_cast<std::int64_t>(bytes.size() - at);
        at = bytes.size();
        return rest;
    }

  private:
    std::string_view bytes;
    std::size_t at = 0;
};

// Keeps the first file line of one kind of thing left out; 0 is no place.
void noteFirst(int& first, int line) {
    if (first == 0) {
        first = line;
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

    // Takes the next line of at most LINE_CHUNK characters, its line feed
    // counted and kept. Returns false when the file is over before a
    // character was read.
    bool next(std::string& line) {
        line.clear();
        startLine = fileLine;
        while (!ended && line.size() < LINE_CHUNK) {
            int c = bytes.next();
            if (c == END_OF_FILE || c == CTRL_Z) {
                end(c);
            } else if (c == '\r') {
                afterCarriageReturn = true;
            } else if (c == '\0') {
                ++fit.nulBytesDropped;
                notePlace(&ScriptPlaces::firstNulLine);
            } else {
                noteLoneCarriageReturn(c);
                line += static_cast<char>(c);
                if (c == '\n') {
                    ++fileLine;
                    break;
                }
            }
        }
        return !line.empty();
    }

  private:
    // What follows a Ctrl-Z is never read as lines, but it is counted, so
    // that a save that would write less than the file held is told.
    void end(int c) {
        ended = true;
        afterCarriageReturn = false;  // a carriage return at the end ends no line
        if (c == CTRL_Z) {
            fit.bytesAfterCtrlZ = bytes.countRest();
            if (fit.bytesAfterCtrlZ > 0) {
                notePlace(&ScriptPlaces::ctrlZLine);
            }
        }
    }

    // Carriage returns before a line feed only make the line end DOS-like;
    // before anything else they ended a line that is now joined to the next.
    // A NUL byte between them is dropped and told on its own.
    void noteLoneCarriageReturn(int c) {
        if (afterCarriageReturn && c != '\n') {
            ++fit.loneCarriageReturns;
            notePlace(&ScriptPlaces::firstLoneCarriageReturnLine);
        }
        afterCarriageReturn = false;
    }

    // Keeps the first place of one kind.
    void notePlace(int ScriptPlaces::*first) const {
        if (places != nullptr) {
            noteFirst(places->*first, fileLine);
        }
    }

    Bytes& bytes;
    ScriptFit& fit;
    ScriptPlaces* places;
    int fileLine = 1;
    int startLine = 1;
    bool ended = false;
    bool afterCarriageReturn = false;
};

// Notes the place of a record stored from the given file line.
void noteRecord(ScriptPlaces* places, int line, bool cut) {
    if (places != nullptr) {
        places->recordLines.push_back(line);
        noteFirst(places->firstCutLine, cut ? line : 0);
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
                    noteFirst(places->firstUnreadLine, reader.lineNumber());
                }
                store.count = static_cast<std::int16_t>(stored);
                return stored;
            }
            setLine(store.lines[stored], record.code, record.text);
            fit.textsCut += record.cut ? 1 : 0;
            noteRecord(places, reader.lineNumber(), record.cut);
            ++stored;
        }
    }
    store.count = static_cast<std::int16_t>(stored);
    return stored;
}

}  // namespace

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

int readScript(std::string_view fileName) {
    ScriptFit fit;
    return readScript(fileName, fit);
}

int readScript(std::string_view fileName, ScriptFit& fit) {
    return readScriptFrom(hostPath(scriptPath(fileName)), fileName, fit);
}

int readScriptFrom(const std::string& path, std::string_view fileName, ScriptFit& fit) {
    lineStore.create();
    std::FILE* file = openRegularForReading(path);
    if (file == nullptr) {
        endWithFatalError("ERROR -- Unable to open " + std::string(fileName) + "\n");
    }
    int stored = readScriptFile(file, lineStore, fit);
    std::fclose(file);
    return stored;
}

#include "script/script_reader.h"

#include <string>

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

  private:
    std::string_view bytes;
    std::size_t at = 0;
};

// Takes the next line of at most LINE_CHUNK characters, its line feed counted
// and kept. Returns false when the file is over before a character was read.
template <typename Bytes>
bool nextLine(Bytes& bytes, std::string& line, bool& ended, ScriptFit& fit) {
    line.clear();
    while (!ended && line.size() < LINE_CHUNK) {
        int c = bytes.next();
        if (c == END_OF_FILE || c == CTRL_Z) {
            ended = true;
        } else if (c == '\r') {
            continue;
        } else if (c == '\0') {
            ++fit.nulBytesDropped;
        } else {
            line += static_cast<char>(c);
            if (c == '\n') {
                break;
            }
        }
    }
    return !line.empty();
}

template <typename Bytes>
int readLines(Bytes& bytes, LineStore& store, ScriptFit& fit) {
    fit = ScriptFit{};
    LineSplitter splitter;
    std::string line;
    line.reserve(LINE_CHUNK);
    bool ended = false;
    int stored = 0;
    while (nextLine(bytes, line, ended, fit)) {
        for (const LineRecord& record : splitter.split(line)) {
            if (stored >= store.capacity) {
                fit.linesLeftUnread = true;
                store.count = static_cast<std::int16_t>(stored);
                return stored;
            }
            setLine(store.lines[stored], record.code, record.text);
            fit.textsCut += record.cut ? 1 : 0;
            ++stored;
        }
    }
    store.count = static_cast<std::int16_t>(stored);
    return stored;
}

}  // namespace

int readScriptFile(std::FILE* file, LineStore& store, ScriptFit& fit) {
    FileBytes bytes(file);
    int stored = readLines(bytes, store, fit);
    fit.readFailed = std::ferror(file) != 0;
    return stored;
}

int readScriptText(std::string_view bytes, LineStore& store, ScriptFit& fit) {
    TextBytes text(bytes);
    return readLines(text, store, fit);
}

int readScript(std::string_view fileName) {
    ScriptFit fit;
    return readScript(fileName, fit);
}

int readScript(std::string_view fileName, ScriptFit& fit) {
    lineStore.create();
    std::FILE* file = openHostFile(scriptPath(fileName), "rb");
    if (file == nullptr) {
        endWithFatalError("ERROR -- Unable to open " + std::string(fileName) + "\n");
    }
    int stored = readScriptFile(file, lineStore, fit);
    std::fclose(file);
    return stored;
}

#include "script/script_writer.h"

#include "script/command_table.h"

namespace {

constexpr char LINE_END[] = "\r\n";

void appendLine(std::string& out, const ScriptLine& line) {
    std::string_view text = lineText(line);
    if (isCommandCode(line.code)) {
        out += commandKeyword(line.code);
        if (text != " ") {  // one blank marks a command without argument
            out += ' ';
            out += text;
        }
    } else if (line.code != CMD_TEXT) {
        out += text;  // an unknown line holds the whole line as it was read
    }
    out += LINE_END;
}

}  // namespace

std::string formatScript(const LineStore& store) {
    std::string out;
    out.reserve(static_cast<std::size_t>(store.count) * 64);
    for (int i = 0; i < store.count; ++i) {
        appendLine(out, store.lines[i]);
    }
    return out;
}

bool writeScript(std::FILE* file, const LineStore& store) {
    std::string bytes = formatScript(store);
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Flushed here so that a full disk shows now, not only when the file is closed.
    written = std::fflush(file) == 0 && written;
    return written && std::ferror(file) == 0;
}

#include "cli/simulate_answers.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/cp437.h"
#include "platform/exact_files.h"

namespace {

std::optional<std::string> readWhole(std::FILE* file) {
    std::string text;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text.append(buffer, got);
    }
    if (std::ferror(file) != 0) {
        return std::nullopt;
    }
    return text;
}

// A character of two or three UTF-8 bytes at the start of text, where every
// character of code page 437 lies; length 0 when there is none.
struct Utf8Character {
    char32_t character = 0;
    std::size_t length = 0;
};

Utf8Character utf8CharacterAt(std::string_view text) {
    const auto lead = static_cast<std::uint8_t>(text[0]);
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                                                              : 0;
    if (length == 0 || length > text.size()) {
        return {};
    }
    char32_t character = lead & (length == 2 ? 0x1FU : 0x0FU);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<std::uint8_t>(text[i]);
        if ((next & 0xC0U) != 0x80U) {
            return {};
        }
        character = (character << 6U) | (next & 0x3FU);
    }
    const bool overlong = length == 3 && character < 0x800;
    return overlong ? Utf8Character{} : Utf8Character{character, length};
}

// The answers of a text, one a line; a line may end in CR LF.
std::vector<std::string> answerLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

}  // namespace

std::optional<std::vector<std::string>> readAnswers(const std::string& path, OutputCharset charset,
                                                    std::string& errors) {
    if (path.empty()) {
        return std::vector<std::string>{};
    }
    std::FILE* file = path == "-" ? stdin : openRegularForReading(path);
    if (file == nullptr) {
        errors += "zemlor: " + path + ": " + std::strerror(errno) + "\n";
        return std::nullopt;
    }
    std::optional<std::string> text = readWhole(file);
    if (file != stdin) {
        std::fclose(file);
    }
    if (!text) {
        errors += "zemlor: " + path + ": the answers could not be read to their end\n";
        return std::nullopt;
    }
    return answerLines(charset == OutputCharset::Utf8 ? cp437FromUtf8(*text) : *text);
}

std::string cp437FromUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        Utf8Character read = utf8CharacterAt(text);
        std::optional<std::uint8_t> code =
            read.length > 0 ? unicodeToCp437(read.character) : std::nullopt;
        if (code) {
            out += static_cast<char>(*code);
            text.remove_prefix(read.length);
        } else {
            out += text[0];
            text.remove_prefix(1);
        }
    }
    return out;
}

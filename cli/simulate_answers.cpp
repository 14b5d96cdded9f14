#include "cli/simulate_answers.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/cp437_text.h"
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

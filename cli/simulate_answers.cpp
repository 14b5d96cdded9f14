#include "cli/simulate_answers.h"

#include <algorithm>
#include <string_view>

#include "platform/cp437_text.h"
#include "run/text_caller.h"

namespace {

// At most limit bytes of the input; cut tells whether more were there.
std::optional<std::string> readUpTo(std::FILE* input, std::int64_t limit, bool& cut) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const auto room = static_cast<std::size_t>(
            std::min<std::int64_t>(limit - static_cast<std::int64_t>(text.size()), sizeof buffer));
        // One byte more than the room tells whether the input goes on.
        const std::size_t got = std::fread(buffer, 1, std::max<std::size_t>(room, 1), input);
        if (room == 0) {
            cut = got > 0;
            break;
        }
        text.append(buffer, got);
        if (got < room) {
            break;
        }
    }
    if (std::ferror(input) != 0) {
        return std::nullopt;
    }
    return text;
}

}  // namespace

std::optional<Answers> readAnswers(std::FILE* input, OutputCharset charset, std::int64_t limit) {
    Answers answers;
    std::optional<std::string> text = readUpTo(input, limit, answers.cut);
    if (!text) {
        return std::nullopt;
    }
    answers.lines = answerLines(charset == OutputCharset::Utf8 ? cp437FromUtf8(*text) : *text);
    return answers;
}

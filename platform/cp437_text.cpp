#include "platform/cp437_text.h"

#include <cstdint>
#include <optional>

#include "platform/cp437.h"

namespace {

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

}  // namespace

std::string cp437ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        auto code = static_cast<std::uint8_t>(c);
        if (code < 0x80) {
            out += c;
        } else {
            appendUtf8(cp437ToUnicode(code), out);
        }
    }
    return out;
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

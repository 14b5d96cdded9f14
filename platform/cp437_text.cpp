#include "platform/cp437_text.h"

#include <cstdint>
#include <optional>

#include "platform/cp437.h"
#include "platform/utf8_walk.h"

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
    // Every character of code page 437 beyond ASCII is two or three bytes
    // long; anything else passes as the byte it is.
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character read = utf8CharacterAt(text, at);
        std::optional<std::uint8_t> code =
            read.bytes > 1 ? unicodeToCp437(read.code) : std::nullopt;
        if (code) {
            out += static_cast<char>(*code);
            at += read.bytes;
        } else {
            out += text[at];
            ++at;
        }
    }
    return out;
}

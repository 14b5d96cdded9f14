#include "platform/utf8_walk.h"

namespace {

constexpr bool isContinuation(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}

// The length a lead byte announces and the bits it carries; 0 for a byte that
// cannot lead.
struct Lead {
    std::size_t length;
    char32_t bits;
};

constexpr Lead leadOf(unsigned char byte) {
    if (byte < 0x80U) {
        return {1, byte};
    }
    if ((byte & 0xE0U) == 0xC0U) {
        return {2, byte & 0x1FU};
    }
    if ((byte & 0xF0U) == 0xE0U) {
        return {3, byte & 0x0FU};
    }
    if ((byte & 0xF8U) == 0xF0U) {
        return {4, byte & 0x07U};
    }
    return {0, 0};
}

// The least code of a character of each length: a longer form is not UTF-8.
constexpr char32_t leastCode(std::size_t length) {
    return length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
}

}  // namespace

Utf8Character utf8CharacterAt(std::string_view text, std::size_t offset) {
    constexpr Utf8Character NOT_A_CHARACTER{0xFFFD, 1};
    const Lead lead = leadOf(static_cast<unsigned char>(text[offset]));
    if (lead.length == 0 || offset + lead.length > text.size()) {
        return NOT_A_CHARACTER;
    }
    char32_t code = lead.bits;
    for (std::size_t i = 1; i < lead.length; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if (!isContinuation(byte)) {
            return NOT_A_CHARACTER;
        }
        code = (code << 6U) | (byte & 0x3FU);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (lead.length > 1 && (code < leastCode(lead.length) || code > 0x10FFFF || surrogate)) {
        return NOT_A_CHARACTER;
    }
    return {code, lead.length};
}

#pragma once
// Steps through UTF-8 text one character at a time. A step never trusts the
// text to be UTF-8: a byte that begins no whole character (a stray
// continuation, a cut or overlong form, a surrogate) is a character of its
// own.
#include <cstddef>
#include <string_view>

struct Utf8Character {
    char32_t code;      // U+FFFD for a byte that begins no whole character
    std::size_t bytes;  // 1 to 4
};

// The character that starts at offset (which is before the end of text).
Utf8Character utf8CharacterAt(std::string_view text, std::size_t offset);

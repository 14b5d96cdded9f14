#pragma once
// Steps through UTF-8 text one character at a time. The text a client sends
// is valid UTF-8 (the JSON reader refuses anything else), but a step never
// trusts that: a byte that begins no whole character is a character of its
// own.
#include <cstddef>
#include <string_view>

struct Utf8Character {
    char32_t code;      // U+FFFD for a byte that begins no whole character
    std::size_t bytes;  // 1 to 4
};

// The character that starts at offset (which is before the end of text).
Utf8Character utf8CharacterAt(std::string_view text, std::size_t offset);

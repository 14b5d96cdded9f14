#pragma once
// Texts of code page 437 and of UTF-8, one turned into the other: script
// text shown or written for a person or a tool, and text a person typed.
#include <string>
#include <string_view>

// The bytes with each of 0x80-0xFF turned into the UTF-8 of its code page 437
// character (0x82 is é); ASCII, control characters included, stays as it is.
// The result is always valid UTF-8.
std::string cp437ToUtf8(std::string_view bytes);

// Text typed as UTF-8 in code page 437: each character the code page has
// becomes its byte, as the editor takes it from a UTF-8 keyboard; ASCII and
// any byte that is not part of such a character stay as they are.
std::string cp437FromUtf8(std::string_view text);

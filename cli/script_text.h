#pragma once
// Script text is code page 437. What the program prints of it for a person
// or a tool goes through here: as the Unicode characters the editor shows, or
// as the bytes themselves for a terminal that is not UTF-8.
#include <string>
#include <string_view>

#include "platform/cp437_text.h"

enum class OutputCharset {
    Utf8,   // the bytes 0x80-0xFF as their UTF-8 characters
    Bytes,  // the bytes as the file holds them
};

// The charset of the current locale (after setlocale(LC_ALL, "")): Utf8 when
// its codeset is UTF-8, Bytes for any other.
OutputCharset localeCharset();

// The bytes as charset asks for them.
std::string scriptTextIn(std::string_view bytes, OutputCharset charset);

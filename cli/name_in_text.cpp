/*
 * Builds the printable form of a name in one pass over its bytes, trying C's letter escapes first
 * and falling back to three octal digits.
 */
#include "cli/name_in_text.h"

namespace {

constexpr unsigned char DELETE = 0x7F;

// The letter of C's own escape for a control character; 0 when it has none.
char namedEscape(unsigned char byte) {
    switch (byte) {
        case '\a':
            return 'a';
        case '\b':
            return 'b';
        case '\t':
            return 't';
        case '\n':
            return 'n';
        case '\v':
            return 'v';
        case '\f':
            return 'f';
        case '\r':
            return 'r';
        default:
            return 0;
    }
}

// Always three digits, so a digit that follows in the name can't be read as part of the escape.
// ESC, 27, gives 0, 3, 3: \033.
void appendEscaped(unsigned char byte, std::string& text) {
    text += '\\';
    if (const char letter = namedEscape(byte); letter != 0) {
        text += letter;
        return;
    }
    text += static_cast<char>('0' + ((byte >> 6) & 7));
    text += static_cast<char>('0' + ((byte >> 3) & 7));
    text += static_cast<char>('0' + (byte & 7));
}

}  // namespace

std::string nameInText(std::string_view name) {
    std::string text;
    text.reserve(name.size());
    for (const char c : name) {
        // Where char is signed, bytes from 0x80 up would compare below 0x20 and be escaped,
        // breaking UTF-8 names.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == DELETE) {
            appendEscaped(byte, text);
        } else {
            text += c;
        }
    }
    return text;
}

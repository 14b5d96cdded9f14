/*
 * Turns position encodings into their protocol names and back.
 */
#include "lsp/position.h"

std::string_view encodingName(PositionEncoding encoding) {
    switch (encoding) {
        case PositionEncoding::Utf8:
            return "utf-8";
        case PositionEncoding::Utf32:
            return "utf-32";
        case PositionEncoding::Utf16:
            break;
    }
    return "utf-16";
}

std::optional<PositionEncoding> encodingNamed(std::string_view name) {
    for (PositionEncoding encoding :
         {PositionEncoding::Utf8, PositionEncoding::Utf16, PositionEncoding::Utf32}) {
        // Comparing with encodingName keeps each spelling in one place; the match is exact, so
        // "UTF-8" finds nothing.
        if (encodingName(encoding) == name) {
            return encoding;
        }
    }
    return std::nullopt;
}

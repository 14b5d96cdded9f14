#include "cli/file_uri.h"

#include <cstdint>

namespace {

bool isAsciiAlphanumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// What a path segment holds unencoded: the unreserved characters, the
// sub-delimiters and '@', with '/' between the segments. ':' is encoded too,
// because in the first segment of a relative reference it would read as the
// end of a scheme ("c:x" is not a file named so).
bool keptAsIs(char c) {
    static constexpr std::string_view PUNCTUATION = "-._~!$&'()*+,;=@/";
    return isAsciiAlphanumeric(c) || PUNCTUATION.find(c) != std::string_view::npos;
}

void appendPercentEncoded(char c, std::string& out) {
    static constexpr std::string_view HEX = "0123456789ABCDEF";
    auto byte = static_cast<std::uint8_t>(c);
    out += '%';
    out += HEX[byte >> 4];
    out += HEX[byte & 0x0F];
}

}  // namespace

std::string fileUriReference(std::string_view path) {
    std::string uri = path.starts_with('/') ? "file://" : "";
    for (char c : path) {
        if (keptAsIs(c)) {
            uri += c;
        } else {
            appendPercentEncoded(c, uri);
        }
    }
    return uri;
}

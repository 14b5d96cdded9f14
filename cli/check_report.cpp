#include "cli/check_report.h"

#include <algorithm>
#include <cstdio>

namespace {

// The range a second byte must lie in after a lead byte: it keeps out
// overlong forms, surrogates and code points past U+10FFFF.
struct SecondByte {
    unsigned char low = 0x80, high = 0xBF;
};

SecondByte secondByteAfter(unsigned char lead) {
    switch (lead) {
        case 0xE0:
            return {0xA0, 0xBF};
        case 0xED:
            return {0x80, 0x9F};
        case 0xF0:
            return {0x90, 0xBF};
        case 0xF4:
            return {0x80, 0x8F};
        default:
            return {};
    }
}

// The length of the UTF-8 sequence at the start of bytes, or 0 when it is none.
std::size_t utf8Length(std::string_view bytes) {
    auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    if (length == 0 || bytes.size() < length) {
        return 0;
    }
    SecondByte second = secondByteAfter(lead);
    auto next = static_cast<unsigned char>(bytes[1]);
    if (next < second.low || next > second.high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

std::string unicodeEscape(unsigned value) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04x", value);
    return escape;
}

void appendEscaped(std::string& out, char c) {
    switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            auto byte = static_cast<unsigned char>(c);
            out += byte < 0x20 || byte == 0x7F ? unicodeEscape(byte) : std::string(1, c);
    }
}

}  // namespace

void sortFindings(std::vector<FileFinding>& findings) {
    std::stable_sort(
        findings.begin(), findings.end(), [](const FileFinding& a, const FileFinding& b) {
            return a.file != b.file ? a.file < b.file : a.finding.line < b.finding.line;
        });
}

std::string textFinding(const FileFinding& finding) {
    return finding.file + ":" + std::to_string(finding.finding.line) + ":" +
           std::to_string(finding.finding.column) + ": " + severityName(finding.finding.severity) +
           ": " + finding.finding.message + " [" + finding.finding.code + "]\n";
}

std::string jsonString(std::string_view bytes) {
    std::string out = "\"";
    while (!bytes.empty()) {
        auto byte = static_cast<unsigned char>(bytes[0]);
        std::size_t length = byte < 0x80 ? 1 : utf8Length(bytes);
        if (byte < 0x80) {
            appendEscaped(out, bytes[0]);
        } else if (length > 0) {
            out += bytes.substr(0, length);
        } else {
            length = 1;
            out += unicodeEscape(byte);
        }
        bytes.remove_prefix(length);
    }
    return out + "\"";
}

std::string jsonFindings(const std::vector<FileFinding>& findings) {
    if (findings.empty()) {
        return "[]\n";
    }
    std::string out = "[\n";
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const FileFinding& each = findings[i];
        out += "  {\"file\": " + jsonString(each.file) +
               ", \"line\": " + std::to_string(each.finding.line) +
               ", \"code\": " + jsonString(each.finding.code) +
               ", \"message\": " + jsonString(each.finding.message) + "}";
        out += i + 1 < findings.size() ? ",\n" : "\n";
    }
    return out + "]\n";
}

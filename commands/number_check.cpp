/*
 * Reads the leading number of a typing and tests it against a range.
 */
#include "commands/number_check.h"

#include <charconv>

#include "script/script_line.h"

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<double> leadingNumber(std::string_view typing) {
    std::size_t at = 0;
    while (at < typing.size() && isWhiteSpace(typing[at])) {
        ++at;
    }
    bool negative = false;
    if (at < typing.size() && (typing[at] == '-' || typing[at] == '+')) {
        negative = typing[at] == '-';
        ++at;
    }
    // Digits, a point and more digits; no exponent, no hexadecimal, no
    // "inf": a number as the operator types one.
    std::size_t start = at;
    // Counted on both sides of the point, so that "3." and ".5" are numbers and "." alone is not.
    std::size_t digits = 0;
    for (; at < typing.size() && isDigit(typing[at]); ++at) {
        ++digits;
    }
    if (at < typing.size() && typing[at] == '.') {
        for (++at; at < typing.size() && isDigit(typing[at]); ++at) {
            ++digits;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    double value = 0;
    // The sign is left out because from_chars takes no plus. For " -2.5x" it gets "2.5", and the
    // result is -2.5.
    std::from_chars(typing.data() + start, typing.data() + at, value, std::chars_format::fixed);
    return negative ? -value : value;
}

bool numberInRange(std::string_view typing, double low, double high) {
    std::optional<double> value = leadingNumber(typing);
    // A typing without a number fails too, whatever the range.
    return value && *value >= low && *value <= high;
}

#pragma once
// The one letter-case rule of the program, as DOS takes file names and the
// questionnaire language takes its words: only the letters A to Z have another
// case; every other byte, code page 437 letters included, stands for itself.
// The locale never enters into it, so a name matches the same way whatever
// LC_CTYPE the user runs the program under.
#include <algorithm>
#include <string_view>

constexpr bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr char lowerLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char upperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lowerLetter(x) == lowerLetter(y); });
}

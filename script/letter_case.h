#pragma once
// Letter case as the language knows it: only the letters A to Z have another
// case; every other byte, code page 437 letters included, stands for itself.
// Keywords, ON and OFF, flag letters, choices and If values all compare so.
#include <algorithm>
#include <string_view>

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

#pragma once
// Places in a document as the Language Server Protocol names them: a line
// and a character offset within it, both from 0. What one character offset
// counts is agreed at initialize: bytes of UTF-8, code units of UTF-16 (the
// protocol's default) or whole characters.
#include <optional>
#include <string_view>

enum class PositionEncoding { Utf8, Utf16, Utf32 };

// "utf-8", "utf-16", "utf-32", as the protocol spells them.
std::string_view encodingName(PositionEncoding encoding);
std::optional<PositionEncoding> encodingNamed(std::string_view name);

struct Position {
    int line = 0;
    int character = 0;
    bool operator==(const Position&) const = default;
};

struct Range {
    Position start;
    Position end;
    bool operator==(const Range&) const = default;
};

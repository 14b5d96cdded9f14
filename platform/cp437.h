#pragma once
// The characters of code page 437, the character set of the PC text screen,
// as a terminal can show them: their Unicode forms for a UTF-8 terminal, and
// line-drawing or plain ASCII stand-ins for a terminal without UTF-8; and
// back from Unicode, for what the user types.
#include <cstdint>
#include <optional>
#include <string>

// The Unicode character of a code page 437 code. Code 0 shows as a blank;
// codes 0x01-0x1F and 0x7F are the PC's glyphs (smileys, arrows, the house),
// not control characters.
char32_t cp437ToUnicode(std::uint8_t code);

// Appends the UTF-8 bytes of a character of the Basic Multilingual Plane,
// where every code page 437 glyph lies.
void appendUtf8(char32_t c, std::string& out);

// The code of a typed character, if code page 437 has it: printable ASCII
// as itself, and the letters, signs and lines of codes 0x80-0xFF. Control
// characters and the glyphs of codes 0x00-0x1F and 0x7F give nothing, so a
// typed smiley or arrow never turns into Ctrl-A or Esc.
std::optional<std::uint8_t> unicodeToCp437(char32_t character);

// Whether a typed character code is text: printable ASCII and the codes
// 0x80-0xFF. Codes below 0x20 and 0x7F are control keys when typed,
// whatever glyph they show on the screen.
constexpr bool isTypedTextCode(std::uint8_t code) {
    return (code >= 0x20 && code < 0x7F) || code >= 0x80;
}

// The line-drawing characters a terminal without UTF-8 usually has (the
// curses "alternate character set"). Double lines fold to single ones.
enum class LineGlyph : std::uint8_t {
    None,
    HorizontalLine,
    VerticalLine,
    UpperLeftCorner,
    UpperRightCorner,
    LowerLeftCorner,
    LowerRightCorner,
    LeftTee,    // ├
    RightTee,   // ┤
    TopTee,     // ┬
    BottomTee,  // ┴
    Cross,
    Block,
    LightShade,   // ░
    MediumShade,  // ▒ and ▓
    Diamond,
    Degree,
    PlusMinus,
    Bullet,
    LessEqual,
    GreaterEqual,
    Pi,
    Sterling,
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    ArrowDown,
};

// How a code shows where only ASCII and line drawing are available: the
// line glyph when there is one, else (and wherever the terminal lacks the
// glyph) the printable ASCII character.
struct Cp437StandIn {
    LineGlyph line;
    char ascii;  // always printable ASCII, 0x20-0x7E
};

Cp437StandIn cp437StandIn(std::uint8_t code);

#include "platform/cp437.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Codes 0x00-0x1F: the glyphs the PC shows for them (0x00 as a blank).
constexpr char32_t LOW_GLYPHS[32] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  //
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  //
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  //
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};

// Codes 0x80-0xFF.
constexpr char32_t HIGH_GLYPHS[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 0x80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  //
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 0x90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  //
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 0xA0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  //
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 0xB0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  //
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  //
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 0xD0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  //
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 0xE0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  //
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 0xF0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  //
};

// ASCII look-alikes: accented letters lose their accents, lines become
// '-', '|' and '+', symbols become the nearest ASCII sign.
constexpr std::string_view LOW_ASCII = " oo*****#o#mf***><|!PS_|^v><L-^v";
// The character at position i stands for code 0x80 + i, so each row must keep sixteen characters:
// one lost in a row shifts every later code. For example 0x9C is position 12 of the second row,
// 'L', for the pound sign.
constexpr std::string_view HIGH_ASCII =
    "CueaaaaceeeiiiAA"   // 0x80
    "EaAooouuyOUcLYPf"   // 0x90
    "aiounNao?--//!<>"   // 0xA0
    "###|++++++|+++++"   // 0xB0
    "++++-++++++++-++"   // 0xC0
    "+++++++++++#####"   // 0xD0
    "aBGpSsutFOOd8fen"   // 0xE0
    "=+><()/~o..vn2# ";  // 0xF0

// One pair of a sparse list. Codes that are not listed have no line glyph and show by their ASCII
// character alone.
struct LineCode {
    std::uint8_t code;
    LineGlyph line;
};

// Box drawing and the other codes that have a line glyph. Single and
// double lines share one glyph, since the line set has only single lines.
constexpr LineCode LINE_CODES[] = {
    {0x04, LineGlyph::Diamond},
    {0x07, LineGlyph::Bullet},
    {0x10, LineGlyph::ArrowRight},
    {0x11, LineGlyph::ArrowLeft},
    {0x18, LineGlyph::ArrowUp},
    {0x19, LineGlyph::ArrowDown},
    {0x1A, LineGlyph::ArrowRight},
    {0x1B, LineGlyph::ArrowLeft},
    {0x1E, LineGlyph::ArrowUp},
    {0x1F, LineGlyph::ArrowDown},
    {0x9C, LineGlyph::Sterling},
    {0xB0, LineGlyph::LightShade},
    {0xB1, LineGlyph::MediumShade},
    {0xB2, LineGlyph::MediumShade},
    {0xB3, LineGlyph::VerticalLine},
    {0xB4, LineGlyph::RightTee},
    {0xB5, LineGlyph::RightTee},
    {0xB6, LineGlyph::RightTee},
    {0xB7, LineGlyph::UpperRightCorner},
    {0xB8, LineGlyph::UpperRightCorner},
    {0xB9, LineGlyph::RightTee},
    {0xBA, LineGlyph::VerticalLine},
    {0xBB, LineGlyph::UpperRightCorner},
    {0xBC, LineGlyph::LowerRightCorner},
    {0xBD, LineGlyph::LowerRightCorner},
    {0xBE, LineGlyph::LowerRightCorner},
    {0xBF, LineGlyph::UpperRightCorner},
    {0xC0, LineGlyph::LowerLeftCorner},
    {0xC1, LineGlyph::BottomTee},
    {0xC2, LineGlyph::TopTee},
    {0xC3, LineGlyph::LeftTee},
    {0xC4, LineGlyph::HorizontalLine},
    {0xC5, LineGlyph::Cross},
    {0xC6, LineGlyph::LeftTee},
    {0xC7, LineGlyph::LeftTee},
    {0xC8, LineGlyph::LowerLeftCorner},
    {0xC9, LineGlyph::UpperLeftCorner},
    {0xCA, LineGlyph::BottomTee},
    {0xCB, LineGlyph::TopTee},
    {0xCC, LineGlyph::LeftTee},
    {0xCD, LineGlyph::HorizontalLine},
    {0xCE, LineGlyph::Cross},
    {0xCF, LineGlyph::BottomTee},
    {0xD0, LineGlyph::BottomTee},
    {0xD1, LineGlyph::TopTee},
    {0xD2, LineGlyph::TopTee},
    {0xD3, LineGlyph::LowerLeftCorner},
    {0xD4, LineGlyph::LowerLeftCorner},
    {0xD5, LineGlyph::UpperLeftCorner},
    {0xD6, LineGlyph::UpperLeftCorner},
    {0xD7, LineGlyph::Cross},
    {0xD8, LineGlyph::Cross},
    {0xD9, LineGlyph::LowerRightCorner},
    {0xDA, LineGlyph::UpperLeftCorner},
    {0xDB, LineGlyph::Block},
    {0xDC, LineGlyph::Block},
    {0xDD, LineGlyph::Block},
    {0xDE, LineGlyph::Block},
    {0xDF, LineGlyph::Block},
    {0xE3, LineGlyph::Pi},
    {0xF1, LineGlyph::PlusMinus},
    {0xF2, LineGlyph::GreaterEqual},
    {0xF3, LineGlyph::LessEqual},
    {0xF8, LineGlyph::Degree},
    {0xF9, LineGlyph::Bullet},
    {0xFA, LineGlyph::Bullet},
    {0xFE, LineGlyph::Block},
};

// Spreads the sparse list into one slot per byte value, so that a lookup needs neither a search
// nor a range check.
constexpr std::array<LineGlyph, 256> makeLineTable() {
    // The empty braces zero the slots, which is LineGlyph::None because None is the first
    // enumerator. Moving None would give unlisted codes a wrong glyph.
    std::array<LineGlyph, 256> table{};
    for (const LineCode& entry : LINE_CODES) {
        // A code listed twice would silently keep its last glyph.
        table[entry.code] = entry.line;
    }
    return table;
}
constexpr std::array<LineGlyph, 256> LINE_OF_CODE = makeLineTable();

// The upper half by Unicode character, for typed characters.
struct TypedCode {
    char32_t character;
    std::uint8_t code;
    // Compares the character alone, so that a search can pass any code in its key.
    constexpr bool operator<(const TypedCode& other) const { return character < other.character; }
};

// Turns HIGH_GLYPHS around for a search by character. The code is stored beside each character
// before sorting, because sorting loses the position it comes from: the last entry, {0x00A0,
// 0xFF}, ends up first.
constexpr std::array<TypedCode, 128> makeTypedTable() {
    std::array<TypedCode, 128> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        // i ends at 127, so the sum is at most 0xFF and the cast loses nothing.
        table[i] = {HIGH_GLYPHS[i], static_cast<std::uint8_t>(0x80 + i)};
    }
    std::sort(table.begin(), table.end());
    return table;
}
constexpr std::array<TypedCode, 128> CODE_OF_TYPED = makeTypedTable();

// Looks at neighbours only, so it finds duplicates only in a table that is already sorted by
// character.
constexpr bool eachCharacterOnce(const std::array<TypedCode, 128>& table) {
    return std::adjacent_find(table.begin(), table.end(), [](TypedCode a, TypedCode b) {
               return a.character == b.character;
           }) == table.end();
}
// If two codes shared a character, the search would return just one of them, and the other could
// not be typed.
static_assert(eachCharacterOnce(CODE_OF_TYPED));

// The lookups index these strings without a check, so a short one would be read past its end. The
// length is checked here, but not whether each character is in its place.
static_assert(LOW_ASCII.size() == 32);
static_assert(HIGH_ASCII.size() == 128);

}  // namespace

// The tests run upwards, so each one can rely on the ranges ruled out before it. Code 0xE3 passes
// them all and reads HIGH_GLYPHS[0x63], which is 0x03C0, the Greek pi.
char32_t cp437ToUnicode(std::uint8_t code) {
    if (code < 0x20) {
        return LOW_GLYPHS[code];
    }
    // Must come before the test for codes below 0x80, which would return 0x7F as a control
    // character.
    if (code == 0x7F) {
        return 0x2302;  // ⌂
    }
    if (code < 0x80) {
        return code;
    }
    return HIGH_GLYPHS[code - 0x80];
}

// Only the printable ASCII range and the upper half are tried. Everything else, 0x7F included,
// falls through the search and gives nothing.
std::optional<std::uint8_t> unicodeToCp437(char32_t character) {
    if (character >= 0x20 && character < 0x7F) {
        return static_cast<std::uint8_t>(character);
    }
    // lower_bound finds the first entry that is not less than the character, which may be a larger
    // one or the end, so both have to be ruled out below. U+00A4, for instance, is not in the
    // table and stops at U+00A5.
    const auto* found =
        std::lower_bound(CODE_OF_TYPED.begin(), CODE_OF_TYPED.end(), TypedCode{character, 0});
    if (found != CODE_OF_TYPED.end() && found->character == character) {
        return found->code;
    }
    return std::nullopt;
}

// Fills in both parts independently: the ASCII character is set even when there is a line glyph,
// so the caller can fall back on it. Code 0xCD gives HorizontalLine and '-', and code 0x41 gives
// None and 'A'.
Cp437StandIn cp437StandIn(std::uint8_t code) {
    char ascii = ' ';
    if (code < 0x20) {
        ascii = LOW_ASCII[code];
    } else if (code == 0x7F) {
        ascii = '^';
    } else if (code < 0x80) {
        ascii = static_cast<char>(code);
    } else {
        ascii = HIGH_ASCII[code - 0x80];
    }
    return {LINE_OF_CODE[code], ascii};
}

// Picks the length by the size of the character: one byte below 0x80, two below 0x800, else three.
// Three bytes carry sixteen bits, which is why larger characters are outside what it accepts.
void appendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // The shift binds tighter than the or. U+00E9 gives 0xC0 | 3 and 0x80 | 0x29, the bytes C3
        // A9.
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // The top four bits go into the lead byte and six into each of the others: U+2502 becomes
        // E2 94 82.
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

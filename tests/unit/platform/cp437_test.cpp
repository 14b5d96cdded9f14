#include "platform/cp437.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <clocale>
#include <cwchar>
#include <set>
#include <string>

namespace {

// The system's own conversion of one code page 437 byte, as UTF-32.
char32_t iconvFromCp437(std::uint8_t code) {
    iconv_t converter = iconv_open("UTF-32LE", "CP437");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        ADD_FAILURE() << "iconv cannot convert from CP437 here";
        return 0;
    }
    char in = static_cast<char>(code);
    unsigned char out[4] = {};
    char* inPointer = &in;
    char* outPointer = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
    iconv_close(converter);
    return out[0] | out[1] << 8 | out[2] << 16 | static_cast<char32_t>(out[3]) << 24;
}

}  // namespace

TEST(Cp437, UpperHalfMatchesTheSystemsConversion) {
    for (int code = 0x80; code <= 0xFF; ++code) {
        EXPECT_EQ(cp437ToUnicode(code), iconvFromCp437(code)) << "code 0x" << std::hex << code;
    }
}

TEST(Cp437, ControlCodesShowThePcGlyphs) {
    EXPECT_EQ(cp437ToUnicode(0x00), U' ');
    EXPECT_EQ(cp437ToUnicode(0x01), U'☺');
    EXPECT_EQ(cp437ToUnicode(0x07), U'•');
    EXPECT_EQ(cp437ToUnicode(0x0D), U'♪');
    EXPECT_EQ(cp437ToUnicode(0x10), U'►');
    EXPECT_EQ(cp437ToUnicode(0x1B), U'←');
    EXPECT_EQ(cp437ToUnicode(0x1F), U'▼');
    EXPECT_EQ(cp437ToUnicode(0x7F), U'⌂');
    EXPECT_EQ(cp437ToUnicode('A'), U'A');
    EXPECT_EQ(cp437ToUnicode('~'), U'~');
}

// Every code is a distinct printable character one column wide (code 0 and
// the blank share the space), so a row of 80 cells is 80 columns.
TEST(Cp437, EveryGlyphIsOneColumnWide) {
    std::string previous = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    std::set<char32_t> seen;
    for (int code = 1; code <= 0xFF; ++code) {
        char32_t glyph = cp437ToUnicode(code);
        EXPECT_EQ(wcwidth(static_cast<wchar_t>(glyph)), 1) << "code 0x" << std::hex << code;
        EXPECT_TRUE(seen.insert(glyph).second) << "code 0x" << std::hex << code;
    }
    std::setlocale(LC_CTYPE, previous.c_str());
}

TEST(Cp437, StandInsArePrintableAsciiAndKeepAsciiAsItIs) {
    for (int code = 0; code <= 0xFF; ++code) {
        char ascii = cp437StandIn(code).ascii;
        EXPECT_TRUE(ascii >= 0x20 && ascii <= 0x7E) << "code 0x" << std::hex << code;
        if (code >= 0x20 && code <= 0x7E) {
            EXPECT_EQ(ascii, code);
            EXPECT_EQ(cp437StandIn(code).line, LineGlyph::None);
        }
    }
    EXPECT_EQ(cp437StandIn(0x82).ascii, 'e');  // é
    EXPECT_EQ(cp437StandIn(0x9A).ascii, 'U');  // Ü
    EXPECT_EQ(cp437StandIn(0x00).ascii, ' ');
}

TEST(Cp437, SingleAndDoubleBoxLinesShareTheLineGlyphs) {
    struct Case {
        std::uint8_t single, doubled;
        LineGlyph line;
        char ascii;
    };
    const Case cases[] = {
        {0xC4, 0xCD, LineGlyph::HorizontalLine, '-'},
        {0xB3, 0xBA, LineGlyph::VerticalLine, '|'},
        {0xDA, 0xC9, LineGlyph::UpperLeftCorner, '+'},
        {0xBF, 0xBB, LineGlyph::UpperRightCorner, '+'},
        {0xC0, 0xC8, LineGlyph::LowerLeftCorner, '+'},
        {0xD9, 0xBC, LineGlyph::LowerRightCorner, '+'},
        {0xC3, 0xCC, LineGlyph::LeftTee, '+'},
        {0xB4, 0xB9, LineGlyph::RightTee, '+'},
        {0xC2, 0xCB, LineGlyph::TopTee, '+'},
        {0xC1, 0xCA, LineGlyph::BottomTee, '+'},
        {0xC5, 0xCE, LineGlyph::Cross, '+'},
    };
    for (const Case& c : cases) {
        for (std::uint8_t code : {c.single, c.doubled}) {
            EXPECT_EQ(cp437StandIn(code).line, c.line) << "code 0x" << std::hex << int(code);
            EXPECT_EQ(cp437StandIn(code).ascii, c.ascii) << "code 0x" << std::hex << int(code);
        }
    }
    // The mixed forms fold the same way.
    EXPECT_EQ(cp437StandIn(0xD5).line, LineGlyph::UpperLeftCorner);  // ╒
    EXPECT_EQ(cp437StandIn(0xB6).line, LineGlyph::RightTee);         // ╢
    EXPECT_EQ(cp437StandIn(0xDB).line, LineGlyph::Block);
}

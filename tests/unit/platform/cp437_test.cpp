#include "platform/cp437.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <clocale>
#include <cwchar>
#include <optional>
#include <set>
#include <string>

namespace {

// The system's own conversion of one code page 437 byte, as UTF-32.
char32_t iconvFromCp437(std::uint8_t code) {
    // Naming the byte order keeps iconv from writing a byte order mark first, which would fill the
    // four bytes of output, and fixes how they are put together below.
    iconv_t converter = iconv_open("UTF-32LE", "CP437");
    // iconv_open reports failure as -1 cast to its handle type, not as a null pointer.
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        ADD_FAILURE() << "iconv cannot convert from CP437 here";
        return 0;
    }
    char in = static_cast<char>(code);
    unsigned char out[4] = {};
    // iconv moves the pointers and lowers the counts it is given, so it gets variables of its own
    // to change.
    char* inPointer = &in;
    char* outPointer = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
    iconv_close(converter);
    // Lowest byte first: 0x82 gives E9 00 00 00, which is U+00E9. The top byte is cast before its
    // shift because it would otherwise be promoted to int and could reach the sign bit.
    return out[0] | out[1] << 8 | out[2] << 16 | static_cast<char32_t>(out[3]) << 24;
}

// The system's conversion of one character to code page 437, if it has one.
class IconvToCp437 {
  public:
    // One converter serves the whole run of over a hundred thousand characters. Opening may fail,
    // so ready() has to be checked before the first conversion.
    IconvToCp437() : converter(iconv_open("CP437", "UTF-32LE")) {}
    ~IconvToCp437() {
        if (ready()) {
            iconv_close(converter);
        }
    }
    // The object owns the handle, and a copy would close it a second time.
    IconvToCp437(const IconvToCp437&) = delete;
    IconvToCp437& operator=(const IconvToCp437&) = delete;
    bool ready() const { return converter != reinterpret_cast<iconv_t>(-1); }

    std::optional<std::uint8_t> operator()(char32_t c) {
        unsigned char in[4] = {static_cast<unsigned char>(c), static_cast<unsigned char>(c >> 8),
                               static_cast<unsigned char>(c >> 16),
                               static_cast<unsigned char>(c >> 24)};
        char out[4] = {};
        char* inPointer = reinterpret_cast<char*>(in);
        char* outPointer = out;
        std::size_t inLeft = sizeof in;
        std::size_t outLeft = sizeof out;
        std::size_t done = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
        iconv(converter, nullptr, nullptr, nullptr, nullptr);  // a fresh state for the next
        // A character counts as converted only if iconv reports no error and wrote exactly one
        // byte, leaving three of the four free.
        if (done == static_cast<std::size_t>(-1) || outLeft != sizeof out - 1) {
            return std::nullopt;
        }
        return static_cast<std::uint8_t>(out[0]);
    }

  private:
    iconv_t converter;
};

}  // namespace

TEST(Cp437, UpperHalfMatchesTheSystemsConversion) {
    // The lower half is left out because iconv maps codes such as 0x01 to control characters, not
    // to the glyphs a PC shows.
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
    // A null name asks for the current locale without changing it. The answer is copied into a
    // string because a later setlocale may overwrite it.
    std::string previous = std::setlocale(LC_CTYPE, nullptr);
    // wcwidth depends on LC_CTYPE, and in the plain "C" locale it may reject characters beyond
    // ASCII. If this call fails, the locale is unchanged and the early return leaves nothing to
    // restore.
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    std::set<char32_t> seen;
    for (int code = 1; code <= 0xFF; ++code) {
        char32_t glyph = cp437ToUnicode(code);
        EXPECT_EQ(wcwidth(static_cast<wchar_t>(glyph)), 1) << "code 0x" << std::hex << code;
        // insert reports false for a glyph already seen, so two codes with the same glyph fail
        // here.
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
            // The code is converted to int for the message, since a std::uint8_t would be printed
            // as a character.
            EXPECT_EQ(cp437StandIn(code).line, c.line) << "code 0x" << std::hex << int(code);
            EXPECT_EQ(cp437StandIn(code).ascii, c.ascii) << "code 0x" << std::hex << int(code);
        }
    }
    // The mixed forms fold the same way.
    EXPECT_EQ(cp437StandIn(0xD5).line, LineGlyph::UpperLeftCorner);  // ╒
    EXPECT_EQ(cp437StandIn(0xB6).line, LineGlyph::RightTee);         // ╢
    EXPECT_EQ(cp437StandIn(0xDB).line, LineGlyph::Block);
}

TEST(Cp437, TypedCharactersGoBackToTheirCodes) {
    for (int code = 0x80; code <= 0xFF; ++code) {
        EXPECT_EQ(unicodeToCp437(cp437ToUnicode(code)), code) << "code 0x" << std::hex << code;
    }
    for (char32_t c = 0x20; c < 0x7F; ++c) {
        EXPECT_EQ(unicodeToCp437(c), c);
    }
    EXPECT_EQ(unicodeToCp437(U'é'), 130);
    EXPECT_EQ(unicodeToCp437(U'£'), 156);
    // Typed, a control character or a glyph of one must not become a key.
    for (int code = 0x00; code <= 0x7F; code = code == 0x1F ? 0x7F : code + 1) {
        // The loop goes from 0x1F straight to 0x7F, passing over printable ASCII, which does
        // convert to itself.
        EXPECT_EQ(unicodeToCp437(static_cast<char32_t>(code)), std::nullopt) << code;
        // Code 0 is shown as a space, and a typed space rightly gives 0x20, so its glyph is
        // exempt.
        if (code != 0) {
            EXPECT_EQ(unicodeToCp437(cp437ToUnicode(code)), std::nullopt) << code;
        }
    }
}

// Beyond ASCII the system's conversion agrees character for character,
// those that code page 437 lacks included (the euro, C1 controls, emoji).
TEST(Cp437, TypedCharactersMatchTheSystemsConversion) {
    IconvToCp437 system;
    ASSERT_TRUE(system.ready()) << "iconv cannot convert to CP437 here";
    int found = 0;
    for (char32_t c = 0x80; c <= 0x1FFFF; ++c) {
        // Surrogates are halves of UTF-16 pairs, not characters, and have no valid UTF-32 form to
        // convert.
        if (c >= 0xD800 && c <= 0xDFFF) {
            continue;
        }
        std::optional<std::uint8_t> expected = system(c);
        if (expected && *expected < 0x80) {
            expected.reset();  // the glyphs of control codes stay untyped
        }
        found += expected.has_value();
        // An assertion stops at the first difference; a wrong table could otherwise report
        // thousands.
        ASSERT_EQ(unicodeToCp437(c), expected) << "U+" << std::hex << static_cast<unsigned>(c);
    }
    // One character for each code from 0x80 to 0xFF. Without this count the loop would also pass
    // if both sides converted nothing.
    EXPECT_EQ(found, 128);
}

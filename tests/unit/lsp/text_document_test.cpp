/*
 * Checks TextDocument's conversion between line-and-character positions and byte offsets, the
 * clamping of positions that do not exist, and the search for lines after a change. The position
 * cases run in both directions over TEXT, whose characters of different widths make the encodings
 * disagree. The last test covers lineEndOf, which works on a plain string without a document.
 */
#include "lsp/text_document.h"

#include <gtest/gtest.h>

namespace {

// "é" is 2 bytes of UTF-8 and one UTF-16 unit; "𝄞" is 4 bytes and two units.
const std::string TEXT = "a\xC3\xA9z\r\nx\xF0\x9D\x84\x9Ey\rlast";

struct PositionCase {
    PositionEncoding encoding;
    Position position;
    std::size_t offset;
};

TEST(TextDocument, PositionsCountTheUnitsOfTheAgreedEncoding) {
    const TextDocument document(TEXT, 1);
    EXPECT_EQ(document.lineCount(), 3);  // CR LF and a CR alone both end a line
    const PositionCase cases[] = {
        {PositionEncoding::Utf16, {0, 2}, 3},  {PositionEncoding::Utf8, {0, 3}, 3},
        {PositionEncoding::Utf32, {0, 2}, 3},  {PositionEncoding::Utf16, {1, 3}, 11},
        {PositionEncoding::Utf8, {1, 5}, 11},  {PositionEncoding::Utf32, {1, 2}, 11},
        {PositionEncoding::Utf16, {2, 0}, 13}, {PositionEncoding::Utf16, {2, 4}, 17},
    };
    for (const PositionCase& c : cases) {
        EXPECT_EQ(document.offsetOf(c.position, c.encoding), c.offset)
            << encodingName(c.encoding) << " " << c.position.line << ":" << c.position.character;
        EXPECT_EQ(document.positionOf(c.offset, c.encoding), c.position)
            << encodingName(c.encoding) << " offset " << c.offset;
    }
}

TEST(TextDocument, PositionsBeyondALineOrTheTextAreClamped) {
    const TextDocument document(TEXT, 1);
    EXPECT_EQ(document.offsetOf({0, 99}, PositionEncoding::Utf16), 4U);  // before the CR LF
    EXPECT_EQ(document.offsetOf({1, 2}, PositionEncoding::Utf16), 7U);   // inside 𝄞: before it
    EXPECT_EQ(document.offsetOf({9, 0}, PositionEncoding::Utf16), TEXT.size());
    // The lines are 0 to 2, yet the line just past the last one still counts as held.
    EXPECT_TRUE(document.holdsLine({3, 0}));
    EXPECT_FALSE(document.holdsLine({4, 0}));
    EXPECT_EQ(document.positionOf(999, PositionEncoding::Utf16), (Position{2, 4}));
}

TEST(TextDocument, ReplacingTextFindsTheLinesAgain) {
    TextDocument document("one\ntwo\n", 1);
    document.replace(3, 4, " and ");
    EXPECT_EQ(document.text(), "one and two\n");
    // The line feed that closes the text opens an empty second line.
    EXPECT_EQ(document.lineCount(), 2);
    document.replaceAll("x\r\ny");
    EXPECT_EQ(document.positionOf(4, PositionEncoding::Utf16), (Position{1, 1}));
}

TEST(TextDocument, LineEndIsTheFirstOne) {
    EXPECT_EQ(lineEndOf("a\r\nb\n"), "\r\n");
    EXPECT_EQ(lineEndOf("a\nb\r\n"), "\n");
    // Without a line end in the text the answer falls back to a line feed.
    EXPECT_EQ(lineEndOf("a"), "\n");
}

}  // namespace

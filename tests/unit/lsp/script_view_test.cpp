/*
 * Checks how a ScriptView ties the client's text to the one-byte characters of the script and its
 * records. A position goes from the client's units to a record and an offset in its text, and
 * findings go back the other way as ranges. Both directions have to agree in each encoding.
 */
#include "lsp/script_view.h"

#include <gtest/gtest.h>

#include "lsp/features.h"

namespace {

// "𝄞" is not in code page 437 and "é" is: each is one character of the
// script, whatever the client's units.
const std::string TEXT = "Display \"\xF0\x9D\x84\x9E\xC3\xA9\" Bogus\nQuit\n";

TEST(ScriptView, EachCharacterIsOneByteOfTheScript) {
    const TextDocument document(TEXT, 1);
    const ScriptView view(document, PositionEncoding::Utf16);
    EXPECT_FALSE(view.representable());
    // The clef has no place in the code page and becomes "?", while é becomes the single byte
    // 0x82.
    EXPECT_EQ(scriptBytesOf(TEXT).bytes, "Display \"?\x82\" Bogus\nQuit\n");
    EXPECT_FALSE(scriptBytesOf(TEXT).representable);
    EXPECT_TRUE(scriptBytesOf("caf\xC3\xA9").representable);
    ASSERT_EQ(view.records(), 3);
    EXPECT_EQ(lineText(view.store().lines[0]), "\"?\x82\"");
}

TEST(ScriptView, FindingsLandOnTheirCharactersInEveryEncoding) {
    const struct {
        PositionEncoding encoding;
        Range split;
    } cases[] = {
        {PositionEncoding::Utf16, {{0, 14}, {0, 19}}},
        {PositionEncoding::Utf32, {{0, 13}, {0, 18}}},
        {PositionEncoding::Utf8, {{0, 17}, {0, 22}}},
    };
    const TextDocument document(TEXT, 1);
    // Only the clef and é differ in width. Bogus starts at column 13 when each counts as one, at
    // 14 with the clef as two UTF-16 units, and at 17 with four and two bytes.
    for (const auto& c : cases) {
        const ScriptView view(document, c.encoding);
        const Json diagnostics = diagnosticsOf(view);
        ASSERT_EQ(diagnostics.size(), 1U) << diagnostics.dump();
        EXPECT_EQ(diagnostics[0]["code"], "split");
        EXPECT_EQ(rangeFrom(diagnostics[0]["range"]), c.split) << encodingName(c.encoding);
        const std::optional<RecordPoint> point = view.recordAt(c.split.start);
        ASSERT_TRUE(point) << encodingName(c.encoding);
        // Records count from 0: Display is 0, the unknown word Bogus is 1 and Quit is 2.
        EXPECT_EQ(point->record, 1);
    }
}

TEST(ScriptView, AKeywordHasNoTextOffsetAndTheTextHasItsOwn) {
    const TextDocument document("  Ask 30 3\n", 1);
    const ScriptView view(document, PositionEncoding::Utf16);
    EXPECT_FALSE(view.recordAt({0, 0}));  // the blanks before the keyword
    EXPECT_EQ(view.recordAt({0, 3})->textOffset, std::nullopt);
    // The text "30 3" starts at column 6, so column 9 is offset 3.
    EXPECT_EQ(view.recordAt({0, 9})->textOffset, 3U);
    EXPECT_EQ(view.recordAt({0, 10})->textOffset, 4U);  // just past the end
    EXPECT_FALSE(view.recordAt({7, 0}));
}

}  // namespace

// Edits placed in file lines and byte columns: positions turned into offsets
// of the bytes (past the end of a line or of the file, its end), and a list
// of edits applied to the bytes as a tool applies a mend.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/file_edit.h"

namespace {

// Three lines: CR LF, LF, and a last line without a line end.
const std::string BYTES = "ab\r\ncd\nlast";

TEST(FileLines, APositionIsAnOffsetWithinItsLine) {
    const FileLines file(BYTES);
    struct Case {
        FilePosition position;
        std::size_t offset;
    };
    const Case cases[] = {
        {{1, 1}, 0},  {{1, 3}, 2},   // the CR is a byte of its line
        {{1, 4}, 3},  {{1, 40}, 3},  // past the line's end: before its line feed
        {{2, 1}, 4},  {{2, 3}, 6},  {{3, 5}, 11},
        {{3, 9}, 11}, {{4, 1}, 11}, {{9, 9}, 11},  // beyond the last line: the end of the file
        {{0, 3}, 0},  {{2, 0}, 4},                 // before the first line or column: the start
    };
    for (const Case& c : cases) {
        EXPECT_EQ(file.offsetOf(c.position), c.offset)
            << c.position.line << ":" << c.position.column;
    }
    EXPECT_EQ(file.end(), (FilePosition{3, 5}));
    EXPECT_EQ(FileLines("a\n").end(), (FilePosition{2, 1}));
    EXPECT_EQ(FileLines("").end(), (FilePosition{1, 1}));
    EXPECT_EQ(file.textOf({{1, 2}, {2, 2}}), "b\r\nc");
    EXPECT_EQ(file.textOf({{2, 3}, {2, 1}}), "");  // an end before the start is empty
}

TEST(FileLines, TheLineEndIsTheFirstOne) {
    EXPECT_EQ(lineEndOf("a\r\nb\n"), "\r\n");
    EXPECT_EQ(lineEndOf("a\nb\r\n"), "\n");
    EXPECT_EQ(lineEndOf("\nb"), "\n");
    EXPECT_EQ(lineEndOf("one line"), "\n");
}

TEST(ApplyEdits, EachEditIsPlacedInTheFileAsItWasBeforeAnyOfThem) {
    struct Case {
        const char* name;
        std::vector<FileEdit> edits;
        std::string after;
    };
    const std::vector<Case> cases = {
        {"none", {}, BYTES},
        {"an insert at the end", {{{{3, 5}, {3, 5}}, "\nEndif\n"}}, BYTES + "\nEndif\n"},
        {"whole lines removed", {{{{1, 1}, {3, 1}}, ""}}, "last"},
        {"a word replaced", {{{{2, 1}, {2, 3}}, "CD"}}, "ab\r\nCD\nlast"},
        {"edits given after the later ones",
         {{{{3, 1}, {3, 5}}, "first"}, {{{1, 1}, {1, 3}}, "AB"}},
         "AB\r\ncd\nfirst"},
        {"inserts at one place in the order given",
         {{{{2, 1}, {2, 1}}, "1"}, {{{2, 1}, {2, 1}}, "2"}},
         "ab\r\n12cd\nlast"},
        {"an insert before a replacement from its place",
         {{{{2, 1}, {2, 3}}, "CD"}, {{{2, 1}, {2, 1}}, "+"}},
         "ab\r\n+CD\nlast"},
        {"edits that touch", {{{{1, 1}, {1, 3}}, "x"}, {{{1, 3}, {2, 1}}, "y"}}, "xycd\nlast"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(applyEdits(BYTES, c.edits), c.after) << c.name;
    }
}

TEST(ApplyEdits, OverlappingEditsAreRefused) {
    EXPECT_THROW(applyEdits(BYTES, {{{{1, 1}, {2, 2}}, "x"}, {{{2, 1}, {2, 3}}, "y"}}),
                 std::invalid_argument);
    EXPECT_THROW(applyEdits(BYTES, {{{{2, 1}, {2, 2}}, "x"}, {{{2, 1}, {2, 3}}, "y"}}),
                 std::invalid_argument);
}

}  // namespace

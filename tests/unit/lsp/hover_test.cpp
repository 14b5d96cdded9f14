// Hover: the help of a keyword, what assigns and reads a variable, the keys
// of a GetChoice, and nothing where there is nothing to say.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lsp/features.h"

namespace {

const std::string SCRIPT =
    "Clearscreen\n"                                         // 1
    "Display \"Your *name*? \"\n"                           // 2
    "Ask 30 1 2\n"                                          // 3
    "Display \"|Welcome, \"\n"                              // 4
    "ListAnswer 1\n"                                        // 5
    "Display \"|\"\n"                                       // 6
    "Changecolor 14 1\n"                                    // 7
    "Display \"A few questions about you.\"\n"              // 8
    "Display \"Do you run a board of your own (Y/N)? \"\n"  // 9
    "GetChoice YN 3\n"                                      // 10
    "If 3 = \"y\"\n"                                        // 11
    "OutputAnswer \"Board: \" 3\n"                          // 12
    "Endif\n"                                               // 13
    "ListAnswer 7\n"                                        // 14
    "\n"                                                    // 15
    "Hello there\n"                                         // 16
    // 17: é, and an emoji that code page 437 lacks and UTF-16 counts twice
    "Display \"\xC3\xA9\xF0\x9F\x98\x80\" GetChoice AB 5\n";

// The two clients differ in the last flag alone, which decides between plain text and markdown in
// the contents.
const ClientOptions PLAIN{PositionEncoding::Utf16, false, false};
const ClientOptions MARKDOWN{PositionEncoding::Utf16, false, true};

// The end of the range is exclusive, yet a position at that end still finds the word before it.
struct HoverCase {
    const char* what;
    Position position;
    std::string value;  // plain text
    Range range;
};

TEST(Hover, TellsWhatStandsUnderThePosition) {
    const TextDocument document(SCRIPT, 1);
    const ScriptView view(document, PositionEncoding::Utf16);
    const std::vector<HoverCase> cases = {
        {"an assigned variable",
         {9, 13},
         "variable 3: GetChoice YN at line 10, after \"Do you run a board of your own (Y/N)? \"\n"
         "read at line 11 (If 3 = \"y\")\n"
         "read at line 12 (OutputAnswer \"Board: \" 3)",
         {{9, 13}, {9, 14}}},
        {"a variable read, just after its number",
         {10, 4},
         "variable 3: GetChoice YN at line 10, after \"Do you run a board of your own (Y/N)? \"\n"
         "read at line 11 (If 3 = \"y\")\n"
         "read at line 12 (OutputAnswer \"Board: \" 3)",
         {{10, 3}, {10, 4}}},
        {"an Ask with its lengths",
         {4, 11},
         "variable 1: Ask 30 1 2 (2 to 30 characters) at line 3, after \"Your *name*? \"\n"
         "read at line 5 (ListAnswer 1)",
         {{4, 11}, {4, 12}}},
        {"a variable never assigned",
         {13, 11},
         "variable 7: never assigned\nread at line 14 (ListAnswer 7)",
         {{13, 11}, {13, 12}}},
        {"the choices",
         {9, 10},
         "choices: Y, N\nThe key is stored as typed; the match ignores letter case.",
         {{9, 10}, {9, 12}}},
        {"an unknown word", {15, 2}, "Hello is no keyword of the language.", {{15, 0}, {15, 5}}},
        {"a variable after an emoji, in UTF-16",
         {16, 27},
         "variable 5: GetChoice AB at line 17, after \"\xC3\xA9?\"",
         {{16, 27}, {16, 28}}},
    };
    for (const HoverCase& c : cases) {
        const Json hover = hoverAt(view, c.position, PLAIN);
        // This has to end the test at once, because a null hover has no contents or range for the
        // checks below to look into.
        ASSERT_FALSE(hover.is_null()) << c.what;
        EXPECT_EQ(hover["contents"]["kind"], "plaintext") << c.what;
        EXPECT_EQ(hover["contents"]["value"], c.value) << c.what;
        EXPECT_EQ(hover["range"], toJson(c.range)) << c.what;
    }
}

TEST(Hover, NothingOnBlankLinesOrOutsideTheScript) {
    const TextDocument document(SCRIPT, 1);
    const ScriptView view(document, PositionEncoding::Utf16);
    for (const Position position : {Position{14, 0}, Position{40, 0}}) {
        EXPECT_TRUE(hoverAt(view, position, MARKDOWN).is_null())
            << position.line << ":" << position.character;
    }
}

TEST(Hover, KeywordShowsFormMeaningAndFields) {
    const TextDocument document(SCRIPT, 1);
    const ScriptView view(document, PositionEncoding::Utf16);
    // Column 1 is inside "Ask", so the help of the keyword comes, not that of a field.
    const Json hover = hoverAt(view, {2, 1}, MARKDOWN);
    ASSERT_FALSE(hover.is_null());
    EXPECT_EQ(hover["contents"]["kind"], "markdown");
    const std::string value = hover["contents"]["value"];
    // The form comes first, as code, then a blank line and the meaning. Brackets mark the optional
    // field, which the list of fields names as optional too.
    EXPECT_EQ(value.rfind("`Ask maximum variable [minimum]`\n\nask the caller", 0), 0) << value;
    EXPECT_NE(value.find("\n- minimum length (1 to 255, optional): "), std::string::npos) << value;
    // The range is the keyword alone, not the blank after it.
    EXPECT_EQ(hover["range"], toJson(Range{{2, 0}, {2, 3}}));

    // Column 3 is just past the keyword and still counts as on it. For a plain client the
    // backticks must be gone, as it would show them as they are.
    const std::string plain = hoverAt(view, {2, 3}, PLAIN)["contents"]["value"];
    EXPECT_EQ(plain.rfind("Ask maximum variable [minimum]\n\n", 0), 0) << plain;
    EXPECT_EQ(plain.find('`'), std::string::npos) << plain;
}

TEST(Hover, OtherTextOfACommandShowsItsHelpOverTheRecord) {
    const TextDocument document(SCRIPT, 1);
    const ScriptView view(document, PositionEncoding::Utf16);
    // In "Changecolor 14 1" column 14 is just after the first number, which is neither keyword,
    // variable nor key. The help of the command is then the answer, and the range spans all 16
    // characters of it.
    const Json hover = hoverAt(view, {6, 14}, PLAIN);
    ASSERT_FALSE(hover.is_null());
    EXPECT_EQ(hover["contents"]["value"].get<std::string>().rfind("Changecolor foreground", 0), 0);
    EXPECT_EQ(hover["range"], toJson(Range{{6, 0}, {6, 16}}));
}

TEST(Hover, MarkdownMarksCodeAndEscapesScriptText) {
    const TextDocument document(SCRIPT, 1);
    const ScriptView view(document, PositionEncoding::Utf16);
    // Question text from the script has its asterisks escaped, or "*name*" would turn into
    // emphasis. Commands stand between backticks, and parts are set apart by blank lines, since
    // markdown joins lines parted by a single line end.
    EXPECT_EQ(hoverAt(view, {2, 7}, MARKDOWN)["contents"]["value"],
              "variable 1: `Ask 30 1 2` (2 to 30 characters) at line 3, after \"Your \\*name\\*? \""
              "\n\nread at line 5 (`ListAnswer 1`)");
    // The keys are marked as code one by one, not as a single piece "YN".
    EXPECT_EQ(hoverAt(view, {9, 11}, MARKDOWN)["contents"]["value"],
              "choices: `Y`, `N`\n\nThe key is stored as typed; the match ignores letter case.");
}

TEST(Hover, PositionsCountBytesInUtf8) {
    const TextDocument document(SCRIPT, 1);
    // The same 5 that UTF-16 puts at column 27 is at 30 here: é adds one column and the emoji two.
    const ScriptView view(document, PositionEncoding::Utf8);
    // é is two bytes and the emoji four.
    const Json hover = hoverAt(view, {16, 30}, PLAIN);
    ASSERT_FALSE(hover.is_null());
    EXPECT_EQ(hover["range"], toJson(Range{{16, 30}, {16, 31}}));
}

}  // namespace

/*
 * Checks the text that formatScript makes from a line store, byte for byte and with CR LF after
 * each line. A table of cases goes through one parameterized test, which builds a store with
 * storeOf and compares the whole result. The tests after it cover what the table leaves out: the
 * store's count, keywords that came in through readScriptText, and a written script read back with
 * readLines.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "script/script_writer.h"
#include "script_lines.h"

namespace {

using namespace script_tests;

struct WriteCase {
    // Becomes part of the test's name through caseName, so it has to be unique and made of
    // letters, digits and underscores.
    const char* name;
    std::vector<Line> lines;
    std::string file;
};

// Google Test finds this by argument type and uses it in failure messages, which would otherwise
// dump the bytes of the struct.
void PrintTo(const WriteCase& tested, std::ostream* out) {
    *out << tested.name;
}

const auto caseName = [](const auto& testCase) { return std::string(testCase.param.name); };

class WriteLines : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteLines, GivesTheFileBytes) {
    EXPECT_EQ(formatScript(storeOf(GetParam().lines)), GetParam().file);
}

// A text of one space stands for no text, so Quit is written bare, while an empty text still gets
// the separator: "Endif ". Two spaces after Ask therefore come out as three. CMD_TEXT gives an
// empty line whatever its text, and CMD_UNKNOWN gives its text with no keyword.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteLines,
    ::testing::Values(
        WriteCase{"empty_store", {}, ""},
        WriteCase{"lone_keyword_and_empty_text",
                  {{CMD_QUIT, " "}, {CMD_ENDIF, ""}},
                  "Quit\r\nEndif \r\n"},
        WriteCase{"blank_line_between_commands",
                  {{CMD_ASK, "40 1"}, {CMD_TEXT, ""}, {CMD_TEXT, " "}, {CMD_QUIT, " "}},
                  "Ask 40 1\r\n\r\n\r\nQuit\r\n"},
        WriteCase{"blank_line_text_never_written", {{CMD_TEXT, "junk"}}, "\r\n"},
        WriteCase{"unknown_lines_as_they_stood",
                  {{CMD_UNKNOWN, "Hello 12 on"}, {CMD_UNKNOWN, ""}, {CMD_UNKNOWN, "\tx "}},
                  "Hello 12 on\r\n\r\n\tx \r\n"},
        WriteCase{"text_unchanged",
                  {{CMD_DISPLAY, "\"a  |b\" "},
                   {CMD_SETFLAG, "D7 ON"},
                   {CMD_ASK, "\t40"},
                   {CMD_ASK, "  "}},
                  "Display \"a  |b\" \r\nSetFlag D7 ON\r\nAsk \t40\r\nAsk   \r\n"},
        WriteCase{"code_page_437_bytes",
                  {{CMD_DISPLAY, "\"\x82\xb0\xdb\xff\""}},
                  "Display \"\x82\xb0\xdb\xff\"\r\n"},
        WriteCase{"every_keyword",
                  {{CMD_ASK, " "},
                   {CMD_CHANGECOLOR, " "},
                   {CMD_CLEARSCREEN, " "},
                   {CMD_DISPLAY, " "},
                   {CMD_ENDIF, " "},
                   {CMD_IF, " "},
                   {CMD_GETCHOICE, " "},
                   {CMD_LISTANSWER, " "},
                   {CMD_OUTPUTANSWER, " "},
                   {CMD_POSTINFO, " "},
                   {CMD_QUIT, " "},
                   {CMD_SETFLAG, " "},
                   {CMD_SETSECURITY, " "},
                   {CMD_ELSE, " "},
                   {CMD_LOGENTRY, " "},
                   {CMD_UPDATEBOARDS, " "}},
                  "Ask\r\nChangecolor\r\nClearscreen\r\nDisplay\r\nEndif\r\nIf\r\nGetChoice\r\n"
                  "ListAnswer\r\nOutputAnswer\r\nPostInfo\r\nQuit\r\nSetFlag\r\nSetSecurity\r\n"
                  "Else\r\nLogEntry\r\nUpdateBoards\r\n"}),
    caseName);

TEST(WriteScript, WritesOnlyTheLinesOfTheScript) {
    LineStore store = storeOf({{CMD_QUIT, " "}, {CMD_ELSE, " "}});
    // Else is still in the store but now lies past the count, which alone decides where the script
    // ends.
    store.count = 1;
    EXPECT_EQ(formatScript(store), "Quit\r\n");
}

TEST(WriteScript, WritesKeywordsAsTheTableSpellsThem) {
    LineStore store = storeWithCapacity(10);
    ScriptFit fit;
    readScriptText("ENDIF\nendif\ngetchoice AB 2\n   Hello  world\n", store, fit);
    EXPECT_EQ(formatScript(store), "Endif\r\nEndif\r\nGetChoice AB 2\r\nHello \r\nworld\r\n");
}

TEST(WriteScript, TheLongestLineReadsBackAsOneLine) {
    // "UpdateBoards" has 12 letters, so with the separator the line is 12 + 1 + 234 = 247
    // characters long and its CR LF starts at index 247. The Quit behind it would show a line that
    // was split or joined on reading.
    std::string text(234, '7');
    LineStore store = storeOf({{CMD_UPDATEBOARDS, text}, {CMD_QUIT, " "}});
    std::string file = formatScript(store);
    EXPECT_EQ(file.find("\r\n"), 247u);
    EXPECT_EQ(readLines(file), linesOf(store));
}

}  // namespace

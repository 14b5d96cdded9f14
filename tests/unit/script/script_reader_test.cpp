/*
 * Feeds scripts to the reader and compares the records it stores, the losses it counts in a
 * ScriptFit, or both. The three tables differ in what they look at: ReadCase only the records,
 * CutCase one cut record that is also written and read again, LeftOutCase the records together
 * with the counts. The plain tests cover long lines, full stores and a real temporary file. Stores
 * are made anew through the shared helpers, and their capacity decides whether reading stops
 * early.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "script/script_writer.h"
#include "script_lines.h"
#include "support/case_name.h"

namespace {

using namespace script_tests;

struct ReadCase {
    // GoogleTest needs distinct test names within an instantiation, so two names must not become
    // equal when their other characters turn into underscores.
    const char* name;
    std::string file;
    std::vector<Line> lines;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be shown as
// the raw bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

// The case's name as a test name: letters and digits, the rest underscores.
const CaseName caseName;

class ReadLine : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadLine, GivesTheRecords) {
    EXPECT_EQ(readLines(GetParam().file), GetParam().lines);
}

// The examples of the file format, one file line each.
INSTANTIATE_TEST_SUITE_P(
    FormatExamples, ReadLine,
    ::testing::Values(
        ReadCase{"numbers", "Ask 40 1\n", {{CMD_ASK, "40 1"}}},
        ReadCase{"lone keyword", "Quit\n", {{CMD_QUIT, " "}}},
        ReadCase{"three commands",
                 "setflag A1 on Display \"Thanks\" quit\n",
                 {{CMD_SETFLAG, "A1 on"}, {CMD_DISPLAY, "\"Thanks\""}, {CMD_QUIT, " "}}},
        ReadCase{
            "keyword in quotes", "Display \"Quit in .q-a\"\n", {{CMD_DISPLAY, "\"Quit in .q-a\""}}},
        ReadCase{"no keyword", "Hello world\n", {{CMD_UNKNOWN, "Hello"}, {CMD_UNKNOWN, "world"}}},
        ReadCase{"if and endif", "If 1 = \"Y\" Endif\n", {{CMD_IF, "1 = \"Y\""}, {CMD_ENDIF, " "}}},
        ReadCase{"blanks only", "      \n", {{CMD_TEXT, ""}}}),
    caseName);

// One blank after a keyword is only a separator: "Quit " keeps an empty text, while a keyword with
// nothing after it keeps a single blank. Words that begin with a digit, on, off and = stay with
// the command; another unquoted word begins an unknown record, except the first after SetFlag or
// GetChoice. An odd count of quotes in a word flips the quoted state, an even count leaves it: "a
// ""b c" has words with 1, 2 and 1, so Quit after it is a command, whereas the three in "a"b"
// leave it open and Quit stays text.
INSTANTIATE_TEST_SUITE_P(
    SplittingRules, ReadLine,
    ::testing::Values(
        ReadCase{"keyword any case",
                 "ASK 1 2\nask 3 4\naSk\n",
                 {{CMD_ASK, "1 2"}, {CMD_ASK, "3 4"}, {CMD_ASK, " "}}},
        ReadCase{"keyword and one blank", "Quit \n", {{CMD_QUIT, ""}}},
        ReadCase{"further blanks stay", "Ask  40 1  \n", {{CMD_ASK, " 40 1  "}}},
        ReadCase{"leading blanks go", "    Hello 12\n", {{CMD_UNKNOWN, "Hello 12"}}},
        ReadCase{"numbers stay", "Ask 40 1 5 7x 9.5\n", {{CMD_ASK, "40 1 5 7x 9.5"}}},
        ReadCase{
            "negative number begins a line", "Ask 40 -1\n", {{CMD_ASK, "40"}, {CMD_UNKNOWN, "-1"}}},
        ReadCase{"on off = in any case", "Ask 5 ON off = On\n", {{CMD_ASK, "5 ON off = On"}}},
        ReadCase{"flag and switch stay", "SetFlag A1 on\n", {{CMD_SETFLAG, "A1 on"}}},
        ReadCase{"second flag begins a line",
                 "SetFlag A1 on B2 off\n",
                 {{CMD_SETFLAG, "A1 on"}, {CMD_UNKNOWN, "B2 off"}}},
        ReadCase{
            "second flag with a digit stays", "SetFlag A1 on 2B\n", {{CMD_SETFLAG, "A1 on 2B"}}},
        ReadCase{"choices stay", "GetChoice YN 3\n", {{CMD_GETCHOICE, "YN 3"}}},
        ReadCase{"only one word after GetChoice",
                 "GetChoice ab cd 3\n",
                 {{CMD_GETCHOICE, "ab"}, {CMD_UNKNOWN, "cd 3"}}},
        ReadCase{"quoted word takes the exemption",
                 "GetChoice \"a b\" 3 x\n",
                 {{CMD_GETCHOICE, "\"a b\" 3"}, {CMD_UNKNOWN, "x"}}},
        ReadCase{"a keyword ends the exemption",
                 "SetFlag Quit A1\n",
                 {{CMD_SETFLAG, " "}, {CMD_QUIT, " "}, {CMD_UNKNOWN, "A1"}}},
        ReadCase{"quoted words stay whole",
                 "Display \"a Quit b\" Quit\n",
                 {{CMD_DISPLAY, "\"a Quit b\""}, {CMD_QUIT, " "}}},
        ReadCase{"two quotes inside keep it open",
                 "Display \"a \"\"b c\" Quit\n",
                 {{CMD_DISPLAY, "\"a \"\"b c\""}, {CMD_QUIT, " "}}},
        ReadCase{
            "three quotes open it", "Display \"a\"b\" Quit\n", {{CMD_DISPLAY, "\"a\"b\" Quit"}}},
        ReadCase{"four quotes change nothing",
                 "Ask 1 x\"\"\"\" 2\n",
                 {{CMD_ASK, "1"}, {CMD_UNKNOWN, "x\"\"\"\" 2"}}},
        ReadCase{"unclosed quote ends with its line",
                 "Display \"open Quit and more\nQuit now\n",
                 {{CMD_DISPLAY, "\"open Quit and more"}, {CMD_QUIT, " "}, {CMD_UNKNOWN, "now"}}},
        ReadCase{"several blanks before a command",
                 "Ask 40  Display \"x\"\n",
                 {{CMD_ASK, "40 "}, {CMD_DISPLAY, "\"x\""}}},
        ReadCase{"keyword twice", "Quit Quit\n", {{CMD_QUIT, " "}, {CMD_QUIT, " "}}},
        ReadCase{"keyword prefix is no keyword",
                 "Qui 1\nQuits\n",
                 {{CMD_UNKNOWN, "Qui 1"}, {CMD_UNKNOWN, "Quits"}}},
        ReadCase{"code page 437 bytes kept",
                 "Display \"\x82t\xe9 \xb0\xdb\"\n\x81sk 1\n",
                 {{CMD_DISPLAY, "\"\x82t\xe9 \xb0\xdb\""}, {CMD_UNKNOWN, "\x81sk 1"}}}),
    caseName);

// White space other than blanks: nothing of the line is lost but what the
// format itself drops (leading white space before a keyword, white-space-only lines).
INSTANTIATE_TEST_SUITE_P(
    OtherWhiteSpace, ReadLine,
    ::testing::Values(
        ReadCase{"tab after keyword kept in text", "Ask\t40 1\n", {{CMD_ASK, "\t40 1"}}},
        ReadCase{"tabs only in text", "Ask\t40\t1\n", {{CMD_ASK, "\t40\t1"}}},
        ReadCase{"tab before keyword",
                 "\tQuit\n\t Display \"x\"\n",
                 {{CMD_QUIT, " "}, {CMD_DISPLAY, "\"x\""}}},
        ReadCase{"tab before unknown word kept", "\tHello 1\n", {{CMD_UNKNOWN, "\tHello 1"}}},
        ReadCase{"tab before a new command",
                 "Quit\tDisplay \"x\"\n",
                 {{CMD_QUIT, " "}, {CMD_DISPLAY, "\"x\""}}},
        ReadCase{"white space only is a blank line", "\t \t\v\f\n", {{CMD_TEXT, ""}}}),
    caseName);

// A line feed makes a blank line a record; blanks at the end of the file without one make none.
// Two spellings matter: the literal is split after \x1a because the hex escape would swallow the E
// of Else, and "Qu\0it\n" is given its length 6 because construction from a C string would stop
// after Qu.
INSTANTIATE_TEST_SUITE_P(
    FileBytes, ReadLine,
    ::testing::Values(
        ReadCase{"empty file", "", {}}, ReadCase{"one empty line", "\n", {{CMD_TEXT, ""}}},
        ReadCase{"last line without line feed", "Endif\nQuit", {{CMD_ENDIF, " "}, {CMD_QUIT, " "}}},
        ReadCase{"last line of blanks without line feed", "Quit\n   ", {{CMD_QUIT, " "}}},
        ReadCase{"last line of tabs without line feed", "Quit\n\t", {{CMD_QUIT, " "}}},
        ReadCase{"carriage returns dropped anywhere",
                 "Ask 40\r\r 1\r\nQu\rit\r\n\r\n",
                 {{CMD_ASK, "40 1"}, {CMD_QUIT, " "}, {CMD_TEXT, ""}}},
        ReadCase{"Ctrl-Z ends the file",
                 "Quit\r\nEndif\x1a"
                 "Else\n",
                 {{CMD_QUIT, " "}, {CMD_ENDIF, " "}}},
        ReadCase{"Ctrl-Z at the start", "\x1aQuit\n", {}},
        ReadCase{"NUL bytes dropped", std::string("Qu\0it\n", 6), {{CMD_QUIT, " "}}}),
    caseName);

std::string repeat(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

TEST(ReadScript, LongLinesAreReadIn254CharacterChunks) {
    // Both words stay below the 234 characters a record keeps, so only the chunk limit is at work:
    // 120 + 1 + 133 is 254, which leaves 46 of the 179 B's for the next chunk.
    std::string a(120, 'A');
    // 300 characters: 254, then 46 and the line feed.
    EXPECT_EQ(readLines(a + " " + std::string(179, 'B') + "\n"),
              (std::vector<Line>{{CMD_UNKNOWN, a},
                                 {CMD_UNKNOWN, std::string(133, 'B')},
                                 {CMD_UNKNOWN, std::string(46, 'B')}}));
    // Exactly 254: the line feed comes as an empty line of its own.
    EXPECT_EQ(readLines(a + " " + std::string(133, 'B') + "\nQuit\n"),
              (std::vector<Line>{{CMD_UNKNOWN, a},
                                 {CMD_UNKNOWN, std::string(133, 'B')},
                                 {CMD_TEXT, ""},
                                 {CMD_QUIT, " "}}));
    // 253 and the line feed: one line.
    EXPECT_EQ(readLines(a + " " + std::string(132, 'B') + "\nQuit\n"),
              (std::vector<Line>{
                  {CMD_UNKNOWN, a}, {CMD_UNKNOWN, std::string(132, 'B')}, {CMD_QUIT, " "}}));
    // Carriage returns do not count.
    EXPECT_EQ(readLines(a + std::string(10, '\r') + " " + std::string(132, 'B') + "\r\n").size(),
              2u);
}

TEST(ReadScript, ChunksAreSplitLikeLines) {
    // 50 times "Quit " and "Quit" fill the first chunk; the rest follows on its own.
    std::vector<Line> lines = readLines(repeat("Quit ", 60) + "\n");
    // Sixty times five characters make 300. The first chunk takes 50 * 5 + 4 = 254 and ends on the
    // last letter of the 51st Quit, index 50; the second begins with the blank after it, which is
    // dropped before the next keyword, and holds the other nine.
    ASSERT_EQ(lines.size(), 60u);
    EXPECT_EQ(lines[50], (Line{CMD_QUIT, " "}));  // the chunk ended right after it
    EXPECT_EQ(lines[59], (Line{CMD_QUIT, ""}));   // its blank stood before the line feed
}

TEST(ReadScript, StopsWhenTheStoreIsFull) {
    std::string thousand = repeat("Quit\n", 1000);
    LineStore store = storeWithCapacity(1000);
    ScriptFit fit;
    EXPECT_EQ(readScriptText(thousand + "Endif\n", store, fit), 1000);
    EXPECT_EQ(store.count, 1000);
    EXPECT_TRUE(fit.linesLeftUnread);
    EXPECT_EQ(store.lines[999].code, CMD_QUIT);
    // The spare record after the last line stays blank for the cursor.
    EXPECT_EQ(store.lines[1000].code, CMD_TEXT);
    EXPECT_EQ(lineText(store.lines[1000]), "");

    LineStore exact = storeWithCapacity(1000);
    // The three blanks without a line feed make no record, so a store filled exactly is still
    // complete. The read before left linesLeftUnread set in the same fit, so this also shows that
    // a new read resets it.
    EXPECT_EQ(readScriptText(thousand + "   ", exact, fit), 1000);
    EXPECT_FALSE(fit.linesLeftUnread);
    EXPECT_TRUE(fit.complete());
}

TEST(ReadScript, StopsInTheMiddleOfALine) {
    LineStore store = storeWithCapacity(3);
    ScriptFit fit;
    // Capacity is counted in records, not file lines: the fourth command of this single line is
    // left out.
    EXPECT_EQ(readScriptText("Quit Endif Else Quit\n", store, fit), 3);
    EXPECT_EQ(linesOf(store),
              (std::vector<Line>{{CMD_QUIT, " "}, {CMD_ENDIF, " "}, {CMD_ELSE, " "}}));
    EXPECT_TRUE(fit.linesLeftUnread);

    LineStore two = storeWithCapacity(2);
    readScriptText("Quit\nQuit\n\n", two, fit);
    EXPECT_TRUE(fit.linesLeftUnread) << "a blank line is a line too";
}

TEST(ReadScript, ReportsWhatDidNotFit) {
    LineStore store = storeWithCapacity(10);
    ScriptFit fit;
    // Appending a C string stops at its first NUL, so this file ends after Qu and the NUL count
    // below is 0. The first chunk carries "Display ", a quote and 245 x's; the record keeps the
    // quote and 233 of them.
    readScriptText(std::string("Display \"") + std::string(250, 'x') + "\"\nQu\0it\n", store, fit);
    EXPECT_EQ(fit.textsCut, 1);
    EXPECT_EQ(fit.nulBytesDropped, 0);
    EXPECT_FALSE(fit.complete());
    EXPECT_EQ(lineText(store.lines[0]), "\"" + std::string(233, 'x'));

    // The explicit length 7 keeps both NUL bytes; the cut counted by the read before must be gone
    // from fit.
    readScriptText(std::string("Qu\0it\n\0", 7), store, fit);
    EXPECT_EQ(fit.nulBytesDropped, 2);
    EXPECT_EQ(fit.textsCut, 0);
}

struct CutCase {
    const char* name;
    std::string file;
    std::string text;  // what the first record keeps
};

void PrintTo(const CutCase& c, std::ostream* out) {
    *out << c.name;
}

class CutText : public ::testing::TestWithParam<CutCase> {};

// A text that does not fit a record is cut to 234 characters, or just before
// a cut word that, read back, would begin a command of its own.
TEST_P(CutText, IsCutSoThatItReadsBackAsStored) {
    LineStore store = storeWithCapacity(10);
    ScriptFit fit;
    readScriptText(GetParam().file, store, fit);
    EXPECT_EQ(fit.textsCut, 1);
    ASSERT_EQ(store.count, 1);
    EXPECT_EQ(lineText(store.lines[0]), GetParam().text);

    std::string written = formatScript(store);
    LineStore again = storeWithCapacity(10);
    // Reading back reuses fit, so complete() at the end speaks of the second read alone: the
    // shortened text fits without another cut.
    readScriptText(written, again, fit);
    EXPECT_EQ(linesOf(again), linesOf(store));
    EXPECT_TRUE(fit.complete());
}

// Each file fits one chunk, so only the record limit cuts. The 116 pairs take 232 characters,
// leaving two. Of 1234 the piece 12 is still a number and stays; "of" and "Qu" would each begin an
// unknown record when read back, so the text stops at 232. Inside quotes a cut word does no harm:
// 1 + 232 + 1 is 234. In the last case 7 + 226 is 233, and the lone O left of ON has to go.
INSTANTIATE_TEST_SUITE_P(
    Cases, CutText,
    ::testing::Values(
        CutCase{"number", "Ask " + repeat("1 ", 116) + "1234\n", repeat("1 ", 116) + "12"},
        CutCase{"off", "Ask " + repeat("1 ", 116) + "off\n", repeat("1 ", 116)},
        CutCase{"quote", "Ask " + repeat("1 ", 116) + "Qu\"x\n", repeat("1 ", 116)},
        CutCase{"quoted text", "Display \"" + repeat("a ", 120) + "\"\n",
                "\"" + repeat("a ", 116) + "a"},
        CutCase{"unknown", "Hello  " + repeat("1 ", 113) + "ON\n", "Hello  " + repeat("1 ", 113)}),
    caseName);

struct LeftOutCase {
    const char* name;
    std::string file;
    // Excludes the first Ctrl-Z itself; a second one counts like any other byte.
    std::int64_t bytesAfterCtrlZ;
    // Counts runs, not bytes: one or more carriage returns with text after them, NUL bytes between
    // being ignored. A run before a line feed, a Ctrl-Z or the end of the file counts 0.
    int loneCarriageReturns;
    std::vector<Line> lines;  // what is read all the same
};

void PrintTo(const LeftOutCase& c, std::ostream* out) {
    *out << c.name;
}

class LeftOut : public ::testing::TestWithParam<LeftOutCase> {};

// What a Ctrl-Z and carriage returns take from a file is counted; the lines
// read stay as they were.
TEST_P(LeftOut, IsCountedAndTheLinesStayAsRead) {
    const LeftOutCase& c = GetParam();
    LineStore store = storeWithCapacity(1000);
    ScriptFit fit;
    readScriptText(c.file, store, fit);
    EXPECT_EQ(fit.bytesAfterCtrlZ, c.bytesAfterCtrlZ);
    EXPECT_EQ(fit.loneCarriageReturns, c.loneCarriageReturns);
    EXPECT_EQ(linesOf(store), c.lines);
    // Cases with a full chunk also cut a text, so complete() can be false there although both
    // counts are 0. Taking the other losses from fit keeps the expectation exact for each row.
    bool nothingElseLost = fit.textsCut == 0 && fit.nulBytesDropped == 0 && !fit.linesLeftUnread;
    EXPECT_EQ(fit.complete(),
              nothingElseLost && c.bytesAfterCtrlZ == 0 && c.loneCarriageReturns == 0);
}

const std::string CHUNK(254, 'A');  // a line as long as the reader takes at once

// The count runs to the end of the file, line ends included: Endif CR LF Else CR LF is 5 + 2 + 4 +
// 2 = 13. Text before a Ctrl-Z inside a line is still read, so Qu becomes an unknown record and
// the three bytes after the Ctrl-Z are counted.
INSTANTIATE_TEST_SUITE_P(
    CtrlZ, LeftOut,
    ::testing::Values(
        LeftOutCase{"no Ctrl-Z", "Quit\r\n", 0, 0, {{CMD_QUIT, " "}}},
        LeftOutCase{"Ctrl-Z as the last byte", "Quit\r\n\x1a", 0, 0, {{CMD_QUIT, " "}}},
        LeftOutCase{"Ctrl-Z ending the last line", "Quit\x1a", 0, 0, {{CMD_QUIT, " "}}},
        LeftOutCase{"lines after a Ctrl-Z",
                    "Quit\r\n\x1a"
                    "Endif\r\nElse\r\n",
                    13,
                    0,
                    {{CMD_QUIT, " "}}},
        LeftOutCase{"Ctrl-Z inside a line",
                    "Qu\x1a"
                    "it\n",
                    3,
                    0,
                    {{CMD_UNKNOWN, "Qu"}}},
        LeftOutCase{"Ctrl-Z first", "\x1aQuit\n", 5, 0, {}},
        LeftOutCase{"a second Ctrl-Z", "Quit\n\x1a\x1a", 1, 0, {{CMD_QUIT, " "}}},
        LeftOutCase{"NUL bytes after it count as bytes",
                    std::string("Quit\n\x1a\0\0", 8),
                    2,
                    0,
                    {{CMD_QUIT, " "}}}),
    caseName);

// Carriage returns are dropped whether counted or not, so the words on either side join: Quit,
// Endif and Else become one unknown word with two runs counted, the third standing at the end of
// the file. Three in a row between 40 and 1 count once and give 401. After a full chunk the next
// bytes decide: CR LF counts 0 and leaves an empty line, CR before Quit counts 1 and leaves none.
INSTANTIATE_TEST_SUITE_P(
    CarriageReturns, LeftOut,
    ::testing::Values(
        LeftOutCase{"CR LF", "Quit\r\nEndif\r\n", 0, 0, {{CMD_QUIT, " "}, {CMD_ENDIF, " "}}},
        LeftOutCase{"CRs before LF", "Quit\r\r\r\n", 0, 0, {{CMD_QUIT, " "}}},
        LeftOutCase{
            "CR at the very end", "Quit\r\nEndif\r", 0, 0, {{CMD_QUIT, " "}, {CMD_ENDIF, " "}}},
        LeftOutCase{"CR before the Ctrl-Z", "Quit\r\x1a", 0, 0, {{CMD_QUIT, " "}}},
        LeftOutCase{
            "CR alone ends lines", "Quit\rEndif\rElse\r", 0, 2, {{CMD_UNKNOWN, "QuitEndifElse"}}},
        LeftOutCase{"a run of CRs is one line end", "Ask 40\r\r\r1\r\n", 0, 1, {{CMD_ASK, "401"}}},
        LeftOutCase{"CR inside a word", "Qu\rit\n", 0, 1, {{CMD_QUIT, " "}}},
        LeftOutCase{
            "CR before a blank line", "Quit\r\r\n\r\n", 0, 0, {{CMD_QUIT, " "}, {CMD_TEXT, ""}}},
        LeftOutCase{"NUL between CR and LF", std::string("Quit\r\0\n", 7), 0, 0, {{CMD_QUIT, " "}}},
        LeftOutCase{"NUL between CR and text",
                    std::string("Hello\r\0world\n", 13),
                    0,
                    1,
                    {{CMD_UNKNOWN, "Helloworld"}}},
        LeftOutCase{"CR LF after a full chunk",
                    CHUNK + "\r\nQuit\n",
                    0,
                    0,
                    {{CMD_UNKNOWN, std::string(234, 'A')}, {CMD_TEXT, ""}, {CMD_QUIT, " "}}},
        LeftOutCase{"CR alone after a full chunk",
                    CHUNK + "\rQuit\n",
                    0,
                    1,
                    {{CMD_UNKNOWN, std::string(234, 'A')}, {CMD_QUIT, " "}}},
        LeftOutCase{"both kinds",
                    "Quit\rEndif\n\x1a"
                    "Else\n",
                    5,
                    1,
                    {{CMD_UNKNOWN, "QuitEndif"}}}),
    caseName);

// A file opened from the disk is read on past its Ctrl-Z to its end, however
// far that is, only to count what follows.
TEST(ReadScript, CountsAMegabyteAfterAnEarlyCtrlZ) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::string head = "Quit\r\n\x1a";
    std::string tail(1 << 20, '\xE9');
    std::fwrite(head.data(), 1, head.size(), file);
    std::fwrite(tail.data(), 1, tail.size(), file);
    // C requires repositioning between writing and reading the same stream; it also puts the
    // reader at the first byte.
    std::rewind(file);
    LineStore store = storeWithCapacity(10);
    ScriptFit fit;
    EXPECT_EQ(readScriptFile(file, store, fit), 1);
    std::fclose(file);
    EXPECT_EQ(fit.bytesAfterCtrlZ, 1 << 20);
    EXPECT_FALSE(fit.readFailed);
    // Reading went well, yet the bytes after the Ctrl-Z alone make the result incomplete.
    EXPECT_FALSE(fit.complete());
}

}  // namespace

// `zemlor simulate --expect`: the answer file a run writes against the one it
// is expected to write, byte for byte, and the diff that names where they part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/simulate_command.h"
#include "cli/simulate_expect.h"
#include "support/temp_dir.h"
#include "unit/cli/command_lines.h"

namespace {

using Arguments = std::vector<std::string>;

// Three statements: the name asked, a fixed line, the choice.
const std::string SCRIPT =
    "Ask 20 1\r\nOutputAnswer \"Name: \" 1\r\nPostInfo\r\nGetChoice yn 2\r\n"
    "OutputAnswer \"Board: \" 2\r\n";
// What SCRIPT writes for the answers Ada and y: one line each from its two OutputAnswers and its
// PostInfo, while Ask and GetChoice write nothing. The user and the time are those of a run whose
// command line sets neither.
const std::string WRITTEN_FOR_ADA_Y =
    "Name: Ada\r\n** Dummy User answered on 27-Aug-91 at 04:00\r\nBoard: y\r\n";

class SimulateExpect : public testing::Test {
  protected:
    // The member directory is built before this body runs, so the script lands in the test's own
    // folder.
    SimulateExpect() { writeFile("s.q-a", SCRIPT); }

    // Writes both input files anew and runs the script against them. The words in more go last,
    // and are where a test names its answer file with --asw.
    static SimulateRun simulate(const std::string& answers, const std::string& expected,
                                Arguments more = {}) {
        writeFile("answers", answers);
        writeFile("expected.asw", expected);
        Arguments words{"simulate", "s.q-a", "--answers", "answers", "--expect", "expected.asw"};
        words.insert(words.end(), more.begin(), more.end());
        return simulatedRun(words, OutputCharset::Bytes);
    }

    WorkingTempDirectory directory;
};

TEST_F(SimulateExpect, TheSameAnswerFileIsExitZeroAndSaysNothing) {
    SimulateRun run = simulate("Ada\ny\n", WRITTEN_FOR_ADA_Y, {"--asw", "out.asw"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    // A run that is compared still leaves its answer file behind.
    EXPECT_EQ(readFile("out.asw"), WRITTEN_FOR_ADA_Y);
}

// Statement 3 counts the statements of the answer file, not the commands of the script: "Board: n"
// is written by the script's fifth command.
TEST_F(SimulateExpect, ADifferentOneIsExitOneWithTheFirstStatementThatDiffersAndADiff) {
    SimulateRun run = simulate("Ada\nn\n", WRITTEN_FOR_ADA_Y, {"--asw", "out.asw"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors,
              "zemlor: out.asw: the answer file differs from expected.asw from statement 3 on: "
              "\"Board: n\" where \"Board: y\" was expected\n"
              "--- expected.asw\n"
              "+++ out.asw\n"
              "@@ -1,3 +1,3 @@\n"
              " Name: Ada\n"
              " ** Dummy User answered on 27-Aug-91 at 04:00\n"
              "-Board: y\n"
              "+Board: n\n");
}

// Opening the output would empty the expected text before it could be compared, so the clash is
// refused with status 2, apart from the 1 of a plain difference, and the file keeps its bytes.
TEST_F(SimulateExpect, TheExpectedFileIsAnInputThatNoOutputMayEmpty) {
    SimulateRun run = simulate("Ada\ny\n", WRITTEN_FOR_ADA_Y, {"--asw", "expected.asw"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors,
              "zemlor: expected.asw: is also the expected answer file; the answer file may not be "
              "written over it\n");
    EXPECT_EQ(readFile("expected.asw"), WRITTEN_FOR_ADA_Y);
}

TEST_F(SimulateExpect, AMissingExpectedFileStopsTheRunBeforeItStarts) {
    // Built by hand because the fixture's simulate() names expected.asw and writes it, while this
    // test needs a name that is not there.
    CommandLine command = parseCommandLine(
        {"simulate", "s.q-a", "--answers", "answers", "--expect", "none.asw", "--asw", "out.asw"});
    writeFile("answers", "Ada\ny\n");
    SimulateRun run = runSimulate(command, OutputCharset::Bytes);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "zemlor: none.asw: no such file or folder\n");
    // The expected file is looked for before the output is made, so a mistyped name leaves no
    // answer file.
    EXPECT_FALSE(std::filesystem::exists("out.asw"));
}

struct DiffCase {
    const char* name;
    std::string expected;
    std::string written;
    // Empty when the two files are equal: the whole message is then empty, its fixed beginning
    // included.
    std::string said;  // after "zemlor: w: the answer file differs from e"
};

TEST(AnswerFileDifference, NamesTheFirstStatementAndShowsOnlyTheHunksThatChanged) {
    std::string twenty;
    for (int i = 1; i <= 20; ++i) {
        twenty += "s" + std::to_string(i) + "\r\n";
    }
    std::string changed = twenty;
    // The count of 5 covers "s10" and its line end, so exactly one line is exchanged.
    changed.replace(changed.find("s10\r\n"), 5, "S10\r\n");
    std::string twoPlaces = twenty;
    // The line end is part of what is searched for; without it "s2" could also match the start of
    // "s20".
    twoPlaces.replace(twoPlaces.find("s2\r\n"), 4, "S2\r\n");
    twoPlaces.replace(twoPlaces.find("s15\r\n"), 5, "S15\r\n");
    const std::vector<DiffCase> cases{
        {"equal", "a\r\n", "a\r\n", ""},
        {"line ends only", "a\r\nb\r\n", "a\nb\n", " in its line ends only\n"},
        {"one more written", "a\r\n", "a\r\nb\r\n",
         " from statement 2 on: \"b\", where none was expected\n--- e\n+++ w\n"
         "@@ -1,1 +1,2 @@\n a\n+b\n"},
        {"one fewer written", "a\r\nb\r\n", "a\r\n",
         " from statement 2 on: the run wrote no more where \"b\" was expected\n--- e\n+++ w\n"
         "@@ -1,2 +1,1 @@\n a\n-b\n"},
        {"nothing written", "a\r\n", "",
         " from statement 1 on: the run wrote no more where \"a\" was expected\n--- e\n+++ w\n"
         "@@ -1,1 +0,0 @@\n-a\n"},
        {"a change in the middle keeps three lines around it", twenty, changed,
         " from statement 10 on: \"S10\" where \"s10\" was expected\n--- e\n+++ w\n"
         "@@ -7,7 +7,7 @@\n s7\n s8\n s9\n-s10\n+S10\n s11\n s12\n s13\n"},
        {"changes far apart are hunks of their own", twenty, twoPlaces,
         " from statement 2 on: \"S2\" where \"s2\" was expected\n--- e\n+++ w\n"
         "@@ -1,5 +1,5 @@\n s1\n-s2\n+S2\n s3\n s4\n s5\n"
         "@@ -12,7 +12,7 @@\n s12\n s13\n s14\n-s15\n+S15\n s16\n s17\n s18\n"},
    };
    for (const DiffCase& c : cases) {
        const std::string said =
            answerFileDifference("e", c.expected, "w", c.written, OutputCharset::Bytes);
        // "line ends only" is the one difference without a diff: with the ends taken off, both
        // files have the same lines.
        EXPECT_EQ(said, c.said.empty() ? "" : "zemlor: w: the answer file differs from e" + c.said)
            << c.name;
    }
}

// Byte 0x82 is an e with an acute accent in the DOS code page 437. With Utf8 it must come out as
// the two bytes c3 a9, both in the quoted statement and in the diff.
TEST(AnswerFileDifference, ShowsScriptTextAsTheCharsetAsks) {
    EXPECT_EQ(answerFileDifference("e", "caf\x82\r\n", "w", "cafe\r\n", OutputCharset::Utf8),
              "zemlor: w: the answer file differs from e from statement 1 on: \"cafe\" where "
              "\"caf\xc3\xa9\" was expected\n--- e\n+++ w\n@@ -1,1 +1,1 @@\n-caf\xc3\xa9\n+cafe\n");
}

// The first line names the statements, at most 80 characters of each; the
// diff shows a line whole as far as a run could ever write one (a
// statement's 235 bytes of text and a 255-character answer), so that an
// expected file of /dev/zero, one line of megabytes, says a few lines.
TEST(AnswerFileDifference, QuotesAtMostEightyCharactersAndCutsLinesNoRunWrites) {
    const std::string eighty(80, 'e');
    // 235 bytes of statement text plus a 255-character answer make 490, the longest line the diff
    // shows whole.
    const std::string longest(490, 'L');
    struct Case {
        const char* name;
        std::string expected;
        std::string written;
        OutputCharset charset;
        std::string said;  // after "zemlor: w: the answer file differs from e"
    };
    // The two limits work apart from each other: with 80 letters and "xy" the quote stops after 80
    // and adds an ellipsis, while the diff still shows all 82. Only past 490 characters is the
    // diff's line cut too, as with "MORE", which also has no line end and still counts as a
    // statement.
    const Case cases[] = {
        {"80 characters are quoted whole", eighty + "\r\n", "w\r\n", OutputCharset::Bytes,
         " from statement 1 on: \"w\" where \"" + eighty + "\" was expected\n--- e\n+++ w\n" +
             "@@ -1,1 +1,1 @@\n-" + eighty + "\n+w\n"},
        {"81 are cut with an ellipsis", "w\r\n", eighty + "xy\r\n", OutputCharset::Utf8,
         " from statement 1 on: \"" + eighty + "\u2026\" where \"w\" was expected\n--- e\n" +
             "+++ w\n@@ -1,1 +1,1 @@\n-w\n+" + eighty + "xy\n"},
        {"a charset without one has three dots", eighty + "\x82\r\n", "", OutputCharset::Bytes,
         " from statement 1 on: the run wrote no more where \"" + eighty +
             "...\" was expected\n--- e\n+++ w\n@@ -1,1 +0,0 @@\n-" + eighty + "\x82\n"},
        {"the longest line a run writes is shown whole", longest + "\r\n", "", OutputCharset::Bytes,
         " from statement 1 on: the run wrote no more where \"" + longest.substr(0, 80) +
             "...\" was expected\n--- e\n+++ w\n@@ -1,1 +0,0 @@\n-" + longest + "\n"},
        {"a longer one is cut there", longest + "MORE", "", OutputCharset::Utf8,
         " from statement 1 on: the run wrote no more where \"" + longest.substr(0, 80) +
             "\u2026\" was expected\n--- e\n+++ w\n@@ -1,1 +0,0 @@\n-" + longest + "\u2026\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(answerFileDifference("e", c.expected, "w", c.written, c.charset),
                  "zemlor: w: the answer file differs from e" + c.said)
            << c.name;
    }
    // No line end occurs in it, so it is one statement of 4096000 characters. The message may hold
    // 80 of them in the quote and 490 in the diff, 570 together; even at three bytes each that is
    // 1710, which leaves room below 2000 for the fixed text.
    const std::string zeros(4096000, '\0');
    EXPECT_LT(answerFileDifference("e", zeros, "w", "", OutputCharset::Utf8).size(), 2000U);
}

}  // namespace

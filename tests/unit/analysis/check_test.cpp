// The findings of a script: small scripts against their exact findings, each
// at its line and columns with its severity, and the places the reader gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/check_script.h"
#include "script/letter_case.h"
#include "script/line_store.h"
#include "script/script_loader.h"
#include "support/case_name.h"
#include "unit/analysis/finding_lines.h"

namespace {

using namespace std::string_literals;

using analysis_tests::expectedLines;
using analysis_tests::findingLine;
using analysis_tests::findingLines;

// The findings of the argument, structure and load checks.
std::string listed(const std::vector<Finding>& findings) {
    // False keeps the findings whose code isFlowCode turns down. A script in the table may
    // therefore test a variable that nothing assigns, or ask for one it never uses, without its
    // list having to name a NeverTrue, Unassigned, Unreachable or Unused finding.
    return findingLines(findings, false);
}

using CheckCase = analysis_tests::FindingCase;

// An empty fixture: the case comes through GetParam, and PrintTo of FindingCase shows its name in
// place of its bytes when a test fails.
class CheckScript : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckScript, FindsExactlyWhatIsWrongAndWhere) {
    // Both sides are whole texts with one finding a line, so a finding too many, one missing,
    // another order or a changed word fails the case. An empty list makes an empty text, which is
    // how the "clean" and "empty" cases ask for no finding at all outside the flow codes.
    EXPECT_EQ(listed(checkScriptText(GetParam().script)), expectedLines(GetParam().findings));
}

// Stays just inside the rules that the table breaks: level 32000 is the highest allowed, the flags
// a8 and D1 and the switches on and OFF differ in letter case, an If stands inside an Else, and
// one line is blank. The inner quotes of the If value and the LogEntry texts are accepted too,
// though such quotes in a Display text or an OutputAnswer label give a quote-in-text warning.
const std::string CLEAN_SCRIPT =
    "Clearscreen\n"
    "Changecolor 14 1\n"
    "Display \"Your name? \"\n"
    "Ask 30 1 2\n"
    "GetChoice YN 2\n"
    "If 2 = \"y\"\n"
    "SetFlag a8 on\n"
    "Else\n"
    "SetFlag D1 OFF\n"
    "If 1 = \"Sam \"Q\" Jones\"\n"
    "Endif\n"
    "Endif\n"
    "\n"
    "ListAnswer 1\n"
    "OutputAnswer \"Name: \" 1\n"
    "OutputAnswer 2\n"
    "SetSecurity 32000\n"
    "LogEntry \"said \"hi\"\"\n"
    "PostInfo\n"
    "UpdateBoards\n"
    "Quit\n";

// Columns count from 1 and include the last byte. A malformed finding covers the keyword, a range
// finding the value: in "Ask 255 20 256" ask-minimum takes 1-14 and the range warning only 12-14.
// Findings go by line, then by first column. Dropped bytes still count: a 2 at column 8, a NUL and
// a 1 at column 10 read as variable 21, at 8-10. That literal is split after \x00 because the
// escape would otherwise take the 1 as a hex digit, and the s suffix keeps the bytes past a NUL.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckScript,
    testing::Values(
        CheckCase{"clean", CLEAN_SCRIPT, {}}, CheckCase{"empty", "", {}},
        CheckCase{"unknown words",
                  "Clearscreen\nShout \"hi\"\n  Hello world\n",
                  {"2:1-5 error unknown-command: unknown command \"Shout\"",
                   "3:3-7 error unknown-command: unknown command \"Hello\"",
                   "3:9-13 error unknown-command: unknown command \"world\""}},
        CheckCase{"ask fields",
                  "Ask\nAsk 20\nAsk 2.5 1\nAsk 0 21\nAsk 255 20 256\nAsk 5 1 6\n",
                  {"1:1-3 error malformed: Ask without a maximum length",
                   "2:1-3 error malformed: Ask without a variable",
                   "3:1-3 error malformed: Ask without a variable",
                   "4:5-5 warning range: Ask maximum 0 is not in 1 to 255",
                   "4:7-8 warning range: variable 21 is not in 1 to 20",
                   "5:1-14 warning ask-minimum: Ask minimum 256 is more than its maximum 255",
                   "5:12-14 warning range: Ask minimum 256 is not in 1 to 255",
                   "6:1-9 warning ask-minimum: Ask minimum 6 is more than its maximum 5"}},
        CheckCase{"colours",
                  "Changecolor 15 7\nChangecolor 16 0\nChangecolor 0 8\nChangecolor 3\n",
                  {"2:13-14 warning range: Changecolor foreground 16 is not in 0 to 15",
                   "3:15-15 warning range: Changecolor background 8 is not in 0 to 7",
                   "4:1-11 error malformed: Changecolor without a foreground and a background"}},
        CheckCase{"quoted texts",
                  "Display\nDisplay \"open\nDisplay \"a\" 5\nDisplay \"say \"no\" now\"\n"
                  "LogEntry \"open\nLogEntry \"a \"b\" c\"\n",
                  {"1:1-7 error malformed: Display without a quoted text",
                   "2:1-7 error malformed: Display without a closing quote",
                   "3:1-7 error malformed: Display with more after its closing quote",
                   "4:14-14 warning quote-in-text: double quote inside the Display text: it is "
                   "shown only up to \"say \"",
                   "5:1-8 error malformed: LogEntry without a closing quote"}},
        CheckCase{"if fields",
                  "If 1 \"y\"\nEndif\nIf = \"y\"\nEndif\nIf 1 = \"y\" \nEndif\n"
                  "If 0 = \"y\"\nEndif\n",
                  {"1:1-2 error malformed: If without \"=\" after its variable",
                   "3:1-2 error malformed: If without a variable",
                   "5:1-2 error malformed: If without a quoted value",
                   "7:4-4 warning range: variable 0 is not in 1 to 20"}},
        CheckCase{"choices",
                  "GetChoice y 1\nGetChoice 123456789012345678901 1\nGetChoice yn\nGetChoice\n"
                  "GetChoice ynY 1\nGetChoice \x82\x90 1\n",
                  {"1:11-11 warning range: GetChoice has 1 choice character, not 2 to 20",
                   "2:11-31 warning range: GetChoice has 21 choice characters, not 2 to 20",
                   "2:21-21 warning choices: GetChoice choice \"1\" repeats \"1\": a key is "
                   "matched without its letter case",
                   "3:1-9 error malformed: GetChoice without a variable",
                   "4:1-9 error malformed: GetChoice without choices",
                   // Only the letters A to Z have a case: 0x82 and 0x90 are two letters.
                   "5:13-13 warning choices: GetChoice choice \"Y\" repeats \"y\": a key is "
                   "matched without its letter case"}},
        CheckCase{"answers",
                  "ListAnswer\nListAnswer 21\nOutputAnswer \"Name: 1\nOutputAnswer \"A\"B: \" 1\n"
                  "OutputAnswer \"Name: \"\nOutputAnswer 3 \"x\"\nOutputAnswer \"Age: \" 99\n",
                  {"1:1-10 error malformed: ListAnswer without a variable",
                   "2:12-13 warning range: variable 21 is not in 1 to 20",
                   "3:1-12 error malformed: OutputAnswer label not closed",
                   "4:16-16 warning quote-in-text: double quote inside the OutputAnswer label: "
                   "it ends the label after \"A\"",
                   "5:1-12 error malformed: OutputAnswer without a variable",
                   "6:1-12 error malformed: OutputAnswer label does not begin the text",
                   "7:22-23 warning range: variable 99 is not in 1 to 20"}},
        CheckCase{"flags and security",
                  "SetFlag\nSetFlag A1\nSetFlag E1 ON\nSetFlag B9 OFF\nSetFlag C ON\n"
                  "SetSecurity\nSetSecurity 32001\n",
                  {"1:1-7 error malformed: SetFlag without a flag",
                   "2:1-7 error malformed: SetFlag without a switch ON or OFF",
                   "3:9-9 warning range: SetFlag letter E is not in A to D",
                   "4:10-10 warning range: SetFlag number 9 is not in 1 to 8",
                   "5:1-7 error malformed: SetFlag flag \"C\" without a number",
                   "6:1-11 error malformed: SetSecurity without a level",
                   "7:13-17 warning range: SetSecurity level 32001 is not in 0 to 32000"}},
        CheckCase{"if structure",
                  "Else\nEndif\nIf 1 = \"a\"\nElse\nElse\nIf 2 = \"b\"\nEndif\nEndif\n"
                  "If 3 = \"c\"\n If 4 = \"d\"\nEndif\n",
                  {"1:1-4 error if-structure: Else without an open If",
                   "2:1-5 error if-structure: Endif without an open If",
                   "5:1-4 error if-structure: second Else in the If of line 3",
                   "9:1-2 error if-structure: If never closed by an Endif"}},
        CheckCase{
            "words split off a command",
            "SetSecurity -5\nChangecolor x y\nSetFlag E9 MAYBE\nAsk 5 1 Maybe\nQuit now\n"
            "If 1 = y\nEndif\n",
            {"1:13-14 error split: \"-5\" is read as a line of its own, not as part of "
             "SetSecurity: a bare word outside quotes begins a new line",
             "2:13-15 error split: \"x\" and the words after it are read as lines of their own, "
             "not as part of Changecolor: a bare word outside quotes begins a new line",
             "3:9-9 warning range: SetFlag letter E is not in A to D",
             "3:10-10 warning range: SetFlag number 9 is not in 1 to 8",
             "3:12-16 error split: \"MAYBE\" is read as a line of its own, not as part of "
             "SetFlag: a bare word outside quotes begins a new line",
             "4:9-13 error split: \"Maybe\" is read as a line of its own, not as part of Ask: a "
             "bare word outside quotes begins a new line",
             "5:6-8 error split: \"now\" is read as a line of its own, not as part of Quit: a "
             "bare word outside quotes begins a new line",
             "6:8-8 error split: \"y\" is read as a line of its own, not as part of If: a "
             "bare word outside quotes begins a new line"}},
        CheckCase{"several commands on one file line keep its number and their columns",
                  "Clearscreen\nDisplay \"Hi\" Ask 99 30 Quit\nBogus\n",
                  {"2:21-22 warning range: variable 30 is not in 1 to 20",
                   "3:1-5 error unknown-command: unknown command \"Bogus\""}},
        CheckCase{"columns count the bytes the reader drops and the tabs it keeps",
                  "\tAsk 5 2\x00"
                  "1\nAsk 5 1\r 22\n"s,
                  {"1:8-10 warning range: variable 21 is not in 1 to 20",
                   "1:9-9 error not-loaded: NUL bytes are dropped",
                   "2:1-11 warning ask-minimum: Ask minimum 22 is more than its maximum 5",
                   "2:8-8 error not-loaded: a line end of a carriage return alone is dropped, "
                   "joining the lines on both sides"}},
        CheckCase{
            "not loaded, once per kind at the first place",
            "Display \"a\"\r\nQuit\0\n\0Quit\rQuit\rQuit\n"s + std::string(300, 'x') +
                "\nClearscreen\x1a\x1a junk",
            {"2:5-5 error not-loaded: NUL bytes are dropped",
             "3:2-15 error unknown-command: unknown command \"QuitQuitQuit\"",
             "3:6-6 error not-loaded: a line end of a carriage return alone is dropped, "
             "joining the lines on both sides",
             "4:1-234 error unknown-command: unknown command \"" + std::string(234, 'x') + "\"",
             "4:235-235 error not-loaded: a text longer than 234 characters is cut to 234",
             "4:255-300 error unknown-command: unknown command \"" + std::string(46, 'x') + "\"",
             "5:12-12 error not-loaded: the bytes after the Ctrl-Z are not loaded"}},
        CheckCase{"a Ctrl-Z as the last byte leaves nothing out", "Quit\n\x1a", {}}),
    CaseName());

TEST(CheckScriptStore, LinesBeyondTheStoreAreOneFindingAtTheFirstCommandLeftOut) {
    std::string script;
    for (int i = 0; i < STORE_MAX_LINES + 5; ++i) {
        script += i == 2 ? "Clearscreen Quit\n" : "Quit\n";
    }
    // Line 3 holds two records, so the store is full after file line 999.
    EXPECT_EQ(listed(checkScriptText(script)),
              "1000:1-4 error not-loaded: the editor keeps only 1000 lines; the rest is not "
              "loaded\n");
}

// Reads one text twice, by readScriptText into one store and by loadScriptBytes, which also
// returns the places, into another, then holds the two stores against each other. If noting the
// places altered how a text is split or cut, the counts, codes or texts would differ.
TEST(ReaderPlaces, GiveTheLineAndColumnsOfEveryRecordWithoutChangingTheStore) {
    std::string script = "Display \"a\" Quit\n\n  " + std::string(300, 'y') + "\nEndif";
    LineStore plain;
    // The store is allocated before readScriptText fills it; for the store given to
    // loadScriptBytes the test makes no such call.
    EXPECT_TRUE(plain.allocate());
    ScriptFit plainFit;
    readScriptText(script, plain, plainFit);
    LineStore placed;
    ScriptLoad load = loadScriptBytes(script, placed);

    // A place is written as line:column/textColumn-endColumn. Display "a" gives 1:1/9-11: the
    // keyword begins at 1, the opening quote is at 9 and the closing one at 11. Quit gives
    // 1:13/17-16, its end one before its text column because it has no text.
    std::vector<std::string> places;
    for (const RecordPlace& p : load.places.records) {
        places.push_back(std::to_string(p.line) + ":" + std::to_string(p.column) + "/" +
                         std::to_string(p.textColumn) + "-" + std::to_string(p.endColumn));
    }
    // A keyword alone has its text just past it; a text cut to fit ends where
    // the cut is, and the second piece of a long line goes on counting where
    // the first piece stopped.
    EXPECT_EQ(places, (std::vector<std::string>{"1:1/9-11", "1:13/17-16", "2:1/1-1", "3:3/3-236",
                                                "3:255/255-302", "4:1/6-5"}));
    // An ASSERT, since the loop indexes both stores by the count of one: with unequal counts it
    // must not go on to compare records that only one of them has.
    ASSERT_EQ(plain.count, placed.count);
    for (int i = 0; i < plain.count; ++i) {
        EXPECT_EQ(plain.lines[i].code, placed.lines[i].code);
        EXPECT_EQ(lineText(plain.lines[i]), lineText(placed.lines[i]));
    }
    EXPECT_EQ(load.places.firstCut.line, 3);
    EXPECT_FALSE(load.places.firstNul);
}

// The scripts we ship check clean, notes included.
TEST(CheckExamples, AreCleanAtEverySeverity) {
    // The folder comes from the source directory the build passes in, so the working directory of
    // the test does not matter. A missing folder makes the iterator throw, which fails the test.
    const std::filesystem::path folder = std::filesystem::path(ZEMLOR_SOURCE_DIR) / "examples";
    int scripts = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The length test has to come first: for a shorter name size() - 4 wraps round to a huge
        // number, and substr throws out_of_range. The ending counts in either letter case.
        if (name.size() < 4 || !equalIgnoringCase(name.substr(name.size() - 4), ".q-a")) {
            continue;
        }
        ++scripts;
        // Binary mode hands over the bytes as they are on disk. Text mode on Windows would turn CR
        // LF into LF and stop at a Ctrl-Z, so the check would see another script than the one in
        // the file.
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string all;
        // Uses findingLine directly and not listed, so that the flow codes count here as well.
        for (const Finding& f : checkScriptText(bytes)) {
            all += findingLine(f) + "\n";
        }
        EXPECT_EQ(all, "") << entry.path();
    }
    // Without this a renamed ending or an emptied folder would pass, as the loop would check
    // nothing.
    EXPECT_GE(scripts, 3);
}

}  // namespace

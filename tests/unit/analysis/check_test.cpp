// `zemlor check`: small scripts against their exact findings, the places
// the reader reports, the two output formats and the exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/check_script.h"
#include "cli/check_command.h"
#include "cli/check_report.h"
#include "cli/command_line.h"
#include "script/line_store.h"
#include "script/script_reader.h"
#include "support/temp_dir.h"

namespace {

using namespace std::string_literals;

struct CheckCase {
    const char* name;
    std::string script;
    std::vector<Finding> findings;
};

void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << c.name;
}

// Findings one a line, so that a failure shows which differ.
std::string listed(const std::vector<Finding>& findings) {
    std::string text;
    for (const Finding& f : findings) {
        text += std::to_string(f.line) + ": " + f.message + " [" + f.code + "]\n";
    }
    return text;
}

class CheckScript : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckScript, FindsExactlyWhatIsWrong) {
    EXPECT_EQ(listed(checkScriptText(GetParam().script)), listed(GetParam().findings));
}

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

INSTANTIATE_TEST_SUITE_P(
    Table, CheckScript,
    testing::Values(
        CheckCase{"clean", CLEAN_SCRIPT, {}}, CheckCase{"empty", "", {}},
        CheckCase{"unknown words",
                  "Clearscreen\nShout \"hi\"\nAsk 5 1 Maybe\n",
                  {{2, "unknown-command", "unknown command \"Shout\""},
                   {3, "unknown-command", "unknown command \"Maybe\""}}},
        CheckCase{"ask fields",
                  "Ask\nAsk 20\nAsk 2.5 1\nAsk 0 21\nAsk 255 20 256\nAsk 5 1 6\n",
                  {{1, "malformed", "Ask without a maximum length"},
                   {2, "malformed", "Ask without a variable"},
                   {3, "malformed", "Ask without a variable"},
                   {4, "range", "Ask maximum 0 is not in 1 to 255"},
                   {4, "range", "variable 21 is not in 1 to 20"},
                   {5, "range", "Ask minimum 256 is not in 1 to 255"},
                   {5, "ask-minimum", "Ask minimum 256 is more than its maximum 255"},
                   {6, "ask-minimum", "Ask minimum 6 is more than its maximum 5"}}},
        CheckCase{"colours",
                  "Changecolor 15 7\nChangecolor 16 0\nChangecolor 0 8\nChangecolor 3\n",
                  {{2, "range", "Changecolor foreground 16 is not in 0 to 15"},
                   {3, "range", "Changecolor background 8 is not in 0 to 7"},
                   {4, "malformed", "Changecolor without a foreground and a background"}}},
        CheckCase{"quoted texts",
                  "Display\nDisplay \"open\nDisplay \"a\" 5\nDisplay \"say \"no\" now\"\n"
                  "LogEntry \"open\nLogEntry \"a \"b\" c\"\n",
                  {{1, "malformed", "Display without a quoted text"},
                   {2, "malformed", "Display without a closing quote"},
                   {3, "malformed", "Display with more after its closing quote"},
                   {4, "quote-in-text",
                    "double quote inside the Display text: it is shown only up to \"say \""},
                   {5, "malformed", "LogEntry without a closing quote"}}},
        CheckCase{"if fields",
                  "If 1 \"y\"\nEndif\nIf 1 = y\nEndif\nIf = \"y\"\nEndif\nIf 1 = \"y\" \nEndif\n"
                  "If 0 = \"y\"\nEndif\n",
                  {{1, "malformed", "If without \"=\" after its variable"},
                   {3, "malformed", "If without a quoted value"},
                   {3, "unknown-command", "unknown command \"y\""},
                   {5, "malformed", "If without a variable"},
                   {7, "malformed", "If without a quoted value"},
                   {9, "range", "variable 0 is not in 1 to 20"}}},
        CheckCase{"choices",
                  "GetChoice y 1\nGetChoice 123456789012345678901 1\nGetChoice yn\nGetChoice\n",
                  {{1, "range", "GetChoice has 1 choice character, not 2 to 20"},
                   {2, "range", "GetChoice has 21 choice characters, not 2 to 20"},
                   {3, "malformed", "GetChoice without a variable"},
                   {4, "malformed", "GetChoice without choices"}}},
        CheckCase{"answers",
                  "ListAnswer\nListAnswer 21\nOutputAnswer \"Name: 1\nOutputAnswer \"A\"B: \" 1\n"
                  "OutputAnswer \"Name: \"\nOutputAnswer 3 \"x\"\n",
                  {{1, "malformed", "ListAnswer without a variable"},
                   {2, "range", "variable 21 is not in 1 to 20"},
                   {3, "malformed", "OutputAnswer label not closed"},
                   {4, "quote-in-text",
                    "double quote inside the OutputAnswer label: it ends the label after \"A\""},
                   {5, "malformed", "OutputAnswer without a variable"},
                   {6, "malformed", "OutputAnswer label does not begin the text"}}},
        CheckCase{"flags and security",
                  "SetFlag\nSetFlag A1\nSetFlag E1 ON\nSetFlag B9 OFF\nSetFlag C ON\n"
                  "SetSecurity\nSetSecurity 32001\n",
                  {{1, "malformed", "SetFlag without a flag"},
                   {2, "malformed", "SetFlag without a switch ON or OFF"},
                   {3, "range", "SetFlag letter E is not in A to D"},
                   {4, "range", "SetFlag number 9 is not in 1 to 8"},
                   {5, "malformed", "SetFlag flag \"C\" without a number"},
                   {6, "malformed", "SetSecurity without a level"},
                   {7, "range", "SetSecurity level 32001 is not in 0 to 32000"}}},
        CheckCase{"if structure",
                  "Else\nEndif\nIf 1 = \"a\"\nElse\nElse\nIf 2 = \"b\"\nEndif\nEndif\n"
                  "If 3 = \"c\"\nIf 4 = \"d\"\nEndif\n",
                  {{1, "if-structure", "Else without an open If"},
                   {2, "if-structure", "Endif without an open If"},
                   {5, "if-structure", "second Else in the If of line 3"},
                   {9, "if-structure", "If never closed by an Endif"}}},
        CheckCase{"several commands on one file line keep its number",
                  "Clearscreen\nDisplay \"Hi\" Ask 99 30 Quit\nBogus\n",
                  {{2, "range", "variable 30 is not in 1 to 20"},
                   {3, "unknown-command", "unknown command \"Bogus\""}}},
        CheckCase{"not loaded, once per kind at the first place",
                  "Display \"a\"\r\nQuit\0\n\0Quit\rQuit\rQuit\n"s + std::string(300, 'x') +
                      "\nClearscreen\x1a\x1a junk",
                  {{2, "not-loaded", "NUL bytes are dropped"},
                   {3, "unknown-command", "unknown command \"QuitQuitQuit\""},
                   {3, "not-loaded",
                    "a line end of a carriage return alone is dropped, joining the lines on "
                    "both sides"},
                   {4, "unknown-command", "unknown command \"" + std::string(234, 'x') + "\""},
                   {4, "unknown-command", "unknown command \"" + std::string(46, 'x') + "\""},
                   {4, "not-loaded", "a text longer than 234 characters is cut to 234"},
                   {5, "not-loaded", "the bytes after the Ctrl-Z are not loaded"}}},
        CheckCase{"a Ctrl-Z as the last byte leaves nothing out", "Quit\n\x1a", {}}),
    [](const auto& test) {
        std::string name = test.param.name;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(CheckScriptStore, LinesBeyondTheStoreAreOneFindingAtTheFirstLineLeftOut) {
    std::string script;
    for (int i = 0; i < STORE_MAX_LINES + 5; ++i) {
        script += i == 2 ? "Clearscreen Quit\n" : "Quit\n";
    }
    // Line 3 holds two records, so the store is full after file line 999.
    std::vector<Finding> expected{
        {1000, "not-loaded", "the editor keeps only 1000 lines; the rest is not loaded"}};
    EXPECT_EQ(listed(checkScriptText(script)), listed(expected));
}

TEST(ReaderPlaces, GiveTheFileLineOfEveryRecordWithoutChangingTheStore) {
    std::string script = "Display \"a\" Quit\n\n" + std::string(300, 'y') + "\nEndif";
    LineStore plain;
    plain.create();
    ScriptFit plainFit;
    readScriptText(script, plain, plainFit);
    LineStore placed;
    placed.create();
    ScriptFit placedFit;
    ScriptPlaces places;
    readScriptText(script, placed, placedFit, &places);

    EXPECT_EQ(places.recordLines, (std::vector<int>{1, 1, 2, 3, 3, 4}));
    ASSERT_EQ(plain.count, placed.count);
    for (int i = 0; i < plain.count; ++i) {
        EXPECT_EQ(plain.lines[i].code, placed.lines[i].code);
        EXPECT_EQ(lineText(plain.lines[i]), lineText(placed.lines[i]));
    }
    EXPECT_EQ(places.firstCutLine, 3);
    EXPECT_EQ(places.firstNulLine, 0);
}

TEST(CheckJson, EscapesQuotesControlsAndBytesThatAreNotUtf8) {
    EXPECT_EQ(jsonString("a\"b\\c"), R"("a\"b\\c")");
    EXPECT_EQ(jsonString("tab\tline\nbell\x07\x7f"), R"("tab\tline\nbell\u0007\u007f")");
    EXPECT_EQ(jsonString("caf\xc3\xa9 \xe2\x82\xac"), "\"caf\xc3\xa9 \xe2\x82\xac\"");
    // Code page 437 bytes, a lone continuation byte, an overlong form and a
    // cut sequence are no UTF-8.
    EXPECT_EQ(jsonString("\x82\xb0"), R"("\u0082\u00b0")");
    EXPECT_EQ(jsonString("\xc0\xaf"), R"("\u00c0\u00af")");
    EXPECT_EQ(jsonString("\xe2\x82"), R"("\u00e2\u0082")");
    EXPECT_EQ(jsonString("\xed\xa0\x80"), R"("\u00ed\u00a0\u0080")");
}

TEST(CheckJson, IsOneArrayOfObjects) {
    EXPECT_EQ(jsonFindings({}), "[]\n");
    std::vector<FileFinding> findings{{"a \"b\".q-a", {3, "range", "x"}},
                                      {"c.q-a", {1, "malformed", "say \"y\""}}};
    EXPECT_EQ(jsonFindings(findings),
              "[\n"
              "  {\"file\": \"a \\\"b\\\".q-a\", \"line\": 3, \"code\": \"range\", "
              "\"message\": \"x\"},\n"
              "  {\"file\": \"c.q-a\", \"line\": 1, \"code\": \"malformed\", "
              "\"message\": \"say \\\"y\\\"\"}\n"
              "]\n");
}

class CheckFiles : public testing::Test {
  protected:
    std::string file(const std::string& name, const std::string& bytes) {
        writeFile(directory.path() / name, bytes);
        return (directory.path() / name).string();
    }
    CheckRun check(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "check");
        CommandLine command = parseCommandLine(arguments);
        EXPECT_EQ(command.action, CommandLine::Action::Check);
        return runCheck(command);
    }
    TempDirectory directory;
};

TEST_F(CheckFiles, CleanFilesExitZeroWithOnlyTheSummary) {
    CheckRun run = check({file("a.q-a", CLEAN_SCRIPT), file("b.q-a", "")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, "zemlor check: 0 findings in 0 of 2 files\n");
}

TEST_F(CheckFiles, FindingsAreSortedByFileThenLineAndExitOne) {
    std::string b = file("b.q-a", "Endif\nAsk 5 30\n");
    std::string a = file("a.q-a", "Quit\nAsk 1\n");
    CheckRun run = check({b, file("c.q-a", "Quit\n"), a});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, a + ":2: warning: Ask without a variable [malformed]\n" + b +
                              ":1: warning: Endif without an open If [if-structure]\n" + b +
                              ":2: warning: variable 30 is not in 1 to 20 [range]\n");
    EXPECT_EQ(run.errors, "zemlor check: 3 findings in 2 of 3 files\n");
}

TEST_F(CheckFiles, AFileThatCannotBeReadIsExitTwoAndTheOthersAreStillChecked) {
    std::string missing = (directory.path() / "none.q-a").string();
    std::string folder = directory.path().string();
    std::string bad = file("bad.q-a", "Ask 1\n");
    CheckRun run = check({"--format=json", missing, bad, folder});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "[\n  {\"file\": " + jsonString(bad) +
                              ", \"line\": 1, \"code\": \"malformed\", \"message\": \"Ask "
                              "without a variable\"}\n]\n");
    EXPECT_EQ(run.errors, "zemlor: " + missing + ": No such file or directory\nzemlor: " + folder +
                              ": Is a directory\n" +
                              "zemlor check: 1 finding in 1 of 3 files, 2 files not read\n");
}

struct ParseCase {
    std::vector<std::string> arguments;
    CommandLine::Action action;
    std::string problem;
};

TEST(CommandLineParse, KnowsEachFormAndSaysWhatIsWrong) {
    using A = CommandLine::Action;
    std::vector<ParseCase> cases{
        {{}, A::Editor, ""},
        {{"--help"}, A::Help, ""},
        {{"-h"}, A::Help, ""},
        {{"--version"}, A::Version, ""},
        {{"-V"}, A::Version, ""},
        {{"--help", "x"}, A::UsageError, "too many arguments after '--help'"},
        {{"-V", "-h"}, A::UsageError, "too many arguments after '-V'"},
        {{"--frobnicate"}, A::UsageError, "unknown option '--frobnicate'"},
        {{"quiz.q-a"}, A::OpenFile, ""},
        {{"a.q-a", "b.q-a"},
         A::UsageError,
         "too many arguments: one FILE to edit, or check FILE..."},
        {{"check"}, A::UsageError, "check needs at least one FILE"},
        {{"check", "--format=json"}, A::UsageError, "check needs at least one FILE"},
        {{"check", "--format=xml", "a"},
         A::UsageError,
         "'--format=xml': the format is --format=text or --format=json"},
        {{"check", "-q", "a"}, A::UsageError, "unknown option '-q' for check"},
        {{"check", "a", "--", "-b"}, A::Check, ""},
    };
    for (const ParseCase& c : cases) {
        CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action) << testing::PrintToString(c.arguments);
        EXPECT_EQ(line.problem, c.problem) << testing::PrintToString(c.arguments);
    }
    CommandLine check = parseCommandLine({"check", "--format=json", "a", "--", "-b", "-"});
    EXPECT_EQ(check.format, CheckFormat::Json);
    EXPECT_EQ(check.files, (std::vector<std::string>{"a", "-b", "-"}));
}

TEST(CommandLineTexts, EndWithALineEnd) {
    EXPECT_EQ(versionText(), "zemlor 2.4\n");
    EXPECT_EQ(usageErrorText("unknown option '-x'"),
              "zemlor: unknown option '-x'\nTry 'zemlor --help'.\n");
    EXPECT_TRUE(usageText().starts_with("Usage: zemlor"));
    EXPECT_TRUE(usageText().ends_with("\n"));
}

}  // namespace

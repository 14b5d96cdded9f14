// The flow of a run through a script: small scripts against their exact
// never-true, unassigned, unreachable and unused findings, each at its line
// and columns with its severity and message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/check_script.h"
#include "support/case_name.h"
#include "unit/analysis/finding_lines.h"

namespace {

using namespace std::string_literals;

using FlowCase = analysis_tests::FindingCase;

// Runs small scripts through the checker and compares the findings that come back with a list
// written out by hand. The text of each case goes through checkScriptText, and both the result and
// the expected list are turned into lines of text before they meet, so position, severity, code
// and wording are all held at once. The scripts share no state: each one stands in its own
// FlowCase and gets its own test. Together they cover what a variable can hold where branches
// join, which paths assign or read it, and which lines a run can never reach.
class FlowScript : public testing::TestWithParam<FlowCase> {};

// The comparison works in both directions: a finding too many fails a case just as a missing one
// does, so an empty list states that the flow has nothing to say. Positions read line:first-last,
// with columns counted from 1 and the last one included. In If 2 = "d" the variable stands in
// column 4 and the quoted value in 8 to 10, quotes counted, so unassigned points at 4-4 and
// never-true at 8-10. Rewording a message or moving a word in a script therefore means changing
// the expected line as well.
TEST_P(FlowScript, FindsExactlyWhatTheRunDoes) {
    // The lists name only findings of the flow, even where a script has a second Else, an If never
    // closed or a variable number that a run does not keep; those faults belong to other checks
    // and their tests. The script is streamed into the failure text because its line breaks make
    // it easy to count to the line a finding names, which the case name alone would not allow.
    EXPECT_EQ(analysis_tests::findingLines(checkScriptText(GetParam().script), true),
              analysis_tests::expectedLines(GetParam().findings))
        << GetParam().script;
}

// Where branches join, what a variable may hold is the union of both: GetChoice abc in one and
// GetChoice YN in the other give "abcNY", so "n" can match, as letter case does not count, while
// "d" cannot. Ask 10 3 2 and Ask 8 3 4 join to 2 up to 10 characters, so "a" and an eleven-letter
// value are never true and "ab" passes. A path that assigns nothing adds the empty answer, so If 3
// = "" is then only unassigned. Neighbouring literals fuse, so a comma lost between two findings
// makes them one.
INSTANTIATE_TEST_SUITE_P(
    Flow, FlowScript,
    testing::Values(
        FlowCase{"a typical questionnaire",
                 "Clearscreen\n"
                 "Display \"Your name? \"\n"
                 "Ask 30 1 2\n"
                 "Display \"|Run a board (Y/N)? \"\n"
                 "GetChoice YN 2\n"
                 "\n"
                 "If 2 = \"y\"\n"
                 "Display \"|Its name? \"\n"
                 "Ask 40 3\n"
                 "If 3 = \"\"\n"
                 "Display \"|No name, then.\"\n"
                 "Else\n"
                 "OutputAnswer \"Board: \" 3\n"
                 "Endif\n"
                 "Else\n"
                 "SetFlag D1 OFF\n"
                 "Endif\n"
                 "If 1 = \"SYSOP\"\n"
                 "Quit\n"
                 "Endif\n"
                 "OutputAnswer \"Name: \" 1\n"
                 "PostInfo\n"
                 "Quit\n",
                 {}},
        FlowCase{"an If on an Ask answer that fits",
                 // A minimum beyond the maximum is held to it; without a
                 // minimum the answer may be empty.
                 "Ask 3 1\nIf 1 = \"abc\"\nEndif\nAsk 3 2 5\nIf 2 = \"ABC\"\nEndif\n"
                 "Ask 10 3\nIf 3 = \"\"\nEndif\n",
                 {}},
        FlowCase{"never true on GetChoice answers from either branch",
                 "GetChoice yn 1\n"
                 "If 1 = \"y\"\n"
                 "GetChoice abc 2\n"
                 "Else\n"
                 "GetChoice YN 2\n"
                 "Endif\n"
                 "If 2 = \"n\"\n"
                 "Endif\n"
                 "If 2 = \"d\"\n"
                 "Endif\n"
                 "If 2 = \"ab\"\n"
                 "Endif\n"
                 "If 2 = \"\"\n"
                 "Endif\n",
                 {"9:8-10 warning never-true: If 2 = \"d\" is never true: variable 2 holds one "
                  "of the choices \"abcNY\" here",
                  "11:8-11 warning never-true: If 2 = \"ab\" is never true: variable 2 holds one "
                  "of the choices \"abcNY\" here",
                  "13:8-9 warning never-true: If 2 = \"\" is never true: variable 2 holds one of "
                  "the choices \"abcNY\" here"}},
        FlowCase{"never true on Ask answers, inside nested Ifs",
                 "GetChoice yn 1\n"
                 "Ask 3 2\n"
                 "If 1 = \"y\"\n"
                 "If 2 = \"maybe\"\n"
                 "Endif\n"
                 "Ask 10 3 2\n"
                 "Else\n"
                 "Ask 8 3 4\n"
                 "Endif\n"
                 "If 3 = \"a\"\n"
                 "Endif\n"
                 "If 3 = \"abcdefghijk\"\n"
                 "Endif\n"
                 "If 3 = \"ab\"\n"
                 "Endif\n"
                 "Ask 5 4 1\n"
                 "If 4 = \"\"\n"
                 "Endif\n",
                 {"4:8-14 warning never-true: If 2 = \"maybe\" is never true: variable 2 holds "
                  "at most 3 characters here",
                  "10:8-10 warning never-true: If 3 = \"a\" is never true: variable 3 holds at "
                  "least 2 characters here",
                  "12:8-20 warning never-true: If 3 = \"abcdefghijk\" is never true: variable 3 "
                  "holds at most 10 characters here",
                  "17:8-9 warning never-true: If 4 = \"\" is never true: variable 4 holds at "
                  "least 1 character here"}},
        FlowCase{"never true on a mix, and the empty answer of a path that assigns nothing",
                 "GetChoice yn 1\n"
                 "If 1 = \"y\"\n"
                 "GetChoice yn 2\n"
                 "Else\n"
                 "Ask 3 2\n"
                 "GetChoice ab 3\n"
                 "Endif\n"
                 "If 2 = \"four\"\n"
                 "Endif\n"
                 "If 3 = \"\"\n"
                 "Endif\n"
                 "If 3 = \"c\"\n"
                 "Endif\n",
                 {"8:8-13 warning never-true: If 2 = \"four\" is never true: variable 2 holds "
                  "one of the choices \"yn\" or at most 3 characters here",
                  "10:4-4 warning unassigned: variable 3 may be unassigned here: no Ask or "
                  "GetChoice assigns it on some path to this If",
                  "12:4-4 warning unassigned: variable 3 may be unassigned here: no Ask or "
                  "GetChoice assigns it on some path to this If",
                  "12:8-10 warning never-true: If 3 = \"c\" is never true: variable 3 holds one "
                  "of the choices \"ab\" here"}},
        FlowCase{"unassigned on no path and on some paths",
                 "GetChoice yn 1\n"
                 "If 1 = \"y\"\n"
                 "Ask 20 2\n"
                 "Else\n"
                 "If 1 = \"n\"\n"
                 "OutputAnswer \"Why: \" 2\n"
                 "Endif\n"
                 "Endif\n"
                 "OutputAnswer \"Name: \" 2\n"
                 "ListAnswer 3\n"
                 "If 3 = \"x\"\n"
                 "Endif\n"
                 "Ask 9 3\n"
                 "If 1 = \"y\"\n"
                 "Ask 9 6\n"
                 "Endif\n"
                 "ListAnswer 6\n",
                 {"6:22-22 warning unassigned: variable 2 is never assigned before this "
                  "OutputAnswer",
                  "9:23-23 warning unassigned: variable 2 may be unassigned here: no Ask or "
                  "GetChoice assigns it on some path to this OutputAnswer",
                  "10:12-12 warning unassigned: variable 3 is never assigned before this "
                  "ListAnswer",
                  "11:4-4 warning unassigned: variable 3 is never assigned before this If",
                  "13:7-7 note unused: the answer in variable 3 is never read after this Ask",
                  "17:12-12 warning unassigned: variable 6 may be unassigned here: no Ask or "
                  "GetChoice assigns it on some path to this ListAnswer"}},
        FlowCase{"a GetChoice some callers cannot answer, and one nobody can",
                 "GetChoice \x82\x90 1\nIf 1 = \"\"\nEndif\nGetChoice \x01\x02 2\nListAnswer 2\n",
                 {"2:4-4 warning unassigned: variable 1 may be unassigned here: no Ask or "
                  "GetChoice assigns it on some path to this If",
                  "5:12-12 warning unassigned: variable 2 is never assigned before this "
                  "ListAnswer"}},
        FlowCase{"variables a run does not keep are left to the other checks",
                 "Ask 5 22\nListAnswer 22\nIf 0 = \"x\"\nOutputAnswer\nEndif\nListAnswer 21\n",
                 {"6:12-13 warning unassigned: variable 21 is never assigned before this "
                  "ListAnswer"}},
        FlowCase{"unreachable after a Quit in a branch, once per stretch",
                 "GetChoice yn 1\n"
                 "If 1 = \"y\"\n"
                 "Quit\n"
                 "Display \"bye\"\n"
                 "\n"
                 "If 1 = \"n\"\n"
                 "Quit\n"
                 "Endif\n"
                 "ListAnswer 5\n"
                 "Else\n"
                 "Display \"stay\"\n"
                 "Endif\n"
                 "Quit\n"
                 "\n"
                 "Display \"end\"\n",
                 {"4:1-13 warning unreachable: never runs: the Quit of line 3 ends the run "
                  "before it",
                  "15:1-13 warning unreachable: never runs: the Quit of line 13 ends the run "
                  "before it"}},
        FlowCase{"unreachable after an If whose every branch quits",
                 "GetChoice yn 1\n"
                 "If 1 = \"y\"\n"
                 "Display \"a\"\n"
                 "Quit\n"
                 "Else\n"
                 "If 1 = \"n\"\n"
                 "Quit\n"
                 "Else\n"
                 "Quit\n"
                 "Endif\n"
                 "Endif\n"
                 "\n"
                 "OutputAnswer 1\n"
                 "Quit\n",
                 {"13:1-14 warning unreachable: never runs: every branch of the If of line 2 "
                  "ends the run before it"}},
        FlowCase{"structure errors run as the interpreter runs them",
                 "GetChoice yn 1\n"
                 "If 1 = \"y\"\n"
                 "Else\n"
                 "Display \"no\"\n"
                 "Else\n"
                 "Ask 5 2\n"
                 "Endif\n"
                 "Endif\n"
                 "Else\n"
                 "ListAnswer 1\n"
                 "Endif\n"
                 "Ask 5 3\n"
                 "If 1 = \"y\"\n"
                 "Else\n"
                 "Ask 5 4\n"
                 "ListAnswer 3\n",
                 {"6:1-7 warning unreachable: never runs: the run passes over what follows the "
                  "second Else of line 5 up to its Endif",
                  "10:1-12 warning unreachable: never runs: the run passes over what follows "
                  "the Else of line 9, which has no If, up to the next Endif",
                  "15:7-7 note unused: the answer in variable 4 is never read after this Ask"}},
        FlowCase{"Ifs never closed: a failed test without an Else ends the run",
                 "Ask 5 4\n"
                 "GetChoice yn 1\n"
                 "If 1 = \"y\"\n"
                 "Ask 5 4\n"
                 "If 1 = \"n\"\n"
                 "Else\n"
                 "ListAnswer 4\n",
                 {"1:7-7 note unused: the answer in variable 4 is never read after this Ask"}},
        FlowCase{"unused inside nested Ifs with Else",
                 "Ask 20 1\n"
                 "GetChoice yn 2\n"
                 "If 2 = \"y\"\n"
                 "Ask 20 1\n"
                 "GetChoice abc 4\n"
                 "Else\n"
                 "If 2 = \"n\"\n"
                 "Ask 10 1\n"
                 "Ask 9 5\n"
                 "Else\n"
                 "Ask 5 1\n"
                 "Ask 9 5\n"
                 "Endif\n"
                 "Endif\n"
                 "ListAnswer 1\n"
                 "If 2 = \"y\"\n"
                 "ListAnswer 5\n"
                 "Endif\n",
                 {"1:8-8 note unused: the answer in variable 1 is never read after this Ask",
                  "5:15-15 note unused: the answer in variable 4 is never read after this "
                  "GetChoice",
                  // The first branch leaves variable 5 alone.
                  "17:12-12 warning unassigned: variable 5 may be unassigned here: no Ask or "
                  "GetChoice assigns it on some path to this ListAnswer"}},
        FlowCase{"nothing is said of lines that never run",
                 "Quit\nAsk 5 1\nListAnswer 2\nIf 3 = \"x\"\nEndif\n",
                 {"2:1-7 warning unreachable: never runs: the Quit of line 1 ends the run "
                  "before it"}},
        FlowCase{"blank and unknown lines after a Quit need no finding", "Quit\n\nHello\n", {}}),
    CaseName());

}  // namespace

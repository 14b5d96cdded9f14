// If, Else and Endif: which lines run, which are passed over, and the If depth
// a run leaves behind for the closing report.
#include <gtest/gtest.h>

#include "sim_fixture.h"

namespace {

using namespace sim_tests;

// Runs short scripts on the scripted terminal and compares the rows left on the screen and the
// final If depth with a table of cases. The parameterized test puts a GetChoice answered with the
// key a before each case, so conditions on variable 1 have a known outcome. Single letters shown
// in each branch then tell which way the run went. The last test does without that answer and
// looks at an unassigned variable alone.
const std::string MISSING_ENDIF =
    "[ ERROR -- Missing Endif statement -- check that each If has a matching Endif ]";

const std::pair<CommandCode, std::string> ENDIF{CMD_ENDIF, " "};
const std::pair<CommandCode, std::string> ELSE{CMD_ELSE, " "};
const std::pair<CommandCode, std::string> QUIT{CMD_QUIT, " "};
// No | ends the text, so texts shown one after another share a row: T and then # read as T#.
std::pair<CommandCode, std::string> show(const std::string& text) {
    return {CMD_DISPLAY, "\"" + text + "\""};
}
// Variable 1 holds "a" once the key a is typed for this line.
const std::pair<CommandCode, std::string> ANSWER_A{CMD_GETCHOICE, "ab 1"};

struct IfCase {
    const char* name;
    ScriptLines script;
    // Blank rows are left out of the list, so a step from 0 to 2 also demands that row 1 is empty.
    std::vector<std::string> rows;  // the answer "a" stands on row 0
    // Ifs begun less Endifs reached: 1 when Quit leaves a true branch, -1 for an Endif without an
    // If. A run stopped by the missing Endif message ends with 0, even though an If was open.
    int ifDepth;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of IfCase;
// without it a failure prints the case as raw bytes.
void PrintTo(const IfCase& tested, std::ostream* out) {
    *out << tested.name;
}

class SimIfStructureTest : public SimTest, public ::testing::WithParamInterface<IfCase> {};

TEST_P(SimIfStructureTest, RunsTheRightLines) {
    ScriptLines script{ANSWER_A};
    script.insert(script.end(), GetParam().script.begin(), GetParam().script.end());
    SimulationState state = execute(script, "a");
    EXPECT_EQ(shownRows(screenNow()), GetParam().rows);
    EXPECT_EQ(state.ifDepth, GetParam().ifDepth);
}

INSTANTIATE_TEST_SUITE_P(
    Branches, SimIfStructureTest,
    ::testing::Values(
        IfCase{"TrueIfRunsItsLinesIgnoringCase",
               {{CMD_IF, "1 = \"A\""}, show("T"), ENDIF, show("#")},
               {"0: a", "1: T#"},
               0},
        IfCase{"FalseIfGoesToItsEndif",
               {{CMD_IF, "1 = \"b\""}, show("T"), ENDIF, show("#")},
               {"0: a", "1: #"},
               0},
        IfCase{"FalseIfGoesToItsElse",
               {{CMD_IF, "1 = \"b\""}, show("T"), ELSE, show("E"), ENDIF, show("#")},
               {"0: a", "1: E#"},
               0},
        IfCase{
            "ElseAfterATrueBranchSkipsToTheEndif",
            {{CMD_IF, "1 = \"a\""}, show("T"), ELSE, show("E"), ELSE, show("F"), ENDIF, show("#")},
            {"0: a", "1: T#"},
            0},
        IfCase{"NestedIfsInsideAFalseIfArePassedOver",
               {{CMD_IF, "1 = \"b\""},
                show("T1"),
                {CMD_IF, "1 = \"a\""},
                show("T2"),
                ELSE,
                show("T3"),
                {CMD_IF, "1 = \"a\""},
                ENDIF,
                ENDIF,
                QUIT,  // inside the skipped branch: passed over
                ELSE,
                show("E"),
                {CMD_IF, "1 = \"a\""},
                show("I"),
                ELSE,
                show("J"),
                ENDIF,
                ENDIF,
                show("#")},
               {"0: a", "1: EI#"},
               0},
        IfCase{"UnassignedVariableIsEmptyAndFalseForAValue",
               {{CMD_IF, "9 = \"x\""}, show("T"), ENDIF, show("#")},
               {"0: a", "2: [ WARNING--the answer variable in the 'if' statement was unassigned ]",
                "3: #"},
               0},
        IfCase{"ScriptEndingInsideASkippedPart",
               {show("before"),
                {CMD_IF, "1 = \"b\""},
                show("never"),
                ELSE,
                show("E"),
                {CMD_IF, "1 = \"b\""},
                show("never")},
               {"0: a", "1: beforeE", "2: " + MISSING_ENDIF},
               0},
        IfCase{"ElseRunningIntoTheScriptEnd",
               {{CMD_IF, "1 = \"a\""}, show("T"), ELSE, show("never")},
               {"0: a", "1: T", "2: " + MISSING_ENDIF},
               0},
        IfCase{"MissingEndifStopsTheRun",
               {{CMD_IF, "1 = \"b\""}, {CMD_IF, "1 = \"a\""}, ENDIF},
               {"0: a", "2: " + MISSING_ENDIF},
               0},
        IfCase{
            "FalseIfWhoseElseIsTheLastLine", {{CMD_IF, "1 = \"b\""}, show("T"), ELSE}, {"0: a"}, 1},
        IfCase{"EndifWithoutIf", {ENDIF, show("#")}, {"0: a", "1: #"}, -1},
        IfCase{
            "SecondElseReachedGoesToTheEndifOfItsIf",
            {{CMD_IF, "1 = \"b\""}, show("T"), ELSE, show("E"), ELSE, show("F"), ENDIF, show("#")},
            {"0: a", "1: E#"},
            0},
        IfCase{
            "ElseWithoutIfGoesToTheNextEndifThatClosesNothing",
            {ELSE, show("x"), {CMD_IF, "1 = \"a\""}, show("I"), ENDIF, show("y"), ENDIF, show("#")},
            {"0: a", "1: #"},
            -1},
        IfCase{"ElseWithoutIfOrEndifStopsTheRun",
               {ELSE, show("x"), {CMD_IF, "1 = \"a\""}, ENDIF},
               {"0: a", "2: " + MISSING_ENDIF},
               0},
        IfCase{"QuitInsideATrueBranch",
               {{CMD_IF, "1 = \"a\""}, show("T"), QUIT, ENDIF, show("#")},
               {"0: a", "1: T"},
               1}),
    [](const auto& instance) { return std::string(instance.param.name); });

// The warning about the unassigned variable comes before the result of the test, which is why T
// stands on row 2 and not on row 0.
TEST_F(SimTest, UnassignedVariableEqualsAnEmptyValue) {
    SimulationState state = execute({{CMD_IF, "9 = \"\""}, show("T"), ENDIF});
    EXPECT_EQ(trimmedRow(2), "T");
    EXPECT_EQ(state.ifDepth, 0);
}

}  // namespace

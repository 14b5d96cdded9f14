// Lines that no dialog writes but a file may hold: the run goes on, keeps to
// its 21 answers and the status row's flag cells, and shows nothing that is
// not so.
#include <gtest/gtest.h>

#include "sim_fixture.h"

namespace {

using namespace sim_tests;

const std::string LIST_WARNING =
    "[ WARNING--the answer variable you tried to list was unassigned ]";
const std::string OUTPUT_WARNING =
    "[ WARNING--the answer variable you are trying to output is unassigned ]";
const std::string IF_WARNING =
    "[ WARNING--the answer variable in the 'if' statement was unassigned ]";

struct MalformedCase {
    const char* name;
    ScriptLines script;
    std::string typed;
    std::vector<std::string> rows;
};

void PrintTo(const MalformedCase& tested, std::ostream* out) {
    *out << tested.name;
}

class SimMalformedLineTest : public SimTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(SimMalformedLineTest, RunGoesOn) {
    ScriptLines script = GetParam().script;
    script.push_back({CMD_DISPLAY, "\"#\""});
    SimulationState state = execute(script, GetParam().typed);
    EXPECT_EQ(shownRows(screenNow()), GetParam().rows);
    for (int v = 0; v < ANSWER_VARIABLES; ++v) {
        EXPECT_FALSE(state.assigned[v]) << "variable " << v + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SimMalformedLineTest,
    ::testing::Values(
        // No maximum: nothing can be typed, Enter goes on; nothing is stored.
        MalformedCase{"AskWithoutArgument", {{CMD_ASK, " "}}, "abc\r", {"1: #"}},
        MalformedCase{"AskVariableOutOfRange",
                      {{CMD_ASK, "5 22"}, {CMD_LISTANSWER, "22"}},
                      "hi\r",
                      {"0: hi", "3: " + LIST_WARNING, "5: #"}},
        MalformedCase{"AskVariableZero", {{CMD_ASK, "5 0"}}, "hi\r", {"0: hi", "1: #"}},
        MalformedCase{"AskWithoutVariable", {{CMD_ASK, "5"}}, "hi\r", {"0: hi", "1: #"}},
        // No choices: no key could ever be taken, so the line is passed over.
        MalformedCase{"GetChoiceWithoutArgument", {{CMD_GETCHOICE, " "}}, "", {"0: #"}},
        // Choices that no key gives as text: passed over as if there were none.
        MalformedCase{
            "GetChoiceOfControlCharacters", {{CMD_GETCHOICE, "\x01\x03\x08\x1b 1"}}, "", {"0: #"}},
        MalformedCase{
            "GetChoiceOfDeleteAndControl", {{CMD_GETCHOICE, "\x7f\x1f\x7f 1"}}, "", {"0: #"}},
        MalformedCase{"GetChoiceVariableOutOfRange",
                      {{CMD_GETCHOICE, "ab 0"}, {CMD_LISTANSWER, "0"}},
                      "b",
                      {"0: b", "3: " + LIST_WARNING, "5: #"}},
        MalformedCase{"ListAnswerWithoutArgument",
                      {{CMD_LISTANSWER, " "}},
                      "",
                      {"2: " + LIST_WARNING, "4: #"}},
        // An If without a quote tests an empty value.
        MalformedCase{"IfWithoutQuote",
                      {{CMD_IF, "3 = x"}, {CMD_DISPLAY, "\"T\""}, {CMD_ENDIF, " "}},
                      "",
                      {"1: " + IF_WARNING, "2: T#"}},
        MalformedCase{"IfVariableOutOfRange",
                      {{CMD_IF, "99 = \"x\""}, {CMD_DISPLAY, "\"T\""}, {CMD_ENDIF, " "}},
                      "",
                      {"1: " + IF_WARNING, "2: #"}},
        MalformedCase{"IfWithoutArgument",
                      {{CMD_IF, " "}, {CMD_DISPLAY, "\"T\""}, {CMD_ENDIF, " "}},
                      "",
                      {"1: " + IF_WARNING, "2: T#"}},
        MalformedCase{"OutputAnswerWithoutArgument",
                      {{CMD_OUTPUTANSWER, " "}},
                      "",
                      {"2: " + OUTPUT_WARNING, "3: #"}},
        MalformedCase{"OutputAnswerQuoteNotFirst",
                      {{CMD_OUTPUTANSWER, "3 \"Name: \""}},
                      "",
                      {"2: " + OUTPUT_WARNING, "3: #"}},
        MalformedCase{"DisplayWithoutArgument", {{CMD_DISPLAY, " "}}, "", {"0: #"}},
        MalformedCase{"ChangecolorWithoutArgument", {{CMD_CHANGECOLOR, " "}}, "", {"0: #"}}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(SimTest, MalformedChangecolorKeepsTheColour) {
    execute({{CMD_CHANGECOLOR, "2 4"},
             {CMD_CHANGECOLOR, " "},
             {CMD_CHANGECOLOR, "x 1"},
             {CMD_DISPLAY, "\"c\""}});
    EXPECT_EQ(cellAttr(0, 0), 4 * 16 + 2);
}

TEST_F(SimTest, OutputAnswerQuoteNotFirstLogsWhatItReads) {
    // The label runs from the second character to the first quote: " ".
    execute({{CMD_OUTPUTANSWER, "3 \"Name: \""}, {CMD_OUTPUTANSWER, "x\"Name: \"3"}});
    ASSERT_EQ(ran->listing().count, 2);
    EXPECT_EQ(ran->listing().statement(0), " ");
    EXPECT_EQ(ran->listing().statement(1), "");
}

}  // namespace

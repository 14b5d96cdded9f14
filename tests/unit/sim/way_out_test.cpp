// Lines that could hold a run for ever: an Ask whose minimum cannot be
// reached. A run cannot be abandoned, so each must still let the caller
// through to the end of the simulation.
#include <gtest/gtest.h>

#include "sim_fixture.h"

namespace {

using namespace sim_tests;

const std::string END_OF_SIMULATION =
    "[ End of Simulation -- Press any key to return to the Editor ]";

struct UnreachableMinimumCase {
    const char* name;
    const char* ask;  // maximum variable [minimum]
    int longest;      // the longest answer the Ask takes
};

void PrintTo(const UnreachableMinimumCase& tested, std::ostream* out) {
    *out << tested.name;
}

class SimWayOutTest : public SimTest,
                      public ::testing::WithParamInterface<UnreachableMinimumCase> {};

// A whole run from the set-up screen: the answer as long as the Ask allows,
// one character more that it must ignore, Enter, and the two closing keys.
TEST_P(SimWayOutTest, AnswerOfTheLongestLengthEndsTheRun) {
    loadScript({{CMD_ASK, GetParam().ask}, {CMD_OUTPUTANSWER, "1"}});
    std::string answer;
    for (int i = 0; i < GetParam().longest; ++i) {
        answer += static_cast<char>('a' + i % 26);
    }
    terminal.pushKey(KEYCODE_ENTER);
    terminal.pushText(answer + "#\r");
    terminal.pushKeys({'k', 'k'});
    runSimulation(lineStore);

    EXPECT_FALSE(terminal.keysLeft()) << "the run waited for fewer keys than given";
    EXPECT_EQ(answerFile(), answer + "\r\n");
    ASSERT_FALSE(terminal.atWaits.empty());
    std::vector<std::string> last = shownRows(terminal.atWaits.back());
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back().substr(last.back().find(' ') + 1), END_OF_SIMULATION);
}

INSTANTIATE_TEST_SUITE_P(
    Asks, SimWayOutTest,
    ::testing::Values(UnreachableMinimumCase{"MinimumOverMaximum", "3 1 5", 3},
                      UnreachableMinimumCase{"MaximumZeroMinimumOne", "0 1 1", 0},
                      UnreachableMinimumCase{"NegativeMaximum", "-4 1 2", 0},
                      UnreachableMinimumCase{"MinimumOver255", "10 1 256", 10},
                      UnreachableMinimumCase{"BothOver255", "300 1 300", ANSWER_MAX},
                      UnreachableMinimumCase{"NumbersPastIntRange", "99999999999 1 99999999999",
                                             ANSWER_MAX}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(SimTest, MinimumOverMaximumIsHeldToTheMaximum) {
    // Short of the maximum Enter is still refused, and the message asks for
    // what can be typed.
    SimulationState state = execute({{CMD_ASK, "3 1 5"}}, "ab\rc\r");
    EXPECT_EQ(
        shownRows(screenNow()),
        (std::vector<std::string>{"0: ab", "1: Minimum of 3 characters required.", "2: abc"}));
    EXPECT_EQ(state.answers[0], "abc");
}

}  // namespace

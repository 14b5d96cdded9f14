// The run without a terminal goes through the same interpreter as F2: the
// answer file it writes must be F2's to the byte, and the caller's output,
// flags and level follow the script as the window and status row do.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/command_line.h"
#include "cli/simulate_command.h"
#include "script/script_reader.h"
#include "sim/text_caller.h"
#include "sim_fixture.h"

namespace {

using namespace sim_tests;

const std::string NEWUSER = std::string(ZEMLOR_SOURCE_DIR) + "/examples/scripts/NEWUSER.Q-A";
constexpr std::size_t CHOICE_ANSWER = 2;  // NEWUSER asks two questions, then a GetChoice

class HeadlessTest : public SimTest {
  protected:
    // F2 on the scripted terminal: Enter at the set-up screen, the answers
    // typed (each Ask's with Enter, the GetChoice's third answer a key
    // alone), and a key at each of the closing waits.
    std::string answerFileOfF2(const std::vector<std::string>& answers) {
        std::string bytes = readFile(NEWUSER);
        lineStore.count = 0;
        ScriptFit fit;
        readScriptText(bytes, lineStore, fit);
        terminal.pushKey(KEYCODE_ENTER);
        for (std::size_t i = 0; i < answers.size(); ++i) {
            terminal.pushText(i == CHOICE_ANSWER ? answers[i] : answers[i] + "\r");
        }
        terminal.pushText("  ");
        runSimulation();
        EXPECT_FALSE(terminal.keysLeft()) << "F2 waited for fewer keys than given";
        std::string written = answerFile();
        std::filesystem::remove(directory->path() / ANSWER_FILE_NAME);
        return written;
    }

    // The command line's run with its answer file in the default place.
    std::string answerFileOfSimulate(const std::vector<std::string>& answers) {
        std::string lines;
        for (const std::string& answer : answers) {
            lines += answer + "\n";
        }
        writeFile(directory->path() / "answers", lines);
        CommandLine command = parseCommandLine({"simulate", NEWUSER, "--answers", "answers"});
        SimulateRun run = runSimulate(command);
        EXPECT_EQ(run.status, 0) << run.errors;
        return answerFile();
    }
};

TEST_F(HeadlessTest, AnswerFileHasTheBytesF2Writes) {
    const std::vector<std::string> runs[] = {
        {"Ann", "Leeds", "y", "The Attic"},
        {"Bob Smith", "Rome", "N"},
        {"an answer longer than twenty characters", "xy", "Y", ""},
    };
    for (const std::vector<std::string>& answers : runs) {
        std::string f2 = answerFileOfF2(answers);
        EXPECT_FALSE(f2.empty());
        EXPECT_EQ(answerFileOfSimulate(answers), f2) << answers[0];
    }
}

TEST_F(HeadlessTest, OutputWrapsAtTheWindowEdgeAndClearsWithAFormFeed) {
    loadScript({{CMD_DISPLAY, "\"" + std::string(85, 'x') + "\""},
                {CMD_CLEARSCREEN, ""},
                {CMD_ASK, "3 1"},
                {CMD_LISTANSWER, "1"},
                {CMD_UPDATEBOARDS, ""}});
    TextCaller caller({"abcdef"}, {FLAGS_ALL_OFF, FLAGS_ALL_OFF, FLAGS_ALL_OFF, FLAGS_ALL_OFF},
                      "0");
    SimulationState state;
    state.caller = &caller;
    executeScript(state, lineStore);
    EXPECT_FALSE(state.halted);
    EXPECT_EQ(caller.output(), std::string(80, 'x') + "\n" + std::string(5, 'x') +
                                   "\fabc\nabc\n\n[ UpdateBoards command would have been "
                                   "executed]\n");
}

TEST_F(HeadlessTest, FlagsAndLevelStartAsGivenAndFollowTheScript) {
    CommandLine command =
        parseCommandLine({"simulate", "x.q-a", "--flags", "A=1,3", "--flags=C=8", "--level", "20"});
    ASSERT_EQ(command.action, CommandLine::Action::Simulate) << command.problem;
    EXPECT_STREQ(command.simulate.flags[0].data(), "X-X-----");
    EXPECT_STREQ(command.simulate.flags[1].data(), "--------");
    EXPECT_STREQ(command.simulate.flags[2].data(), "-------X");
    EXPECT_EQ(command.simulate.level, "20");
    EXPECT_EQ(parseCommandLine({"simulate", "x.q-a"}).simulate.level, "0");

    loadScript({{CMD_SETFLAG, "A1 OFF"}, {CMD_SETFLAG, "D4 ON"}, {CMD_SETSECURITY, "250"}});
    TextCaller caller({}, command.simulate.flags, command.simulate.level);
    SimulationState state;
    state.caller = &caller;
    executeScript(state, lineStore);
    EXPECT_STREQ(caller.flags()[0].data(), "--X-----");
    EXPECT_STREQ(caller.flags()[3].data(), "---X----");
    EXPECT_EQ(caller.level(), "250");
    EXPECT_EQ(caller.output(), "");
}

}  // namespace

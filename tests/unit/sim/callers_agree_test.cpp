// F2's caller window and the caller of a run without a terminal show a run
// alike: the same rows, broken where the window wraps and cut where it cuts,
// and the colour put back by the keys of an Ask.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "run/text_caller.h"
#include "sim_fixture.h"

namespace {

using namespace sim_tests;

struct AgreeCase {
    const char* name;
    ScriptLines script;
    std::vector<std::string> answers;
    std::string typed;  // the same answers as F2's keys
};

void PrintTo(const AgreeCase& tested, std::ostream* out) {
    *out << tested.name;
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

class SimCallersAgreeTest : public SimTest, public ::testing::WithParamInterface<AgreeCase> {
  protected:
    // The rows of the window down to the last that holds anything.
    static std::vector<std::string> windowRows() {
        std::vector<std::string> rows;
        for (int row = 0; row <= CALLER_LAST_ROW; ++row) {
            rows.push_back(trimmedRow(row));
        }
        while (!rows.empty() && rows.back().empty()) {
            rows.pop_back();
        }
        return rows;
    }

    // The rows of a text caller's output, ended as a finished run ends it.
    static std::vector<std::string> textRows(const std::string& output) {
        std::vector<std::string> rows;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) {
            rows.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
        }
        while (!rows.empty() && rows.back().empty()) {
            rows.pop_back();
        }
        return rows;
    }
};

TEST_P(SimCallersAgreeTest, ShowTheSameRows) {
    execute(GetParam().script, GetParam().typed);

    TextCaller caller(GetParam().answers);
    AnswerBytes answers;
    ScriptRun run(lineStore, caller, answers);
    run.execute();
    caller.endOutput(run.state());
    ASSERT_FALSE(run.state().halted) << caller.refusal();
    EXPECT_EQ(textRows(caller.output()), windowRows());
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SimCallersAgreeTest,
    ::testing::Values(
        AgreeCase{"OutputWrapsAfterColumn79",
                  {{CMD_DISPLAY, quoted(std::string(79, 'a') + "bc" + std::string(80, 'd') + "e")},
                   {CMD_DISPLAY, quoted("|after")}},
                  {},
                  ""},
        AgreeCase{"ATextShownIsCutAtTheEndOfItsRow",
                  {{CMD_DISPLAY, quoted("mid-row ")},
                   {CMD_LOGENTRY, quoted(std::string(90, 'L'))},
                   {CMD_UPDATEBOARDS, " "}},
                  {},
                  ""},
        AgreeCase{
            "TypingWrapsAfterColumn79",
            {{CMD_DISPLAY, quoted(std::string(75, '?'))}, {CMD_ASK, "20 1"}, {CMD_LISTANSWER, "1"}},
            {"abcdefghij"},
            "abcdefghij\r"},
        AgreeCase{"AChoiceAndNotesMidRow",
                  {{CMD_DISPLAY, quoted("Pick: ")},
                   {CMD_GETCHOICE, "xy 1"},
                   {CMD_DISPLAY, quoted("held ")},
                   {CMD_LISTANSWER, "5"},
                   {CMD_IF, "1 = \"y\""},
                   {CMD_DISPLAY, quoted("never")},
                   {CMD_ELSE, " "},
                   {CMD_DISPLAY, quoted("else")},
                   {CMD_ENDIF, " "}},
                  {"x"},
                  "x"}),
    [](const auto& instance) { return std::string(instance.param.name); });

// Enter alone is a key of the answer: the output after it is in the default
// colour again, on the screen and in the colour sequences alike.
TEST_F(SimTest, TheKeysOfAnAskPutTheColourBackInBothCallers) {
    const ScriptLines script = {{CMD_CHANGECOLOR, "12 1"},
                                {CMD_DISPLAY, "\"a\""},
                                {CMD_ASK, "5 1"},
                                {CMD_DISPLAY, "\"b\""}};
    execute(script, "\r");
    EXPECT_EQ(cellAttr(0, 0), 1 * 16 + 12);
    EXPECT_EQ(cellAttr(1, 0), ATTR_WHITE_ON_BLACK);

    TextCaller caller({""}, true);
    AnswerBytes answers;
    ScriptRun run(lineStore, caller, answers);
    run.execute();
    caller.endOutput(run.state());
    // Light red on blue, then bright white on black, then the terminal's own.
    EXPECT_EQ(caller.output(), "\x1B[0;91;44ma\n\x1B[0;97;40mb\x1B[0m\n");
}

}  // namespace

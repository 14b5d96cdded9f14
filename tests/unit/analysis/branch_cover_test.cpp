// The answers the branch cover works out: defaults that every Ask and
// GetChoice takes, and for an If the answer that turns it the other way,
// given to the Ask or GetChoice that last assigned its variable.
#include "analysis/branch_cover.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/paths_run.h"
#include "script/script_loader.h"

namespace {

using Sequences = std::vector<std::vector<std::string>>;

// The answers of each path the cover keeps for the script, run as `paths` runs it.
Sequences coverAnswers(const std::string& script) {
    LineStore store;
    EXPECT_TRUE(loadScriptBytes(script, store).loaded());
    const PathsOptions options;
    std::vector<PathOutcome> outcomes;
    Sequences answers;
    for (const CoverPath& path : coverBranches(store, pathRunner(store, options, outcomes))) {
        EXPECT_TRUE(outcomes[path.runNumber].refusal.empty()) << outcomes[path.runNumber].refusal;
        answers.push_back(path.run.answers);
    }
    return answers;
}

TEST(BranchCover, DefaultAnswersFitTheLengthsAndChoicesOfTheLine) {
    struct Case {
        std::string line;
        std::string answer;
    };
    const std::vector<Case> cases = {
        {"Ask 5 1 3", "aaa"},       {"Ask 5 1", "a"},      {"Ask 0 1", ""},
        {"Ask 3 1 9", "aaa"},       {"Ask 5 1 -2", "a"},   {"GetChoice yn 1", "y"},
        {"GetChoice \x01Q 2", "Q"}, {"Display \"x\"", ""},
    };
    for (const Case& c : cases) {
        LineStore store;
        ASSERT_TRUE(loadScriptBytes(c.line + "\r\n", store).loaded());
        EXPECT_EQ(defaultAnswer(store.lines[0]), c.answer) << c.line;
    }
}

TEST(BranchCover, AnIfIsTurnedByTheAnswerThatLastAssignedItsVariable) {
    struct Case {
        std::string why;
        std::string script;
        Sequences paths;
    };
    const std::vector<Case> cases = {
        {"an Ask takes the value itself",
         "Ask 10 1\nIf 1 = \"Yes\"\nDisplay \"y\"\nEndif\n",
         {{"a"}, {"Yes"}}},
        {"a GetChoice takes its choice of the value without letter case",
         "GetChoice ABC 1\nIf 1 = \"b\"\nDisplay \"y\"\nEndif\n",
         {{"A"}, {"B"}}},
        {"a default equal to the value is replaced to make the If false",
         "Ask 1 1\nIf 1 = \"A\"\nDisplay \"y\"\nEndif\n",
         {{"a"}, {"b"}}},
        {"answers after the changed one are defaults",
         "Ask 5 1\nIf 1 = \"x\"\nAsk 2 2 2\nEndif\nAsk 3 3\n",
         {{"a", "a"}, {"x", "aa", "a"}}},
        {"only the last assignment before the If is changed",
         "Ask 5 1\nAsk 5 1\nIf 1 = \"z\"\nDisplay \"y\"\nEndif\n",
         {{"a", "a"}, {"a", "z"}}},
        {"a value longer than the Ask takes gives no second path",
         "Ask 2 1\nIf 1 = \"long\"\nDisplay \"y\"\nEndif\n",
         {{"a"}}},
        {"a variable no answer assigns gives no second path",
         "Ask 2 1\nIf 2 = \"a\"\nDisplay \"y\"\nEndif\n",
         {{"a"}}},
        {"a run that takes no new branch is not kept",
         "Ask 5 1\nIf 1 = \"x\"\nDisplay \"1\"\nEndif\nIf 1 = \"x\"\nDisplay \"2\"\nEndif\n",
         {{"a"}, {"x"}}},
        {"an If with nothing in it goes on at its Endif either way",
         "Ask 5 1\nIf 1 = \"x\"\nEndif\n",
         {{"a"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(coverAnswers(c.script), c.paths) << c.why;
    }
}

TEST(BranchCover, TwentyIfsOneAfterAnotherNeedAtMostTwentyOnePaths) {
    std::string independent;
    std::string oneChoice = "GetChoice ABCDEFGHIJKLMNOPQRST 1\n";
    for (int i = 1; i <= 20; ++i) {
        independent += "Ask 3 " + std::to_string(i) + "\nIf " + std::to_string(i) +
                       " = \"x\"\nDisplay \"t\"\nElse\nDisplay \"f\"\nEndif\n";
        oneChoice += "If 1 = \"" + std::string(1, static_cast<char>('A' + i - 1)) +
                     "\"\nDisplay \"t\"\nEndif\n";
    }
    // One path of defaults, then one that makes each If true in turn.
    EXPECT_EQ(coverAnswers(independent).size(), 21U);
    // The first choice makes the first If true; each other choice one more.
    EXPECT_EQ(coverAnswers(oneChoice).size(), 20U);
}

}  // namespace

// The Ifs of a script with their Elses and Endifs, as they nest; what
// belongs to no If is left out of every block.
#include "script/if_pairing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/script_loader.h"

namespace {

// A block as "if/else/endif@depth", -1 where there is none.
std::string blockLine(const IfBlock& block) {
    return std::to_string(block.ifRecord) + "/" + std::to_string(block.elseRecord) + "/" +
           std::to_string(block.endifRecord) + "@" + std::to_string(block.depth);
}

TEST(IfBlocks, PairEachIfWithTheElseAndEndifThatBelongToIt) {
    struct Case {
        std::string why;
        std::string script;
        std::vector<std::string> blocks;
    };
    // Records count from 0, one for each line of the script, and the blocks come in the order of
    // their Ifs, not of their Endifs. In the nested case the If at 1 closes at 3, before the outer
    // one meets its Else at 4 and its Endif at 7, yet 0/4/7 stands first.
    const std::vector<Case> cases = {
        {"no If", "Display \"a\"\nQuit\n", {}},
        {"an If with an Else",
         "Ask 5 1\nIf 1 = \"a\"\nDisplay \"x\"\nElse\nDisplay \"y\"\nEndif\n",
         {"1/3/5@0"}},
        {"nested Ifs, each Else the innermost's",
         "If 1 = \"a\"\nIf 2 = \"b\"\nElse\nEndif\nElse\nIf 3 = \"c\"\nEndif\nEndif\n",
         {"0/4/7@0", "1/2/3@1", "5/-1/6@1"}},
        {"an Else after an inner Endif belongs to the outer If",
         "If 1 = \"a\"\nIf 2 = \"b\"\nEndif\nElse\nEndif\n",
         {"0/3/4@0", "1/-1/2@1"}},
        {"a second Else belongs to none", "If 1 = \"a\"\nElse\nElse\nEndif\n", {"0/1/3@0"}},
        {"a second Else in an inner If does not go to the outer one",
         "If 1 = \"a\"\nIf 2 = \"b\"\nElse\nElse\nEndif\nEndif\n",
         {"0/-1/5@0", "1/2/4@1"}},
        {"an Else and an Endif with no open If belong to none",
         "Else\nEndif\nIf 1 = \"a\"\nElse\nEndif\nEndif\nIf 2 = \"b\"\nEndif\n",
         {"2/3/4@0", "6/-1/7@0"}},
        {"Ifs never closed",
         "If 1 = \"a\"\nIf 2 = \"b\"\nElse\nIf 3 = \"c\"\nEndif\n",
         {"0/-1/-1@0", "1/2/-1@1", "3/-1/4@2"}},
    };
    for (const Case& c : cases) {
        LineStore store;
        ASSERT_TRUE(loadScriptBytes(c.script, store).loaded()) << c.why;
        std::vector<std::string> blocks;
        // An If that is never closed still gets a block and still counts toward the depth: in the
        // last case neither 0 nor 1 is closed, so the If at 3 lies at depth 2.
        for (const IfBlock& block : ifBlocks(store)) {
            blocks.push_back(blockLine(block));
        }
        EXPECT_EQ(blocks, c.blocks) << c.why;
    }
}

TEST(IfBlocks, StraysSayWhichIfWasOpenAroundASecondElse) {
    LineStore store;
    ASSERT_TRUE(loadScriptBytes("Else\nIf 1 = \"a\"\nElse\nElse\nEndif\nEndif\n", store).loaded());
    // The If at 1 takes the Else at 2 and the Endif at 4. That leaves 0 and 5 with no If around
    // them, hence -1, and 3 as a second Else inside the If at 1.
    const std::vector<StrayIfLine> strays = pairIfs(store).strays;
    ASSERT_EQ(strays.size(), 3U);
    EXPECT_EQ(strays[0].record, 0);
    EXPECT_EQ(strays[0].openIfRecord, -1);
    EXPECT_EQ(strays[1].record, 3);
    EXPECT_EQ(strays[1].openIfRecord, 1);
    EXPECT_EQ(strays[2].record, 5);
    EXPECT_EQ(strays[2].openIfRecord, -1);
}

// Where a run that reaches a stray Else goes on: the Endif of the If open
// around it, or with none open the next Endif that closes nothing.
TEST(IfBlocks, StrayElsesSayWhereTheirBranchEnds) {
    struct Case {
        std::string why;
        std::string script;
        std::vector<std::string> strays;  // "record>endif" of each stray
    };
    // In the first case the Endif at 2 closes the If at 1, so the Else at 0 runs on to the stray
    // Endif at 4. A stray Endif has no branch to end and shows -1 itself. An Endif before the Else
    // does not count: in the last case the only stray one is at 0, so the Else at 1 gets -1.
    const std::vector<Case> cases = {
        {"an Else with no If passes over a whole If to the Endif after it",
         "Else\nIf 1 = \"a\"\nEndif\nDisplay \"x\"\nEndif\n",
         {"0>4", "4>-1"}},
        {"two Elses with no If run to one Endif",
         "Else\nElse\nEndif\nEndif\n",
         {"0>2", "1>2", "2>-1", "3>-1"}},
        {"a second Else runs to the Endif of its If, past inner Ifs",
         "If 1 = \"a\"\nElse\nElse\nIf 2 = \"b\"\nEndif\nEndif\nEndif\n",
         {"2>5", "6>-1"}},
        {"a second Else in an If never closed", "If 1 = \"a\"\nElse\nElse\n", {"2>-1"}},
        {"an Else with no Endif after it", "Endif\nElse\nIf 1 = \"a\"\nEndif\n", {"0>-1", "1>-1"}},
    };
    for (const Case& c : cases) {
        LineStore store;
        ASSERT_TRUE(loadScriptBytes(c.script, store).loaded()) << c.why;
        std::vector<std::string> strays;
        for (const StrayIfLine& stray : pairIfs(store).strays) {
            strays.push_back(std::to_string(stray.record) + ">" +
                             std::to_string(stray.endifRecord));
        }
        EXPECT_EQ(strays, c.strays) << c.why;
    }
}

}  // namespace

// The lines the flow finds unreachable against the lines the interpreter
// runs, for each way If, Else and Endif can stand: the runs that take every
// branch an answer can take leave out exactly the lines of the stretches the
// flow reports, and the flow reports each such stretch at its first line.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "analysis/branch_cover.h"
#include "analysis/check_script.h"
#include "cli/command_line.h"
#include "cli/paths_run.h"
#include "script/script_loader.h"
#include "support/case_name.h"

namespace {

using Lines = std::set<int>;  // file lines, from 1

struct IfShape {
    const char* name;
    // Every If tests a variable that its own GetChoice assigns, so that runs
    // can take both of its branches, as the flow assumes.
    std::string script;
    Lines neverRun;  // the lines other than Else and Endif that no run executes
};

void PrintTo(const IfShape& shape, std::ostream* out) {
    *out << shape.name;
}

struct Ran {
    Lines executed;  // every line some run executed
    Lines others;    // the lines that are neither an Else nor an Endif
};

// What the runs of every branch do, as `paths` runs them.
Ran runsOf(const std::string& script) {
    LineStore store;
    const ScriptLoad load = loadScriptBytes(script, store);
    EXPECT_TRUE(load.loaded());
    Ran ran;
    for (int record = 0; record < store.count; ++record) {
        const CommandCode code = store.lines[record].code;
        if (code != CMD_ELSE && code != CMD_ENDIF) {
            ran.others.insert(load.places.lineOf(record));
        }
    }
    const PathsOptions options;
    std::vector<PathOutcome> outcomes;
    for (const CoverPath& path : coverBranches(store, pathRunner(store, options, outcomes))) {
        for (const ExecutedLine& executed : path.run.executed) {
            ran.executed.insert(load.places.lineOf(executed.line));
        }
    }
    return ran;
}

Lines unreachableFindings(const std::string& script) {
    Lines lines;
    for (const Finding& finding : checkScriptText(script)) {
        if (finding.code == FindingCode::Unreachable) {
            lines.insert(finding.line);
        }
    }
    return lines;
}

// The first line of each stretch of lines that no run executes, an Else or
// Endif in it going with the stretch.
Lines stretchStarts(const Ran& ran) {
    Lines starts;
    bool inStretch = false;
    for (int line : ran.others) {
        const bool runs = ran.executed.contains(line);
        if (!runs && !inStretch) {
            starts.insert(line);
        }
        inStretch = !runs;
    }
    return starts;
}

class FlowAgainstRuns : public testing::TestWithParam<IfShape> {};

TEST_P(FlowAgainstRuns, TheFlowFindsUnreachableWhatNoRunExecutes) {
    const IfShape& shape = GetParam();
    const Ran ran = runsOf(shape.script);
    Lines notRun;
    for (int line : ran.others) {
        if (!ran.executed.contains(line)) {
            notRun.insert(line);
        }
    }
    EXPECT_EQ(notRun, shape.neverRun) << shape.script;
    EXPECT_EQ(unreachableFindings(shape.script), stretchStarts(ran)) << shape.script;
}

INSTANTIATE_TEST_SUITE_P(
    IfShapes, FlowAgainstRuns,
    testing::Values(IfShape{"nested Ifs whose inner branches both quit",
                            "GetChoice YN 1\n"
                            "GetChoice YN 2\n"
                            "If 1 = \"Y\"\n"
                            "If 2 = \"Y\"\n"
                            "Quit\n"
                            "Else\n"
                            "Quit\n"
                            "Endif\n"
                            "Display \"after the inner If\"\n"
                            "Else\n"
                            "Display \"the outer Else\"\n"
                            "Endif\n"
                            "Display \"end\"\n",
                            {9}},
                    IfShape{"an Else, each branch quitting",
                            "GetChoice YN 1\n"
                            "If 1 = \"Y\"\n"
                            "Display \"yes\"\n"
                            "Quit\n"
                            "Else\n"
                            "Quit\n"
                            "Endif\n"
                            "Display \"never\"\n"
                            "Display \"nor this\"\n",
                            {8, 9}},
                    IfShape{"a second Else, with an If behind it",
                            "GetChoice YN 1\n"
                            "GetChoice YN 2\n"
                            "If 1 = \"Y\"\n"
                            "Display \"yes\"\n"
                            "Else\n"
                            "Display \"no\"\n"
                            "Else\n"
                            "Display \"passed over\"\n"
                            "If 2 = \"Y\"\n"
                            "Display \"deeper\"\n"
                            "Endif\n"
                            "Endif\n"
                            "Display \"end\"\n",
                            {8, 9, 10}},
                    IfShape{
                        "an Else without an If, over a whole If to the Endif that closes nothing",
                        "GetChoice YN 1\n"
                        "Display \"before\"\n"
                        "Else\n"
                        "Display \"passed over\"\n"
                        "If 1 = \"Y\"\n"
                        "Display \"inside\"\n"
                        "Endif\n"
                        "Display \"still passed over\"\n"
                        "Endif\n"
                        "Display \"after\"\n",
                        {4, 5, 6, 8}},
                    IfShape{"an Else without an If or an Endif after it",
                            "GetChoice YN 1\n"
                            "Else\n"
                            "Display \"passed over\"\n"
                            "If 1 = \"Y\"\n"
                            "Endif\n"
                            "Display \"to the end\"\n",
                            {3, 4, 6}},
                    IfShape{"Endifs without an If, one after a Quit",
                            "GetChoice YN 1\n"
                            "Endif\n"
                            "If 1 = \"Y\"\n"
                            "Display \"yes\"\n"
                            "Endif\n"
                            "Endif\n"
                            "If 1 = \"N\"\n"
                            "Quit\n"
                            "Endif\n"
                            "Display \"no\"\n"
                            "Quit\n"
                            "Endif\n"
                            "Display \"never\"\n",
                            {13}},
                    IfShape{"an If never closed, with an Else",
                            "GetChoice YN 1\n"
                            "GetChoice YN 2\n"
                            "If 1 = \"Y\"\n"
                            "If 2 = \"Y\"\n"
                            "Quit\n"
                            "Endif\n"
                            "Display \"the inner If failed\"\n"
                            "Else\n"
                            "Display \"the outer If failed\"\n",
                            {}},
                    IfShape{"an If never closed, quitting where it is true",
                            "GetChoice YN 1\n"
                            "If 1 = \"Y\"\n"
                            "Quit\n"
                            "Display \"never\"\n",
                            {4}}),
    CaseName{});

}  // namespace

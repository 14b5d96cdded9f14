// The mends of the analysis, applied to the bytes of the file: what the file
// becomes, which finding each mend belongs to, and the scripts where no mend
// is certain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/check_script.h"
#include "analysis/mends.h"
#include "script/line_store.h"
#include "script/script_loader.h"

namespace {

// A script loaded as the editor loads it, its findings with their mends,
// and the mends without a finding.
struct Mended {
    std::vector<Finding> findings;
    std::vector<Mend> keywordMends;

    explicit Mended(const std::string& bytes) {
        LineStore store;
        const ScriptLoad load = loadScriptBytes(bytes, store);
        const FileLines file(bytes);
        findings = checkLoadedScript(store, load);
        addMends(findings, store, load, file);
        keywordMends = keywordCaseMends(store, load, file);
    }

    // The findings that have a mend, each as its code and the mend's title.
    std::vector<std::string> mendedFindings() const {
        std::vector<std::string> titles;
        for (const Finding& finding : findings) {
            if (finding.mend) {
                titles.push_back(std::string(codeName(finding.code)) + " at " +
                                 std::to_string(finding.line) + ": " + finding.mend->title);
            }
        }
        return titles;
    }

    // The file after the edits of every mend of a finding.
    std::string afterFindingMends(const std::string& bytes) const {
        std::vector<FileEdit> edits;
        for (const Finding& finding : findings) {
            if (finding.mend) {
                edits.insert(edits.end(), finding.mend->edits.begin(), finding.mend->edits.end());
            }
        }
        return applyEdits(bytes, edits);
    }
};

TEST(Mends, AnIfNeverClosedGetsAnEndifAtTheEndInTheFilesLineEnds) {
    struct Case {
        const char* name;
        std::string script;
        std::string after;
    };
    const Case cases[] = {
        {"no line end at the end", "GetChoice YN 1\r\nIf 1 = \"Y\"\r\nDisplay \"Good\"",
         "GetChoice YN 1\r\nIf 1 = \"Y\"\r\nDisplay \"Good\"\r\nEndif\r\n"},
        {"a line end at the end", "If 1 = \"Y\"\nQuit\n", "If 1 = \"Y\"\nQuit\nEndif\n"},
        {"two Ifs, two Endifs", "If 1 = \"Y\"\nIf 2 = \"N\"\nEndif\nIf 3 = \"Y\"\n",
         "If 1 = \"Y\"\nIf 2 = \"N\"\nEndif\nIf 3 = \"Y\"\nEndif\nEndif\n"},
    };
    for (const Case& c : cases) {
        const Mended mended(c.script);
        EXPECT_EQ(mended.afterFindingMends(c.script), c.after) << c.name;
        for (const Finding& finding : mended.findings) {
            if (finding.mend) {
                EXPECT_EQ(finding.code, FindingCode::IfStructure) << c.name;
                // Offered at the If that is not closed.
                EXPECT_EQ(finding.mend->site, (FileRange{{finding.line, finding.column},
                                                         {finding.line, finding.column + 2}}))
                    << c.name;
            }
        }
    }
    EXPECT_EQ(Mended("Ask 5 1\nIf 1 = \"Y\"\n").mendedFindings(),
              std::vector<std::string>{"if-structure at 2: Add the missing Endif at the end"});
}

TEST(Mends, TheLinesAfterAQuitThatNeverRunAreRemoved) {
    const std::string script =
        "GetChoice YN 1\nIf 1 = \"Y\"\nQuit\nDisplay \"never\"\n\nIf 1 = \"N\"\nEndif\n"
        "Else\nDisplay \"no\"\nEndif\n";
    const Mended mended(script);
    EXPECT_EQ(mended.mendedFindings(),
              std::vector<std::string>{
                  "unreachable at 4: Remove the lines after the Quit of line 3, which never run"});
    EXPECT_EQ(mended.afterFindingMends(script),
              "GetChoice YN 1\nIf 1 = \"Y\"\nQuit\nElse\nDisplay \"no\"\nEndif\n");
    // To the end of a file without a line end at its end.
    const std::string atEnd = "Display \"a\"\r\nQuit\r\nDisplay \"b\"\r\nClearscreen";
    EXPECT_EQ(Mended(atEnd).afterFindingMends(atEnd), "Display \"a\"\r\nQuit\r\n");
}

TEST(Mends, NoneWhereTheMendIsNotCertain) {
    struct Case {
        const char* script;
        std::vector<std::string> mended;
    };
    const Case cases[] = {
        // A stray Else: the pairing is in doubt, so no Endif is added.
        {"Else\nIf 1 = \"Y\"\n", {}},
        // An Endif too many: no removal after the Quit either.
        {"If 1 = \"Y\"\nQuit\nEndif\nEndif\nDisplay \"x\"\n", {}},
        // An If not closed: its Endif, but no removal after the Quit.
        {"If 1 = \"Y\"\nQuit\nDisplay \"x\"\n",
         {"if-structure at 1: Add the missing Endif at the end"}},
        // Words after the Quit on its own file line.
        {"Quit Clearscreen\nDisplay \"x\"\n", {}},
        // The lines after the second Quit are not a stretch of their own
        // that the check reports: only the first Quit's removal.
        {"Quit\nQuit\nDisplay \"x\"\n",
         {"unreachable at 2: Remove the lines after the Quit of line 1, which never run"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mended(c.script).mendedFindings(), c.mended) << c.script;
    }
    // A script cut on loading may hold what a mend would need beyond the cut.
    const std::string cut = "Quit\nquit\n" + std::string(2000, '\n') + "If 1 = \"Y\"\n";
    const Mended mendedCut(cut);
    EXPECT_TRUE(mendedCut.mendedFindings().empty());
    EXPECT_TRUE(mendedCut.keywordMends.empty());
}

TEST(Mends, AKeywordInOtherLettersIsWrittenAsTheTableWritesItWithoutAFinding) {
    const std::string script = "Clearscreen\nGETCHOICE yn 2\nif 2 = \"Y\"\nEndif\n";
    const Mended mended(script);
    ASSERT_EQ(mended.keywordMends.size(), 2U);
    EXPECT_EQ(mended.keywordMends[0].title, "Write GETCHOICE as GetChoice");
    EXPECT_EQ(mended.keywordMends[0].site, (FileRange{{2, 1}, {2, 10}}));
    EXPECT_EQ(mended.keywordMends[1].title, "Write if as If");
    std::vector<FileEdit> edits;
    for (const Mend& mend : mended.keywordMends) {
        edits.insert(edits.end(), mend.edits.begin(), mend.edits.end());
    }
    EXPECT_EQ(applyEdits(script, edits), "Clearscreen\nGetChoice yn 2\nIf 2 = \"Y\"\nEndif\n");
    EXPECT_TRUE(mended.mendedFindings().empty());
}

}  // namespace

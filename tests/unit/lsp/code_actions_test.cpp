#include <gtest/gtest.h>

#include "lsp/features.h"
#include "unit/lsp/text_edit.h"

namespace {

const std::string URI = "file:///s.q-a";

// The titles of the fixes offered for the lines from..to, and the text after
// applying the one whose title begins with apply (if given).
struct Offered {
    std::vector<std::string> titles;
    std::string applied;
};

Offered fixesOf(const std::string& text, int from, int to, const std::string& apply = {}) {
    TextDocument document(text, 1);
    const ScriptView view(document, PositionEncoding::Utf16);
    const Json actions = codeActions(view, URI, {{from, 0}, {to, 0}}, Json::array());
    Offered offered;
    for (const Json& action : actions) {
        EXPECT_EQ(action["kind"], "quickfix");
        offered.titles.push_back(action["title"]);
        if (!apply.empty() && offered.titles.back().rfind(apply, 0) == 0) {
            TextDocument changed = document;
            applyEdit(changed, action["edit"]["changes"][URI][0], PositionEncoding::Utf16);
            offered.applied = changed.text();
        }
    }
    return offered;
}

TEST(CodeActions, WriteAKeywordAsTheTableWritesIt) {
    const Offered offered = fixesOf("Clearscreen\nGETCHOICE yn 2\n", 1, 1, "Write");
    EXPECT_EQ(offered.titles, std::vector<std::string>{"Write GETCHOICE as GetChoice"});
    EXPECT_EQ(offered.applied, "Clearscreen\nGetChoice yn 2\n");
    EXPECT_TRUE(fixesOf("Clearscreen\nGETCHOICE yn 2\n", 0, 0).titles.empty());  // not on that line
}

TEST(CodeActions, AddTheMissingEndifAtTheEnd) {
    const std::string script = "GetChoice YN 1\r\nIf 1 = \"Y\"\r\nDisplay \"Good\"";
    const Offered offered = fixesOf(script, 1, 1, "Add");
    EXPECT_EQ(offered.titles, std::vector<std::string>{"Add the missing Endif at the end"});
    EXPECT_EQ(offered.applied, script + "\r\nEndif\r\n");
    // An Else without an If leaves the structure uncertain: no fix.
    EXPECT_TRUE(fixesOf("Else\nIf 1 = \"Y\"\n", 0, 1).titles.empty());
}

TEST(CodeActions, RemoveTheLinesAfterAQuitThatNeverRun) {
    const std::string script =
        "GetChoice YN 1\nIf 1 = \"Y\"\nQuit\nDisplay \"never\"\n\nIf 1 = \"N\"\nEndif\n"
        "Else\nDisplay \"no\"\nEndif\n";
    const Offered offered = fixesOf(script, 3, 3, "Remove");
    EXPECT_EQ(offered.titles, std::vector<std::string>{
                                  "Remove the lines after the Quit of line 3, which never run"});
    EXPECT_EQ(offered.applied, "GetChoice YN 1\nIf 1 = \"Y\"\nQuit\nElse\nDisplay \"no\"\nEndif\n");
    // Words after the Quit on its own file line: the lines are not the
    // stretch's alone, so nothing is offered.
    EXPECT_TRUE(fixesOf("Quit Clearscreen\nDisplay \"x\"\n", 0, 1).titles.empty());
    // A script cut on loading may hold what the fix would need beyond the cut.
    EXPECT_TRUE(fixesOf("Quit\nquit\n" + std::string(2000, '\n'), 0, 1).titles.empty());
}

}  // namespace

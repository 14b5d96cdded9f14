// The outline of a script: its If blocks as a tree of symbols that hold the
// variables assigned inside them, and the folds of those blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lsp/features.h"

namespace {

// Two Ifs nested in a third with an Else, assignments inside and outside,
// and an If that never ends. The nested If ends with blanks, and its value
// is a character of code page 437 outside ASCII.
const std::string SCRIPT =
    "Ask 30 03\n"              // 0
    "If 3 = \"Y\"\n"           // 1
    "GetChoice YN 4\n"         // 2
    "If 4 = \"\xC3\xA9\"  \n"  // 3
    "Ask 20 5\n"               // 4
    "Endif\n"                  // 5
    "Else\n"                   // 6
    "GetChoice 123 3\n"        // 7
    "Endif\n"                  // 8
    "ListAnswer 3\n"           // 9
    "If 5 = \"X\"\n"           // 10
    "Display \"x\"\n";         // 11

// The tree as one line per symbol, indented by its depth: name, kind, detail.
void describe(const Json& symbols, int depth, std::vector<std::string>& lines) {
    for (const Json& symbol : symbols) {
        std::string line = std::string(static_cast<std::size_t>(depth) * 2, ' ') +
                           symbol.at("name").get<std::string>() + " (" +
                           std::to_string(symbol.at("kind").get<int>()) + ")";
        if (symbol.contains("detail")) {
            line += " " + symbol["detail"].get<std::string>();
        }
        lines.push_back(line);
        if (symbol.contains("children")) {
            describe(symbol["children"], depth + 1, lines);
        }
    }
}

bool before(const Json& a, const Json& b) {
    const int aLine = a.at("line").get<int>();
    const int bLine = b.at("line").get<int>();
    return aLine < bLine || (aLine == bLine && a.at("character") <= b.at("character"));
}

bool contains(const Json& outer, const Json& inner) {
    return before(outer.at("start"), inner.at("start")) && before(inner.at("end"), outer.at("end"));
}

// What the protocol asks of every symbol: its range holds its selection
// range, and the range of each of its children.
void expectNested(const Json& symbols) {
    for (const Json& symbol : symbols) {
        const std::string name = symbol.at("name").get<std::string>();
        EXPECT_TRUE(contains(symbol.at("range"), symbol.at("selectionRange"))) << name;
        for (const Json& child : symbol.value("children", Json::array())) {
            EXPECT_TRUE(contains(symbol.at("range"), child.at("range")))
                << child.at("name") << " in " << name;
        }
        expectNested(symbol.value("children", Json::array()));
    }
}

TEST(Outline, IfBlocksHoldTheVariablesAssignedInThem) {
    const TextDocument document(SCRIPT, 1);
    const ScriptView view(document, PositionEncoding::Utf16);
    const Json symbols = documentSymbols(view);

    std::vector<std::string> lines;
    describe(symbols, 0, lines);
    const std::vector<std::string> expected = {
        "variable 03 (13) Ask 30 03",          "If 3 = \"Y\" (3)",
        "  variable 4 (13) GetChoice YN 4",    "  If 4 = \"\xC3\xA9\" (3)",
        "    variable 5 (13) Ask 20 5",        "  Else (3)",
        "    variable 3 (13) GetChoice 123 3", "If 5 = \"X\" (3)",
    };
    EXPECT_EQ(lines, expected);
    expectNested(symbols);
}

TEST(Outline, RangesRunFromTheIfToItsEndifOrTheLastRecord) {
    const TextDocument document(SCRIPT, 1);
    const ScriptView view(document, PositionEncoding::Utf16);
    const Json symbols = documentSymbols(view);
    ASSERT_EQ(symbols.size(), 3U);

    const Json& outer = symbols[1];
    EXPECT_EQ(outer["range"], Json::parse(R"({"start": {"line": 1, "character": 0},
                                             "end": {"line": 8, "character": 5}})"));
    EXPECT_EQ(outer["selectionRange"], Json::parse(R"({"start": {"line": 1, "character": 0},
                                                      "end": {"line": 1, "character": 2}})"));
    const Json& otherwise = outer["children"][2];
    EXPECT_EQ(otherwise["range"], Json::parse(R"({"start": {"line": 6, "character": 0},
                                                 "end": {"line": 8, "character": 5}})"));
    const Json& assigned = otherwise["children"][0];
    EXPECT_EQ(assigned["range"], Json::parse(R"({"start": {"line": 7, "character": 0},
                                                "end": {"line": 7, "character": 15}})"));
    EXPECT_EQ(assigned["selectionRange"], Json::parse(R"({"start": {"line": 7, "character": 14},
                                                         "end": {"line": 7, "character": 15}})"));

    const Json& unclosed = symbols[2];
    EXPECT_EQ(unclosed["range"], Json::parse(R"({"start": {"line": 10, "character": 0},
                                                "end": {"line": 11, "character": 11}})"));
}

TEST(Outline, FoldsEachIfToItsEndif) {
    struct Case {
        std::string script;
        Json folds;
    };
    const std::vector<Case> cases = {
        {SCRIPT, Json::parse(R"([{"startLine": 1, "endLine": 8, "kind": "region"},
                                 {"startLine": 3, "endLine": 5, "kind": "region"},
                                 {"startLine": 10, "endLine": 11, "kind": "region"}])")},
        // An If and its Endif on one line, and an If on the last line: nothing to fold.
        {"If 1 = \"Y\" Endif\nDisplay \"a\"\nIf 1 = \"N\"\n", Json::array()},
        {"", Json::array()},
    };
    for (const Case& c : cases) {
        const TextDocument document(c.script, 1);
        const ScriptView view(document, PositionEncoding::Utf16);
        EXPECT_EQ(foldingRanges(view), c.folds) << c.script;
    }
}

TEST(Outline, AnIfClosedOnItsOwnLineStillHoldsItsEndif) {
    const TextDocument document("If 1 = \"Y\" Endif\n", 1);
    const ScriptView view(document, PositionEncoding::Utf16);
    const Json symbols = documentSymbols(view);
    ASSERT_EQ(symbols.size(), 1U);
    EXPECT_EQ(symbols[0]["name"], "If 1 = \"Y\"");
    EXPECT_EQ(symbols[0]["range"], Json::parse(R"({"start": {"line": 0, "character": 0},
                                                  "end": {"line": 0, "character": 16}})"));
    EXPECT_EQ(symbols[0]["children"], Json::array());
}

}  // namespace

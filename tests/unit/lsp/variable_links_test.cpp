// From a variable number to the lines that assign it and the numbers that
// name it: definitions, references and highlights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lsp/features.h"

namespace {

const std::string URI = "file:///survey.q-a";

// Variable 3 is assigned twice and read by an If, an OutputAnswer with a
// label and a ListAnswer; variable 4 stands between them.
const std::string SCRIPT =
    "Ask 30 3\n"                   // 0: the 3 at character 7
    "If 3 = \"Y\"\n"               // 1: at 3
    "GetChoice YN 4\n"             // 2: the 4 at 13
    "Endif\n"                      // 3
    "\n"                           // 4
    "GetChoice 123 3\n"            // 5: at 14
    "OutputAnswer \"Name: \" 3\n"  // 6: at 22
    "ListAnswer 3\n";              // 7: at 11

Json range(int line, int from, int to) {
    return {{"start", {{"line", line}, {"character", from}}},
            {"end", {{"line", line}, {"character", to}}}};
}

// The one-digit number at character of line.
Json digitAt(int line, int character) {
    return range(line, character, character + 1);
}

Json locations(const std::vector<Json>& ranges) {
    Json result = Json::array();
    for (const Json& r : ranges) {
        result.push_back({{"uri", URI}, {"range", r}});
    }
    return result;
}

class VariableLinks : public ::testing::Test {
  protected:
    TextDocument document{SCRIPT, 1};
    ScriptView view{document, PositionEncoding::Utf16};
};

TEST_F(VariableLinks, DefinitionsAreTheWholeLinesThatAssign) {
    EXPECT_EQ(definitionsAt(view, {7, 11}, URI), locations({range(0, 0, 8), range(5, 0, 15)}));
    EXPECT_EQ(definitionsAt(view, {2, 13}, URI), locations({range(2, 0, 14)}));
}

TEST_F(VariableLinks, ReferencesAreTheNumbersInDocumentOrder) {
    const Json all =
        locations({digitAt(0, 7), digitAt(1, 3), digitAt(5, 14), digitAt(6, 22), digitAt(7, 11)});
    const Json readings = locations({digitAt(1, 3), digitAt(6, 22), digitAt(7, 11)});
    EXPECT_EQ(referencesAt(view, {6, 22}, URI, true), all);
    EXPECT_EQ(referencesAt(view, {6, 22}, URI, false), readings);
    EXPECT_EQ(referencesAt(view, {2, 13}, URI, true), locations({digitAt(2, 13)}));
}

TEST_F(VariableLinks, HighlightsTellWritesFromReads) {
    const Json expected = Json::parse(R"([
        {"range": {"start": {"line": 0, "character": 7}, "end": {"line": 0, "character": 8}}, "kind": 3},
        {"range": {"start": {"line": 1, "character": 3}, "end": {"line": 1, "character": 4}}, "kind": 2},
        {"range": {"start": {"line": 5, "character": 14}, "end": {"line": 5, "character": 15}}, "kind": 3},
        {"range": {"start": {"line": 6, "character": 22}, "end": {"line": 6, "character": 23}}, "kind": 2},
        {"range": {"start": {"line": 7, "character": 11}, "end": {"line": 7, "character": 12}}, "kind": 2}
    ])");
    EXPECT_EQ(highlightsAt(view, {1, 3}), expected);
}

TEST_F(VariableLinks, ACursorJustAfterTheNumberStillNamesIt) {
    // At the end of a record, and before the blank that follows the number.
    for (const Position position : {Position{0, 8}, Position{1, 4}}) {
        EXPECT_EQ(definitionsAt(view, position, URI).size(), 2U)
            << position.line << ":" << position.character;
    }
}

TEST_F(VariableLinks, PlacesOffAVariableNumberLinkNothing) {
    const std::vector<Position> places = {
        {7, 2},   // the keyword
        {0, 5},   // the maximum length of the Ask
        {1, 8},   // the value of the If
        {4, 0},   // a blank line
        {50, 0},  // beyond the document
    };
    for (const Position position : places) {
        const std::string where =
            std::to_string(position.line) + ":" + std::to_string(position.character);
        EXPECT_EQ(definitionsAt(view, position, URI), Json::array()) << where;
        EXPECT_EQ(referencesAt(view, position, URI, true), Json::array()) << where;
        EXPECT_EQ(highlightsAt(view, position), Json::array()) << where;
    }
}

TEST(VariableLinksEncoding, CharactersBeforeTheNumberCountInTheAgreedUnits) {
    // "é" is one unit of UTF-16 and two bytes of UTF-8.
    const TextDocument document("Ask 30 3\nOutputAnswer \"Caf\xC3\xA9: \" 3\n", 1);
    struct Case {
        PositionEncoding encoding;
        int character;
    };
    for (const Case c : {Case{PositionEncoding::Utf16, 22}, Case{PositionEncoding::Utf8, 23}}) {
        const ScriptView view(document, c.encoding);
        EXPECT_EQ(referencesAt(view, {1, c.character}, URI, true),
                  locations({digitAt(0, 7), digitAt(1, c.character)}))
            << encodingName(c.encoding);
    }
}

}  // namespace

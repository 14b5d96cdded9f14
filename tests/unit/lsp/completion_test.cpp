// Completion: the keywords at the start of a line, the variables assigned
// above where a variable number goes, the keys of a GetChoice inside the
// value of an If, and nothing elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "lsp/features.h"

namespace {

// The line being typed goes between these, as line 6.
const std::string ABOVE =
    "Display \"Your name? \"\n"
    "Ask 30 1\n"
    "Display \"Do you run a board (Y/N)? \"\n"
    "GetChoice YN 3\n"
    "Display \"Again? \"\n"
    "GetChoice ynq 3\n";
// The leading line end closes the typed line. The Ask here assigns variable 4 below the cursor,
// and no case expects 4: an assignment has to stand above the typed line to be offered.
const std::string BELOW = "\nAsk 10 4\nListAnswer 4\n";
constexpr int TYPED_LINE = 6;

// The second flag asks for snippets and the third for markdown; the keyword tests below show what
// each changes in the items.
const ClientOptions PLAIN{PositionEncoding::Utf16, false, false};
const ClientOptions SNIPPETS{PositionEncoding::Utf16, true, true};

// The lists are compared as vectors, so the order here counts as much as the spelling.
const std::vector<std::string> KEYWORDS = {
    "Ask",         "Changecolor", "Clearscreen",  "Display",      "Endif", "If",
    "GetChoice",   "ListAnswer",  "OutputAnswer", "PostInfo",     "Quit",  "SetFlag",
    "SetSecurity", "Else",        "LogEntry",     "UpdateBoards",
};

// Besides collecting the labels in order, this holds each list to calling itself complete, which
// lets a client narrow it while typing goes on without asking again.
std::vector<std::string> labels(const Json& list) {
    EXPECT_EQ(list["isIncomplete"], false);
    std::vector<std::string> found;
    for (const Json& item : list["items"]) {
        found.push_back(item["label"]);
    }
    return found;
}

// Gives the first item with that label, or a null Json when there is none.
Json itemLabeled(const Json& items, const std::string& label) {
    const auto item = std::find_if(items.begin(), items.end(),
                                   [&](const Json& i) { return i["label"] == label; });
    return item == items.end() ? Json() : *item;
}

// The completions at the end of a typed line, positions in UTF-16.
Json completionsAfter(const std::string& typed, const ClientOptions& client) {
    const TextDocument document(ABOVE + typed + BELOW, 1);
    const ScriptView view(document, PositionEncoding::Utf16);
    // The column is the byte count of the typed text, which equals its UTF-16 length only for
    // ASCII. Text beyond ASCII needs a column counted by hand, as in the last test.
    return completionsAt(view, {TYPED_LINE, static_cast<int>(typed.size())}, client);
}

struct TypedCase {
    std::string typed;
    std::vector<std::string> labels;
};

TEST(Completion, OffersWhatGoesWhereTheCursorStands) {
    const std::vector<std::string> variables = {"1", "3"};
    // A half-typed word does not narrow the list: "  Get" still brings all keywords, and an open
    // quote with Y still brings all keys. The keys of variable 3 come from both of its GetChoices
    // with letter case ignored: YN gives Y and N, and of ynq just q is new. Variable 1 comes from
    // an Ask, so it has no keys. The number after "Ask 30 " is one to assign, not to read, so
    // nothing is offered there.
    const std::vector<TypedCase> cases = {
        {"", KEYWORDS},
        {"  Get", KEYWORDS},
        {"ListAnswer ", variables},
        {"  listanswer 1", variables},
        {"If ", variables},
        {"OutputAnswer ", variables},
        {"OutputAnswer \"Board: \" ", variables},
        {"If 3 = \"", {"Y", "N", "q"}},
        {"If 3 = \"Y", {"Y", "N", "q"}},
        {"If 1 = \"", {}},
        {"If 3 = \"y\" ", {}},
        {"OutputAnswer \"Boa", {}},
        {"ListAnswer 3 ", {}},
        {"ListAnswer x", {}},
        {"Ask 30 ", {}},
        {"Display \"Hel", {}},
    };
    for (const TypedCase& c : cases) {
        EXPECT_EQ(labels(completionsAfter(c.typed, PLAIN)), c.labels) << "'" << c.typed << "'";
    }
}

TEST(Completion, VariablesTellTheirLatestAssignmentAndQuestion) {
    // Taken as a copy, since the list it is picked from is a temporary that ends with this
    // statement.
    const Json items = completionsAfter("ListAnswer ", PLAIN)["items"];
    ASSERT_EQ(items.size(), 2U);
    // The sort text pads the number to two digits, so that a client sorting by text would put 2
    // ("02") before 10 ("10").
    EXPECT_EQ(items[0], Json::parse(R"({"label": "1", "kind": 6, "detail": "Ask 30",
        "sortText": "01", "documentation": "Your name? ",
        "labelDetails": {"description": "Your name? "}})"));
    // Variable 3 is assigned twice above, by YN and then by ynq. The later one supplies the
    // detail, and the Display just before it supplies the question.
    EXPECT_EQ(items[1], Json::parse(R"({"label": "3", "kind": 6, "detail": "GetChoice ynq",
        "sortText": "03", "documentation": "Again? ",
        "labelDetails": {"description": "Again? "}})"));
}

TEST(Completion, ChoicesAreValues) {
    const Json items = completionsAfter("If 3 = \"", PLAIN)["items"];
    ASSERT_FALSE(items.empty());
    for (const Json& item : items) {
        // 12 is the protocol's completion kind for a value; the variables above have 6 and the
        // keywords below 14.
        EXPECT_EQ(item["kind"], 12) << item;
    }
}

TEST(Completion, KeywordsAsPlainText) {
    const Json items = completionsAfter("", PLAIN)["items"];
    // Keyword codes start at 0, so the highest one plus one is the number of items: one for each
    // code.
    ASSERT_EQ(items.size(), static_cast<std::size_t>(LAST_KEYWORD_CODE + 1));
    for (const Json& item : items) {
        EXPECT_EQ(item["kind"], 14) << item;
        // A client without snippets would insert placeholders such as ${1:variable} literally, so
        // it gets the bare keyword, marked with format 1, plain text.
        EXPECT_EQ(item["insertText"], item["label"]) << item;
        EXPECT_EQ(item["insertTextFormat"], 1) << item;
        EXPECT_FALSE(item["detail"].get<std::string>().empty()) << item;
        EXPECT_EQ(item["documentation"]["kind"], "plaintext") << item;
    }
}

TEST(Completion, KeywordsAsSnippetsOfTheirForms) {
    const Json items = completionsAfter("", SNIPPETS)["items"];
    // Each ${n:...} is a stop for the tab key with its default text, and ${2|ON,OFF|} offers a
    // choice of two. Quit has no fields, yet its item is marked as a snippet (format 2) like the
    // others.
    const std::vector<std::pair<std::string, std::string>> snippets = {
        {"If", "If ${1:variable} = \"${2:value}\""},
        {"Ask", "Ask ${1:maximum} ${2:variable}"},
        {"OutputAnswer", "OutputAnswer \"${1:label}\" ${2:variable}"},
        {"SetFlag", "SetFlag ${1:flag} ${2|ON,OFF|}"},
        {"Changecolor", "Changecolor ${1:15} ${2:0}"},
        {"Quit", "Quit"},
    };
    for (const auto& [label, snippet] : snippets) {
        const Json item = itemLabeled(items, label);
        EXPECT_EQ(item["insertText"], snippet) << label;
        EXPECT_EQ(item["insertTextFormat"], 2) << label;
    }
    const Json ifItem = itemLabeled(items, "If");
    EXPECT_EQ(ifItem["documentation"]["kind"], "markdown");
    const std::string documentation = ifItem["documentation"]["value"];
    // A reverse search from position 0 can match only at the very start, so this checks a prefix
    // without scanning the rest.
    EXPECT_EQ(
        documentation.rfind("`If variable = \"value\"`\n\nrun the following lines only if", 0), 0)
        << documentation;
    EXPECT_NE(documentation.find("\n\n- variable number (1 to 20)"), std::string::npos)
        << documentation;
}

TEST(Completion, NothingInsideADisplayText) {
    const TextDocument document(ABOVE, 1);
    const ScriptView view(document, PositionEncoding::Utf16);
    // Column 12 lies between the u and the r of "Your", inside the quotes.
    EXPECT_EQ(completionsAt(view, {0, 12}, PLAIN)["items"], Json::array());
}

// é is one character of UTF-16 and two bytes of UTF-8: the cursor after the
// blank that follows the label is one further on in UTF-8.
TEST(Completion, ColumnsAfterACharacterBeyondAscii) {
    const TextDocument document(ABOVE + "OutputAnswer \"\xC3\xA9\" " + BELOW, 1);
    const ScriptView utf16(document, PositionEncoding::Utf16);
    const ScriptView utf8(document, PositionEncoding::Utf8);
    const std::vector<std::string> variables = {"1", "3"};
    // OutputAnswer fills columns 0 to 11, the blank is 12, the opening quote 13, é 14, the closing
    // quote 15 and the last blank 16, so the cursor stands at 17. In UTF-8 é also takes column 15,
    // which moves the cursor to 18.
    EXPECT_EQ(labels(completionsAt(utf16, {TYPED_LINE, 17}, PLAIN)), variables);
    EXPECT_EQ(labels(completionsAt(utf8, {TYPED_LINE, 18}, PLAIN)), variables);
    // Just before that blank, right after the label's closing quote.
    EXPECT_TRUE(labels(completionsAt(utf16, {TYPED_LINE, 16}, PLAIN)).empty());
}

}  // namespace

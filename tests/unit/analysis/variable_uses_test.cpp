// Where a script assigns and reads its answer variables, found where the
// readers of the arguments find the numbers, and the question a caller has
// on the screen when a line runs.
#include "analysis/variable_uses.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "script/arguments.h"
#include "script/script_loader.h"

namespace {

// A use as "record:variable assigns|reads offset+length".
std::string useLine(const VariableUse& use) {
    return std::to_string(use.record) + ":" + std::to_string(use.variable) +
           (use.assigns ? " assigns " : " reads ") + std::to_string(use.span.offset) + "+" +
           std::to_string(use.span.length);
}

// The variable of a line as the readers of the arguments read it.
std::optional<int> variableOf(CommandCode code, const std::string& text) {
    switch (code) {
        case CMD_ASK:
            return readAsk(text).variable;
        case CMD_GETCHOICE:
            return readGetChoice(text).variable;
        case CMD_IF:
            return readIf(text).variable;
        case CMD_LISTANSWER:
            return readListAnswer(text);
        case CMD_OUTPUTANSWER:
            return readOutputAnswer(text).variable;
        default:
            return std::nullopt;
    }
}

std::vector<std::string> useLines(const LineStore& store) {
    std::vector<std::string> lines;
    for (const VariableUse& use : variableUses(store)) {
        lines.push_back(useLine(use));
    }
    return lines;
}

struct Record {
    CommandCode code;
    std::string text;
};

// A store of exactly these records, texts as they are, which the reader
// would split or trim.
LineStore storeOf(const std::vector<Record>& records) {
    LineStore store;
    EXPECT_TRUE(store.allocate(std::uint64_t{1} << 30));
    for (const Record& record : records) {
        setLine(store.lines[store.count++], record.code, record.text);
    }
    return store;
}

TEST(VariableUses, EachCommandNamesItsNumberWhereTheRunReadsIt) {
    struct Case {
        CommandCode code;
        std::string text;
        std::vector<std::string> uses;
    };
    const std::vector<Case> cases = {
        {CMD_ASK, "30 3", {"0:3 assigns 3+1"}},
        {CMD_ASK, "30 3 2", {"0:3 assigns 3+1"}},
        {CMD_ASK, "\t 30\t\t+3", {"0:3 assigns 6+2"}},
        {CMD_ASK, "5+1", {"0:1 assigns 1+2"}},  // the sign ends the maximum
        {CMD_ASK, "5 007", {"0:7 assigns 2+3"}},
        {CMD_ASK, "5 -2", {"0:-2 assigns 2+2"}},
        {CMD_ASK, "5 99999999999", {"0:2147483647 assigns 2+11"}},
        {CMD_ASK, "30", {}},
        {CMD_ASK, "x 3", {}},  // no maximum, so the variable is never read
        {CMD_ASK, "5 - 3", {}},
        {CMD_GETCHOICE, "YN 2", {"0:2 assigns 3+1"}},
        {CMD_GETCHOICE, "12 21", {"0:21 assigns 3+2"}},  // the choices are a word, digits or not
        {CMD_GETCHOICE, "Y+1 4", {"0:4 assigns 4+1"}},
        {CMD_GETCHOICE, "YN", {}},
        {CMD_IF, "3 = \"Y\"", {"0:3 reads 0+1"}},
        {CMD_IF, " +12=\"Y\"", {"0:12 reads 1+3"}},
        {CMD_IF, "x = \"Y\"", {}},
        {CMD_LISTANSWER, "021", {"0:21 reads 0+3"}},
        {CMD_LISTANSWER, "0", {"0:0 reads 0+1"}},
        {CMD_LISTANSWER, "3x", {"0:3 reads 0+1"}},
        {CMD_OUTPUTANSWER, "\"Name: \" 3", {"0:3 reads 9+1"}},
        {CMD_OUTPUTANSWER, "\"a 3\"5", {"0:5 reads 5+1"}},
        {CMD_OUTPUTANSWER, "\"\"  14", {"0:14 reads 4+2"}},
        {CMD_OUTPUTANSWER, "7", {"0:7 reads 0+1"}},
        {CMD_OUTPUTANSWER, "x\"5", {"0:5 reads 2+1"}},  // a quote anywhere begins a label
        {CMD_OUTPUTANSWER, "\"a\" b", {}},
        {CMD_OUTPUTANSWER, "\"a 3", {}},
        {CMD_DISPLAY, "\"3\"", {}},
        {CMD_SETSECURITY, "3", {}},
        {CMD_CHANGECOLOR, "3 4", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(useLines(storeOf({{c.code, c.text}})), c.uses) << c.code << " [" << c.text << "]";
    }
}

TEST(VariableUses, ComeInRecordOrderWithTheirRecords) {
    const std::string script =
        "Display \"Name? \"\n"
        "Ask 30 1\n"
        "\n"
        "GetChoice YN 2\n"
        "If 2 = \"Y\"\n"
        "ListAnswer 1\n"
        "Else\n"
        "OutputAnswer \"No: \" 1\n"
        "Endif\n";
    LineStore store;
    ASSERT_TRUE(loadScriptBytes(script, store).loaded());
    EXPECT_EQ(useLines(store),
              (std::vector<std::string>{"1:1 assigns 3+1", "3:2 assigns 3+1", "4:2 reads 0+1",
                                        "5:1 reads 0+1", "7:1 reads 7+1"}));
}

// Every text of up to four pieces, each a blank, a sign, a digit, a quote
// or a letter: enough to put a number before, after or inside a label, a
// word or another number.
std::vector<std::string> shortTexts() {
    const std::vector<std::string> pieces = {"",  " ", "\t", "\f", "+", "-",
                                             "0", "7", "x",  "\"", "="};
    const std::size_t count = pieces.size();
    std::vector<std::string> texts;
    for (std::size_t n = 0; n < count * count * count * count; ++n) {
        std::string text;
        for (std::size_t rest = n, i = 0; i < 4; ++i, rest /= count) {
            text += pieces[rest % count];
        }
        texts.push_back(text);
    }
    return texts;
}

// Each command that names a variable, over every short text: a use exactly
// where the run reads a number, and its characters read back as that number.
TEST(VariableUses, SpansReadBackAsTheNumberTheRunReads) {
    LineStore store = storeOf({{CMD_TEXT, ""}});
    for (const std::string& text : shortTexts()) {
        for (CommandCode code :
             {CMD_ASK, CMD_GETCHOICE, CMD_IF, CMD_LISTANSWER, CMD_OUTPUTANSWER}) {
            const std::optional<int> read = variableOf(code, text);
            setLine(store.lines[0], code, text);
            const std::vector<VariableUse> uses = variableUses(store);
            ASSERT_EQ(uses.size(), read ? 1U : 0U) << code << " [" << text << "]";
            if (read) {
                const TextSpan span = uses[0].span;
                EXPECT_EQ(uses[0].variable, *read);
                EXPECT_EQ(readListAnswer(text.substr(span.offset, span.length)), *read)
                    << code << " [" << text << "]";
            }
        }
    }
}

TEST(VariableUses, TheQuestionIsTheLastDisplaySinceTheAnswerBefore) {
    const LineStore store = storeOf({
        {CMD_DISPLAY, "\"Name?\""},               // 0
        {CMD_ASK, "30 1"},                        // 1
        {CMD_DISPLAY, "\"Hello|there\""},         // 2
        {CMD_CLEARSCREEN, " "},                   // 3
        {CMD_DISPLAY, "\"Board?\" not shown\""},  // 4
        {CMD_GETCHOICE, "YN 2"},                  // 5
        {CMD_IF, "2 = \"Y\""},                    // 6
        {CMD_DISPLAY, "\"Why?\""},                // 7
        {CMD_ASK, "x"},                           // 8: still waits for the caller
        {CMD_LISTANSWER, "1"},                    // 9
    });
    struct Case {
        int record;
        std::string question;
    };
    const std::vector<Case> cases = {
        {0, ""}, {1, "Name?"}, {2, ""}, {3, "Hello|there"}, {5, "Board?"},
        {6, ""}, {8, "Why?"},  {9, ""}, {10, ""},           {-1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(questionBefore(store, c.record), c.question) << "record " << c.record;
    }
}

}  // namespace

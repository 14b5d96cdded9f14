/*
 * Checks the table that turns a command's code into its keyword and a word back into a code, and
 * whose rows tell where a command's variable stands and whether the reader keeps a bare word after
 * the keyword. Several tests run over the codes themselves rather than over a list of names. A
 * LineStore or LineSplitter comes in only where the display form or the splitting is checked.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "script/arguments.h"
#include "script/command_table.h"
#include "script/line_splitter.h"
#include "script_lines.h"

namespace {

using namespace script_tests;

TEST(CommandTable, SpellsEveryKeywordExactly) {
    // The index is the code, so a new command needs its keyword at the same place here. The last
    // two entries stand for blank and unknown lines and are not keywords a script can use.
    const char* expected[COMMAND_COUNT] = {
        "Ask",         "Changecolor", "Clearscreen",  "Display",      "Endif", "If",
        "GetChoice",   "ListAnswer",  "OutputAnswer", "PostInfo",     "Quit",  "SetFlag",
        "SetSecurity", "Else",        "LogEntry",     "UpdateBoards", " ",     "<UNKNOWN COMMAND>"};
    for (int code = 0; code < COMMAND_COUNT; ++code) {
        EXPECT_STREQ(commandKeyword(code), expected[code]) << "code " << code;
    }
}

TEST(CommandTable, FindsEveryKeywordByItsOwnSpelling) {
    // The loop ends before the last two codes, since findCommand does not find their names: " "
    // and "<UNKNOWN COMMAND>" both give CMD_UNKNOWN.
    for (int code = CMD_ASK; code <= CMD_UPDATEBOARDS; ++code) {
        EXPECT_EQ(findCommand(commandKeyword(code)), code);
    }
}

TEST(CommandTable, IgnoresTheCaseOfLettersOnly) {
    struct Case {
        const char* word;
        CommandCode code;
    };
    // The whole word must match, so one letter short or over is unknown. The bytes c1 and e1 are A
    // and a with the top bit set; folding that dropped this bit would take them for Ask.
    const Case cases[] = {
        {"GetChoice", CMD_GETCHOICE},
        {"getchoice", CMD_GETCHOICE},
        {"GETCHOICE", CMD_GETCHOICE},
        {"gEtChOiCe", CMD_GETCHOICE},
        {"ENDIF", CMD_ENDIF},
        {"changeCOLOR", CMD_CHANGECOLOR},
        {"GetChoic", CMD_UNKNOWN},
        {"GetChoices", CMD_UNKNOWN},
        {"", CMD_UNKNOWN},
        {" ", CMD_UNKNOWN},
        {"<UNKNOWN COMMAND>", CMD_UNKNOWN},
        {"Qu1t", CMD_UNKNOWN},
        {"\xc1sk", CMD_UNKNOWN},  // no folding beyond a to z
        {"\xe1SK", CMD_UNKNOWN},
        {"Ask\"", CMD_UNKNOWN},
        {"If=", CMD_UNKNOWN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findCommand(c.word), c.code) << '"' << c.word << '"';
    }
}

TEST(CommandTable, DisplayFormIsKeywordBlankText) {
    struct Case {
        Line line;
        std::string shown;
    };
    const Case cases[] = {
        {{CMD_CLEARSCREEN, " "}, "Clearscreen  "},
        {{CMD_QUIT, " "}, "Quit  "},
        {{CMD_ASK, "40 1"}, "Ask 40 1"},
        {{CMD_ENDIF, ""}, "Endif "},
        {{CMD_TEXT, ""}, "  "},
        {{CMD_TEXT, " "}, "   "},
        {{CMD_UNKNOWN, "Hello 12"}, "<UNKNOWN COMMAND> Hello 12"},
    };
    for (const Case& c : cases) {
        LineStore store = storeOf({c.line});
        EXPECT_EQ(displayForm(store.lines[0]), c.shown);
    }
    // 17 characters of keyword, one blank and 234 of text make 252.
    LineStore longest = storeOf({{CMD_UNKNOWN, std::string(234, 'x')}});
    EXPECT_EQ(displayForm(longest.lines[0]).size(), 252u);
}

// The variable a line names is read where its row puts it, and only for a
// command whose row gives it one; a field before it that cannot be read
// leaves it unread, as in a run.
TEST(CommandTable, TheAnswerVariableIsReadFromTheFieldItsRowNames) {
    struct Case {
        CommandCode code;
        const char* text;
        std::optional<int> variable;
        std::size_t offset = 0;
    };
    // The offset is the number's place in the text, counted from 0. In "a b" 6 the quoted field
    // takes 0 to 4 and the blank 5, so the variable is read at 6. With the quote left open that
    // field cannot be read, and the 6 after it gives no variable.
    const Case cases[] = {
        {CMD_ASK, "30 7 2", 7, 3},
        {CMD_ASK, "30", std::nullopt},
        {CMD_ASK, "x 7", std::nullopt},
        {CMD_GETCHOICE, "YN 4", 4, 3},
        {CMD_GETCHOICE, "12 -3", -3, 3},
        {CMD_GETCHOICE, "", std::nullopt},
        {CMD_IF, "3 = \"y\"", 3, 0},
        {CMD_IF, "= \"y\"", std::nullopt},
        {CMD_LISTANSWER, " 5", 5, 1},
        {CMD_OUTPUTANSWER, "\"a b\" 6", 6, 6},
        {CMD_OUTPUTANSWER, "6", 6, 0},
        {CMD_OUTPUTANSWER, "\"open 6", std::nullopt},
        {CMD_CHANGECOLOR, "7 1", std::nullopt},
        {CMD_SETSECURITY, "7", std::nullopt},
        {CMD_SETFLAG, "A1 ON", std::nullopt},
        {CMD_UNKNOWN, "7", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<NumberAt> read = variableNumber(c.code, c.text);
        ASSERT_EQ(read.has_value(), c.variable.has_value())
            << commandKeyword(c.code) << " " << c.text;
        if (read) {
            EXPECT_EQ(read->value, *c.variable) << c.text;
            EXPECT_EQ(read->offset, c.offset) << c.text;
        }
    }
}

TEST(CommandTable, AskAndGetChoiceAssignTheirVariableIfListAnswerAndOutputAnswerReadIt) {
    for (int number = 0; number < COMMAND_COUNT; ++number) {
        const auto code = static_cast<CommandCode>(number);
        const bool assigns = code == CMD_ASK || code == CMD_GETCHOICE;
        const bool reads = code == CMD_IF || code == CMD_LISTANSWER || code == CMD_OUTPUTANSWER;
        EXPECT_EQ(assignsVariable(code), assigns) << commandKeyword(code);
        EXPECT_EQ(readsVariable(code), reads) << commandKeyword(code);
    }
    EXPECT_EQ(variableFieldOf(CMD_OUTPUTANSWER).name, "variable");
    EXPECT_EQ(variableFieldOf(CMD_ASK).last, 20);
}

// After a keyword whose row keeps the first word, a bare word that is no
// keyword is that command's own; after any other, it begins a command of its
// own, as the same word does in second place.
TEST(CommandTable, TheReaderKeepsTheFirstWordAfterAKeywordOnlyWhereItsRowSaysSo) {
    LineSplitter splitter;
    for (int code = CMD_ASK; code <= LAST_KEYWORD_CODE; ++code) {
        // A kept word gives two lines, the keyword with its Hello and then the second Hello;
        // otherwise each Hello is a line of its own and there are three.
        const std::string line = std::string(commandKeyword(code)) + " Hello Hello\n";
        const bool keeps = commandRow(code).wordsAfter == WordsAfter::KeepFirst;
        EXPECT_EQ(splitter.split(line).size(), keeps ? 2u : 3u) << line;
    }
    // The loop takes its expectation from the table, so it would agree with a wrong row; these two
    // are fixed by name.
    EXPECT_EQ(commandRow(CMD_GETCHOICE).wordsAfter, WordsAfter::KeepFirst);
    EXPECT_EQ(commandRow(CMD_SETFLAG).wordsAfter, WordsAfter::KeepFirst);
}

TEST(CommandTable, ACodeOutsideTheTableHasTheRowOfAnUnknownCommand) {
    for (int code : {-1, COMMAND_COUNT, 1000}) {
        // Comparing addresses shows that it is the very same row. COMMAND_COUNT is the first code
        // past the end.
        EXPECT_EQ(&commandRow(code), &commandRow(CMD_UNKNOWN));
        EXPECT_STREQ(commandKeyword(code), "<UNKNOWN COMMAND>");
    }
}

}  // namespace

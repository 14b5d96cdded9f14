/*
 * Checks the table that ties command codes to keywords. commandKeyword goes from code to spelling,
 * findCommand from a word back to its code, and displayForm uses the spelling to show a stored
 * line. The last two entries, for blank and unknown lines, have a spelling for display but are not
 * keywords a script can use.
 */
#include <gtest/gtest.h>

#include <string>

#include "script/command_table.h"
#include "script_lines.h"

namespace {

using namespace script_tests;

TEST(CommandTable, SpellsEveryKeywordExactly) {
    // The position in this list is the command code, so the order matters as much as the spelling.
    const char* expected[COMMAND_COUNT] = {
        "Ask",         "Changecolor", "Clearscreen",  "Display",      "Endif", "If",
        "GetChoice",   "ListAnswer",  "OutputAnswer", "PostInfo",     "Quit",  "SetFlag",
        "SetSecurity", "Else",        "LogEntry",     "UpdateBoards", " ",     "<UNKNOWN COMMAND>"};
    for (int code = 0; code < COMMAND_COUNT; ++code) {
        EXPECT_STREQ(commandKeyword(code), expected[code]) << "code " << code;
    }
}

TEST(CommandTable, FindsEveryKeywordByItsOwnSpelling) {
    // Stops at UpdateBoards because the blank entry after it does not find itself: looking up " "
    // gives CMD_UNKNOWN.
    for (int code = CMD_ASK; code <= CMD_UPDATEBOARDS; ++code) {
        EXPECT_EQ(findCommand(commandKeyword(code)), code);
    }
}

// The whole word must match: one letter fewer, one more or an attached quote makes it unknown. The
// bytes \xc1 and \xe1 are A and a with the high bit set, so a comparison that dropped that bit
// would wrongly find Ask.
TEST(CommandTable, IgnoresTheCaseOfLettersOnly) {
    struct Case {
        const char* word;
        CommandCode code;
    };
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
    // The separating blank is added even when the text is empty or itself a blank, hence the two
    // blanks after Clearscreen.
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
    LineStore longest = storeOf({{CMD_UNKNOWN, std::string(234, 'x')}});
    // 17 characters of keyword, one blank and 234 of text.
    EXPECT_EQ(displayForm(longest.lines[0]).size(), 252u);
}

}  // namespace

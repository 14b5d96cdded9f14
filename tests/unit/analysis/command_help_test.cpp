// The help of each command: what it means, the form of its line, and its
// fields with the ranges the checks hold them to.
#include "analysis/command_help.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/command_table.h"

namespace {

// Walks the codes as numbers, so it relies on the keywords lying without a gap from CMD_ASK to
// LAST_KEYWORD_CODE. A keyword added past that last code would not be tested.
TEST(CommandHelp, EveryCommandHasAMeaningAndAFormThatBeginsWithItsKeyword) {
    for (int code = CMD_ASK; code <= LAST_KEYWORD_CODE; ++code) {
        const CommandHelp help = commandHelp(static_cast<CommandCode>(code));
        const std::string keyword = commandKeyword(code);
        EXPECT_FALSE(help.meaning.empty()) << keyword;
        // The space after the keyword keeps a longer word that merely begins with it from passing;
        // a form without fields, such as "Quit", has to equal the keyword.
        EXPECT_TRUE(help.form == keyword || help.form.starts_with(keyword + " "))
            << keyword << ": " << help.form;
        for (const FieldHelp& field : help.fields) {
            EXPECT_FALSE(field.name.empty() || field.meaning.empty()) << keyword;
        }
    }
}

TEST(CommandHelp, FormsWriteTheFieldsAsALineHasThem) {
    struct Case {
        CommandCode code;
        std::string form;
    };
    // Brackets mark an optional part and the bar a choice of words, while the double quotes are
    // typed as they stand.
    const std::vector<Case> cases = {
        {CMD_ASK, "Ask maximum variable [minimum]"},
        {CMD_IF, "If variable = \"value\""},
        {CMD_OUTPUTANSWER, "OutputAnswer [\"label\"] variable"},
        {CMD_SETFLAG, "SetFlag flag ON|OFF"},
        {CMD_QUIT, "Quit"},
        {CMD_TEXT, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(commandHelp(c.code).form, c.form);
    }
}

// The fields of a command as "name range", an optional one in brackets.
std::vector<std::string> fieldLines(CommandCode code) {
    std::vector<std::string> lines;
    // The loop binds to a data member, so a help returned by value lives until the loop ends.
    for (const FieldHelp& field : commandHelp(code).fields) {
        const std::string line = field.name + " " + field.range;
        lines.push_back(field.optional ? "[" + line + "]" : line);
    }
    return lines;
}

TEST(CommandHelp, FieldsCarryTheirRanges) {
    // These are the limits that the range findings in check_test.cpp name, such as "variable 21 is
    // not in 1 to 20", so a changed limit touches both tests.
    EXPECT_EQ(fieldLines(CMD_ASK),
              (std::vector<std::string>{"maximum length 1 to 255", "variable number 1 to 20",
                                        "[minimum length 1 to 255]"}));
    // The form shows a single "flag", but its letter and number are two fields, each with its own
    // range.
    EXPECT_EQ(
        fieldLines(CMD_SETFLAG),
        (std::vector<std::string>{"flag letter A to D", "flag number 1 to 8", "switch ON or OFF"}));
    EXPECT_EQ(fieldLines(CMD_CHANGECOLOR),
              (std::vector<std::string>{"foreground 0 to 15", "background 0 to 7"}));
    EXPECT_EQ(fieldLines(CMD_SETSECURITY), (std::vector<std::string>{"level 0 to 32000"}));
    EXPECT_EQ(fieldLines(CMD_GETCHOICE),
              (std::vector<std::string>{"choice characters 2 to 20 characters",
                                        "variable number 1 to 20"}));
    EXPECT_EQ(fieldLines(CMD_CLEARSCREEN), std::vector<std::string>{});
}

TEST(CommandHelp, LinesThatAreNoCommandHaveOnlyAMeaning) {
    for (CommandCode code : {CMD_TEXT, CMD_UNKNOWN}) {
        const CommandHelp help = commandHelp(code);
        EXPECT_FALSE(help.meaning.empty());
        EXPECT_TRUE(help.form.empty() && help.fields.empty() && help.notes.empty());
    }
    // Text and an unknown command must be told apart by their meaning, as all else in their help
    // is empty.
    EXPECT_NE(commandHelp(CMD_TEXT).meaning, commandHelp(CMD_UNKNOWN).meaning);
}

}  // namespace

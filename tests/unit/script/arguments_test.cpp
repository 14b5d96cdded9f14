/*
 * Checks the argument text of script commands in both directions. Builder functions join typed
 * fields into one string, the field functions split such a string back into texts for a dialog,
 * and the read functions turn it into numbers and words for the simulator. The two splitting sides
 * follow different rules for quotes and malformed numbers, so the same input can give different
 * results. Numbers that cannot be read come back as empty optionals, not as zero.
 */
#include <gtest/gtest.h>

#include <climits>

#include "script/arguments.h"

namespace {

TEST(BuildArgument, JoinsTheTypingsUnchanged) {
    EXPECT_EQ(askArgument("80", "3", ""), "80 3");
    // An empty minimum, as in the call above, is left out together with its separating blank.
    EXPECT_EQ(askArgument("80", "3", "10"), "80 3 10");
    // The two blanks are the separator and the one typed before the 3; nothing is trimmed or
    // checked for range.
    EXPECT_EQ(askArgument("5", " 3.", "10"), "5  3. 10");  // as typed, minimum above maximum
    EXPECT_EQ(changeColorArgument(15, 0), "15 0");
    EXPECT_EQ(changeColorArgument(14, 1), "14 1");
    EXPECT_EQ(quotedArgument("Hello|World"), "\"Hello|World\"");
    EXPECT_EQ(quotedArgument("  lead \" quote"), "\"  lead \" quote\"");
    EXPECT_EQ(ifArgument("3", "Yes"), "3 = \"Yes\"");
    EXPECT_EQ(ifArgument("2", "New York"), "2 = \"New York\"");
    EXPECT_EQ(getChoiceArgument("ABCD", "12"), "ABCD 12");
    EXPECT_EQ(outputAnswerArgument("Name: ", "3"), "\"Name: \" 3");
    // Without a label the quotes go too, which lets the reading side tell the two forms apart by
    // the first character.
    EXPECT_EQ(outputAnswerArgument("", "3"), "3");
    EXPECT_EQ(setFlagArgument("D7", "ON"), "D7 ON");
}

TEST(DialogFields, TakeAnExistingLineApart) {
    AskFields three = askFields("80 3 10");
    EXPECT_EQ(three.maximum, "80");
    EXPECT_EQ(three.variable, "3");
    EXPECT_EQ(three.minimum, "10");
    AskFields two = askFields("80\t3");
    EXPECT_EQ(two.variable, "3");
    EXPECT_EQ(two.minimum, "");
    AskFields none = askFields(" ");
    EXPECT_EQ(none.maximum, "");

    EXPECT_EQ(quotedTextField("\"Hello|World\""), "Hello|World");
    // The first and last characters are dropped without checking that they are quotes.
    EXPECT_EQ(quotedTextField("Hello"), "ell");  // read from a file without its quotes
    EXPECT_EQ(quotedTextField(" "), "");
    EXPECT_EQ(quotedTextField("\"\""), "");

    IfFields test = ifFields("2 = \"New York\"");
    EXPECT_EQ(test.variable, "2");
    EXPECT_EQ(test.value, "New York");

    GetChoiceFields choice = getChoiceFields("ABCD 12");
    EXPECT_EQ(choice.choices, "ABCD");
    EXPECT_EQ(choice.variable, "12");

    OutputAnswerFields labelled = outputAnswerFields("\"Name: \" 3");
    EXPECT_EQ(labelled.label, "Name: ");
    EXPECT_EQ(labelled.variable, "3");
    OutputAnswerFields bare = outputAnswerFields("7");
    EXPECT_EQ(bare.label, "");
    EXPECT_EQ(bare.variable, "7");
    // The label ends at the second quote. What remains is b" 3, and its first word becomes the
    // variable, even though it is no number.
    OutputAnswerFields quoteInLabel = outputAnswerFields("\"a\"b\" 3");
    EXPECT_EQ(quoteInLabel.label, "a");
    EXPECT_EQ(quoteInLabel.variable, "b\"");

    SetFlagFields flag = setFlagFields("D7 ON");
    EXPECT_EQ(flag.flag, "D7");
    EXPECT_EQ(flag.onOff, "ON");
}

TEST(IfValue, IsEverythingAfterTheFirstQuoteButTheLastCharacter) {
    EXPECT_EQ(ifValue("3 = \"Yes\""), "Yes");
    EXPECT_EQ(ifValue("3 = \"say \"hi\"\""), "say \"hi\"");
    // The last character goes whether or not it is a quote: "open" loses its n.
    EXPECT_EQ(ifValue("3 = \"open"), "ope");
    EXPECT_EQ(ifValue("3 = \""), "");
    EXPECT_EQ(ifValue("3 = \"\""), "");
    // With no quote at all there is no value, and the unquoted word is not used instead.
    EXPECT_EQ(ifValue("3 = Yes"), "");
}

TEST(SimulatorValues, ReadNumbersAsScanfDoes) {
    AskValues ask = readAsk("80 3 10");
    EXPECT_EQ(ask.maximum, 80);
    EXPECT_EQ(ask.variable, 3);
    EXPECT_EQ(ask.minimum, 10);
    AskValues noMinimum = readAsk("80 3");
    EXPECT_EQ(noMinimum.variable, 3);
    EXPECT_FALSE(noMinimum.minimum);
    // Reading 2 leaves ".5 3"; a point cannot start a whole number, so the variable and everything
    // after it stay unset.
    AskValues fraction = readAsk("2.5 3");  // the fraction stops the reading
    EXPECT_EQ(fraction.maximum, 2);
    EXPECT_FALSE(fraction.variable);
    EXPECT_FALSE(fraction.minimum);
    AskValues letters = readAsk("5x 3");
    EXPECT_EQ(letters.maximum, 5);
    EXPECT_FALSE(letters.variable);
    EXPECT_FALSE(readAsk(" ").maximum);
    // Leading white space and a plus sign are accepted, and a negative variable number is passed
    // on.
    EXPECT_EQ(readAsk("\t+7 -2").variable, -2);

    ColorValues color = readChangeColor("14 1");
    EXPECT_EQ(color.foreground, 14);
    EXPECT_EQ(color.background, 1);
    // Reading sets no upper limit on a colour: 20 comes through unchanged.
    EXPECT_EQ(readChangeColor("20 0").foreground, 20);
    EXPECT_FALSE(readChangeColor("x 1").foreground);
    // A failed first number also leaves the second unset; the reader does not skip ahead to the 1.
    EXPECT_FALSE(readChangeColor("x 1").background);

    EXPECT_EQ(readListAnswer("12"), 12);
    EXPECT_EQ(readListAnswer(" 3."), 3);
    EXPECT_FALSE(readListAnswer("x"));
    EXPECT_FALSE(readListAnswer("-"));
    // Values too large for an int are held at its limits and do not wrap round.
    EXPECT_EQ(readListAnswer("99999999999"), INT_MAX);
    EXPECT_EQ(readListAnswer("-99999999999"), INT_MIN);
}

TEST(SimulatorValues, ReadTextsAndWords) {
    EXPECT_EQ(readDisplay("\"Hello|World\""), "Hello|World");
    // Text stops at the second quote here, where ifValue would run on to the end of the line.
    EXPECT_EQ(readDisplay("\"Hi\" there\""), "Hi");
    // A missing closing quote costs nothing: the text runs to the end, and no character is cut off
    // as in ifValue.
    EXPECT_EQ(readDisplay("\"open"), "open");
    EXPECT_EQ(readDisplay("x"), "");
    EXPECT_EQ(readDisplay(""), "");

    IfValues test = readIf("3 = \"Yes\"");
    EXPECT_EQ(test.variable, 3);
    EXPECT_EQ(test.value, "Yes");
    EXPECT_FALSE(readIf("x = \"a\"").variable);

    GetChoiceValues choice = readGetChoice("YN 7");
    EXPECT_EQ(choice.choices, "YN");
    EXPECT_EQ(choice.variable, 7);
    // The choices are a single word, so B stands where the number should be and the variable stays
    // unset.
    GetChoiceValues blankInChoices = readGetChoice("A B 7");
    EXPECT_EQ(blankInChoices.choices, "A");
    EXPECT_FALSE(blankInChoices.variable);
    EXPECT_EQ(readGetChoice(" ").choices, "");

    OutputAnswerValues labelled = readOutputAnswer("\"Name: \" 3");
    EXPECT_TRUE(labelled.hasLabel);
    EXPECT_EQ(labelled.label, "Name: ");
    EXPECT_EQ(labelled.variable, 3);
    OutputAnswerValues bare = readOutputAnswer("3");
    EXPECT_FALSE(bare.hasLabel);
    EXPECT_EQ(bare.variable, 3);
    OutputAnswerValues quoteInLabel = readOutputAnswer("\"a\"b\" 3");
    EXPECT_EQ(quoteInLabel.label, "a");
    // After the label a the rest is b" 3, which does not start with a number. The dialog side
    // takes b" as the variable from the same line.
    EXPECT_FALSE(quoteInLabel.variable);
    OutputAnswerValues unclosed = readOutputAnswer("\"abc");
    EXPECT_EQ(unclosed.label, "abc");
    EXPECT_FALSE(unclosed.variable);
}

// The second character of the switch word decides: xn counts as on, while a lone N or a missing
// word counts as off. The letter is the very first character, taken without skipping blanks,
// folding case or checking its range, so " " gives a blank and E is accepted.
TEST(SimulatorValues, ReadSetFlagLetterNumberAndSwitch) {
    struct Case {
        const char* text;
        std::optional<char> letter;
        std::optional<int> number;
        bool on;
    };
    const Case cases[] = {
        {"D7 ON", 'D', 7, true},
        {"b8 off", 'b', 8, false},
        {"A1 On", 'A', 1, true},
        {"A1 xn", 'A', 1, true},
        {"E1 ON", 'E', 1, true},
        {"A1", 'A', 1, false},
        {"A1 N", 'A', 1, false},
        {" ", ' ', std::nullopt, false},
        {"", std::nullopt, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SetFlagValues flag = readSetFlag(c.text);
        EXPECT_EQ(flag.letter, c.letter) << c.text;
        EXPECT_EQ(flag.number, c.number) << c.text;
        EXPECT_EQ(flag.on(), c.on) << c.text;
    }
    EXPECT_EQ(readSetFlag("D7 ON").onOff, "ON");
    EXPECT_FALSE(readSetFlag("A1").onOff);
}

TEST(ArgumentWord, CountsRunsOfNonWhiteSpace) {
    // Words are counted from 0, tab and vertical tab separate them like blanks, and an index past
    // the last word gives an empty string.
    EXPECT_EQ(argumentWord("  a\tbb \v c ", 0), "a");
    EXPECT_EQ(argumentWord("  a\tbb \v c ", 1), "bb");
    EXPECT_EQ(argumentWord("  a\tbb \v c ", 2), "c");
    EXPECT_EQ(argumentWord("  a\tbb \v c ", 3), "");
    EXPECT_EQ(argumentWord("", 0), "");
}

}  // namespace

// The dummy caller's typing: Ask answers and GetChoice keys.
#include <gtest/gtest.h>

#include "sim_fixture.h"

namespace {

using namespace sim_tests;

// Feeds keys to Ask and GetChoice through the scripted terminal and checks the stored answer, the
// screen and the cursor. Keys pushed before execute are read ahead of those passed to it. The
// terminal records the picture and the cursor at every wait for a key, so index n shows the state
// just before key n, counted from 0, is taken. Variables are numbered from 1 in a script but from
// 0 in the answers of the returned state.
class SimInputTest : public SimTest {};

std::pair<int, int> at(const CursorState& cursor) {
    return {cursor.row, cursor.col};
}

TEST_F(SimInputTest, AskAnswersOnTheRowOfTheQuestion) {
    SimulationState state =
        execute({{CMD_DISPLAY, "\"Name? \""}, {CMD_ASK, "10 1"}, {CMD_DISPLAY, "\"#\""}}, "Bob\r");
    EXPECT_EQ(trimmedRow(0), "Name? Bob");
    // The question fills columns 0 to 5, so the three typed letters stand in 6 to 8.
    EXPECT_TRUE(allAttr(0, 6, 8, 15));
    EXPECT_EQ(trimmedRow(1), "#");
    EXPECT_EQ(state.answers[0], "Bob");
    EXPECT_TRUE(state.assigned[0]);
    // One wait for each of B, o, b and Enter; the last finds the cursor behind the b, in column 9.
    ASSERT_EQ(terminal.cursorsAtWaits.size(), 4u);
    EXPECT_EQ(at(terminal.cursorsAtWaits[0]), std::make_pair(0, 6));
    EXPECT_EQ(at(terminal.cursorsAtWaits[3]), std::make_pair(0, 9));
    EXPECT_EQ(cursorState().row, 25);  // hidden again
}

// The f is dropped without ending the question, so Enter is still needed.
TEST_F(SimInputTest, AskMaximumFiveIgnoresTheSixthCharacter) {
    SimulationState state = execute({{CMD_ASK, "5 2"}}, "abcdef\r");
    EXPECT_EQ(state.answers[1], "abcde");
    EXPECT_EQ(trimmedRow(0), "abcde");
}

// The third number is the minimum. Enter after two characters is refused but the typing is kept,
// so a single c completes the answer.
TEST_F(SimInputTest, AskMinimumThreeRefusesTwoAndTakesThree) {
    SimulationState state = execute({{CMD_ASK, "10 1 3"}, {CMD_DISPLAY, "\"#\""}}, "ab\rc\r");
    EXPECT_EQ(shownRows(screenNow()),
              (std::vector<std::string>{"0: ab", "1: Minimum of 3 characters required.", "2: abc",
                                        "3: #"}));
    EXPECT_TRUE(allAttr(1, 0, 33, ATTR_NORMAL));
    EXPECT_TRUE(allAttr(2, 0, 2, 15));
    // After the refusal the cursor waits behind the characters shown again.
    ASSERT_EQ(terminal.cursorsAtWaits.size(), 5u);
    EXPECT_EQ(at(terminal.cursorsAtWaits[3]), std::make_pair(2, 2));
    EXPECT_EQ(state.answers[0], "abc");
}

// The letters run on through the alphabet, so a wrap in the wrong column would show: the 80th is b
// and the 81st is c.
TEST_F(SimInputTest, AskRefusalShowsALongTypingAgainAsItWasTyped) {
    std::string typed;
    for (int i = 0; i < 85; ++i) {
        typed += static_cast<char>('a' + i % 26);
    }
    SimulationState state =
        execute({{CMD_ASK, "100 1 86"}, {CMD_DISPLAY, "\"#\""}}, typed + "\rz\r");
    // The wait after the refusal: the typing wraps after column 79 again, and
    // the cursor stands where the 86th character goes.
    ASSERT_EQ(terminal.atWaits.size(), 88u);
    EXPECT_EQ(shownRows(terminal.atWaits[86]),
              (std::vector<std::string>{"0: " + typed.substr(0, 80), "1: " + typed.substr(80),
                                        "2: Minimum of 86 characters required.",
                                        "3: " + typed.substr(0, 80), "4: " + typed.substr(80)}));
    EXPECT_EQ(terminal.atWaits[86].attr(3, 79), 15);
    EXPECT_EQ(terminal.atWaits[86].attr(4, 4), 15);
    EXPECT_EQ(at(terminal.cursorsAtWaits[86]), std::make_pair(4, 5));
    EXPECT_EQ(at(terminal.cursorsAtWaits[87]), std::make_pair(4, 6));
    // The next character lands there; the 80th stays.
    EXPECT_EQ(shownRows(screenNow()),
              (std::vector<std::string>{"0: " + typed.substr(0, 80), "1: " + typed.substr(80),
                                        "2: Minimum of 86 characters required.",
                                        "3: " + typed.substr(0, 80), "4: " + typed.substr(80) + "z",
                                        "5: #"}));
    EXPECT_EQ(state.answers[0], typed + "z");
}

// 21 is the highest variable there is, kept at index 20.
TEST_F(SimInputTest, AskKeepsTwentyOneVariables) {
    SimulationState state = execute({{CMD_ASK, "5 21"}, {CMD_LISTANSWER, "21"}}, "last\r");
    EXPECT_EQ(state.answers[20], "last");
    EXPECT_EQ(trimmedRow(1), "last");
}

// The removed characters are overwritten with blanks that keep the typing colour, 15.
TEST_F(SimInputTest, AskBackspaceRemovesTheLastCharacter) {
    SimulationState state = execute({{CMD_ASK, "10 1"}}, "abc\b\b\r");
    EXPECT_EQ(state.answers[0], "a");
    EXPECT_EQ(rowText(0, 0, 2), "a  ");
    EXPECT_EQ(rowAttrs(0, 1, 2), (std::vector<int>{15, 15}));
}

// Backspace does not go back to the row above, so the 80 characters stay in the answer as well as
// on the screen and z becomes the 81st.
TEST_F(SimInputTest, AskBackspaceAtColumnZeroDoesNothing) {
    // 80 characters fill row 0 and put the output at row 1, column 0.
    std::string row(80, 'a');
    SimulationState state = execute({{CMD_ASK, "100 1"}}, row + "\b\bz\r");
    EXPECT_EQ(rowText(0), row);
    EXPECT_EQ(trimmedRow(1), "z");
    EXPECT_EQ(state.answers[0], row + "z");
}

TEST_F(SimInputTest, AskIgnoresEscAndExtendedKeysAndResetsTheColour) {
    terminal.pushKeys({KEYCODE_ESC, extendedKey(SCAN_F1), extendedKey(SCAN_UP)});
    SimulationState state =
        execute({{CMD_CHANGECOLOR, "14 1"}, {CMD_ASK, "5 1"}, {CMD_DISPLAY, "\"Q\""}}, "x\r");
    EXPECT_EQ(state.answers[0], "x");
    // Changecolor's 14 on 1 would give 1 * 16 + 14 = 30 here; Ask types in 15 whatever was set
    // before.
    EXPECT_EQ(cellAttr(0, 0), 15);
    EXPECT_EQ(trimmedRow(1), "Q");
    EXPECT_EQ(cellAttr(1, 0), 15);  // bright white on black, not Changecolor's
    EXPECT_EQ(state.foreground, 15);
    EXPECT_EQ(state.background, 0);
}

// F1, Esc and x are passed over until Y matches. The answer keeps the case of the key, not that of
// the choice, and the If still finds it equal to y.
TEST_F(SimInputTest, GetChoiceTakesAnUpperCaseYAndKeepsIt) {
    terminal.pushKeys({extendedKey(SCAN_F1), KEYCODE_ESC});
    SimulationState state = execute({{CMD_GETCHOICE, "yn 2"},
                                     {CMD_IF, "2 = \"y\""},
                                     {CMD_DISPLAY, "\"yes\""},
                                     {CMD_ENDIF, " "}},
                                    "xY");
    EXPECT_EQ(state.answers[1], "Y");
    EXPECT_TRUE(state.assigned[1]);
    EXPECT_EQ(shownRows(screenNow()), (std::vector<std::string>{"0: Y", "1: yes"}));
    EXPECT_EQ(cellAttr(0, 0), 15);
    EXPECT_EQ(cursorState().row, 25);
}

TEST_F(SimInputTest, GetChoiceComparesChoicesInLowerCase) {
    SimulationState state = execute({{CMD_GETCHOICE, "YN 3"}}, "qn");
    EXPECT_EQ(state.answers[2], "n");
}

// One choice that can be typed is enough to make the line wait; with control codes alone it would
// be passed over.
TEST_F(SimInputTest, GetChoiceWithOneChoiceAKeyGivesWaitsForIt) {
    // Only the code page character can be typed among control codes.
    SimulationState state = execute({{CMD_GETCHOICE, "\x01\x7f\x82 3"}}, "q\x82");
    EXPECT_EQ(state.answers[2], "\x82");
    EXPECT_EQ(cellChar(0, 0), 0x82);
}

TEST_F(SimInputTest, GetChoiceOfCodePageLettersIsPassedOverWhereNoKeyGivesThem) {
    terminal.highCharacters = false;  // a terminal that is not UTF-8
    SimulationState state = execute({{CMD_GETCHOICE, "\x82\x9c 3"}}, "");
    EXPECT_EQ(state.answers[2], "") << "no key was waited for";
    // The EXPECT above does not leave the test when it fails, so this line is reached either way.
    terminal.highCharacters = true;
}

// The 23 bars put q on row 23, the last of the window. The line end after the key b scrolls
// everything up by one: top is lost, qb moves to row 22 and the new row has attribute 0, black on
// black.
TEST_F(SimInputTest, GetChoiceOnTheLastRowScrollsInABlackRow) {
    std::string bars(23, '|');
    SimulationState state =
        execute({{CMD_DISPLAY, "\"top" + bars + "q\""}, {CMD_GETCHOICE, "ab 1"}}, "b");
    EXPECT_EQ(trimmedRow(22), "qb");
    EXPECT_EQ(trimmedRow(0), "");
    EXPECT_EQ(trimmedRow(23), "");
    EXPECT_TRUE(allAttr(23, 0, 79, 0));
    EXPECT_EQ(screenCaller->window().row(), 23);
    EXPECT_EQ(screenCaller->window().column(), 0);
    EXPECT_EQ(state.answers[0], "b");
}

}  // namespace

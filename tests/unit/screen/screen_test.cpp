/*
 * Exercises a text screen of 25 rows by 80 columns, both counted from 0: a test calls the drawing
 * functions, then reads characters and attributes back from the cells. The fixture also supplies
 * the terminal, so keys can be queued and a window that is too small can be set up. The end of the
 * program arrives as a thrown ProgramEnded, which lets a test look at its status, output and
 * notice.
 */
#include "support/screen_fixture.h"

using Screen = ScreenTest;

TEST_F(Screen, TextRunsOnIntoTheNextRow) {
    putText("abc", 3, 78, 31);
    EXPECT_EQ(rowText(3, 78, 79), "ab");
    EXPECT_EQ(rowText(4, 0, 0), "c");
    EXPECT_EQ(cellAttr(4, 0), 31);
}

TEST_F(Screen, WritesPastTheLastCellAreDropped) {
    ScreenPicture before = screenNow();
    putText("xyz", 24, 79, 31);
    // Only 10 of the 500 fit from column 70, covering the x written before; the clipped text then
    // replaces the last two, which leaves eight # and "ta".
    putRepeated('#', 500, 24, 70, 79);
    putCell(25, 0, '!', 79);
    putCell(-1, 0, '!', 79);
    putTextClipped("tail", 24, 78, 79, 47);
    EXPECT_EQ(rowText(24, 70, 79), "########ta");
    EXPECT_EQ(cellChar(23, 79), before.charAt(23, 79));
}

TEST_F(Screen, RepeatedAndClippedWrites) {
    ScreenPicture before = screenNow();
    putRepeated('x', 0, 5, 5, 31);
    putRepeated('x', -3, 5, 5, 31);
    EXPECT_EQ(screenNow(), before);

    putRepeated('=', 4, 5, 10, 14);
    EXPECT_EQ(rowText(5, 9, 14), " ==== ");
    EXPECT_TRUE(allAttr(5, 10, 13, 14));

    std::string hundred(100, 'k');
    // The fourth argument is the last column, inclusive: 0 to 79 leaves 80 of the 100 characters,
    // and unlike in putText the rest does not run on into row 7.
    putTextClipped(hundred.c_str(), 6, 0, 79, 47);
    EXPECT_EQ(rowText(6), std::string(80, 'k'));
    EXPECT_EQ(rowText(7, 0, 0), " ");
    putTextClipped("short", 8, 3, 79, 47);
    EXPECT_EQ(rowText(8, 2, 9), " short  ");
}

TEST_F(Screen, ClearingBlanksInLightGrey) {
    putRepeated('x', 80 * 25, 0, 0, 79);
    // Both corners are inclusive, so this clears columns 10 to 12 of rows 2 and 3 and leaves row 4
    // alone.
    clearWindow(2, 10, 3, 12);
    EXPECT_EQ(rowText(2, 9, 13), "x   x");
    EXPECT_EQ(rowAttrs(3, 9, 13), (std::vector<int>{79, 7, 7, 7, 79}));
    EXPECT_EQ(rowText(4, 10, 12), "xxx");
    clearScreen();
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        EXPECT_EQ(rowText(row), std::string(80, ' '));
        EXPECT_TRUE(allAttr(row, 0, 79, 7));
    }
}

TEST_F(Screen, ScrollingMovesTheRectangleAndBlanksTheNewRow) {
    for (int row = 2; row <= 5; ++row) {
        // Rows 2 to 5 hold c, d, e and f, so a row's letter tells where it came from.
        putRepeated(static_cast<char>('a' + row), 80, row, 0, 11);
    }
    // After the rectangle come the direction, 0 for up and 1 for down, and the attribute the
    // blanked row takes.
    scrollWindow(2, 0, 5, 79, 0, 0, 1);  // up
    EXPECT_EQ(rowText(2, 0, 2), "ddd");
    EXPECT_EQ(rowText(4, 0, 2), "fff");
    EXPECT_EQ(rowText(5, 0, 2), "   ");
    EXPECT_TRUE(allAttr(5, 0, 79, 0));

    scrollWindow(2, 0, 5, 79, 1, 7, 1);  // down
    EXPECT_EQ(rowText(2, 0, 2), "   ");
    EXPECT_TRUE(allAttr(2, 0, 79, 7));
    EXPECT_EQ(rowText(3, 0, 2), "ddd");
    EXPECT_EQ(rowText(5, 0, 2), "fff");
    EXPECT_EQ(rowText(6, 0, 2), "   ");  // rows outside stay
}

TEST_F(Screen, ScrollingOnlyTouchesItsColumns) {
    putRepeated('a', 80, 10, 0, 11);
    putRepeated('b', 80, 11, 0, 11);
    scrollWindow(10, 5, 11, 9, 0, 7, 1);
    EXPECT_EQ(rowText(10, 3, 11), "aabbbbbaa");
    EXPECT_EQ(rowText(11, 3, 11), "bb     bb");
}

TEST_F(Screen, CursorAndShape) {
    setCursor(25, 0);
    setCursorShape(4, 7);
    int start = 0;
    int end = 0;
    getCursorShape(start, end);
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 7);
    EXPECT_EQ(cursorState().row, 25);
    EXPECT_EQ(cursorState().col, 0);
}

TEST_F(Screen, KeysAreReadAfterTheScreenIsPresented) {
    terminal.pushKeys({extendedKey(SCAN_F1), makeKey(21, 'y'), extendedKey(SCAN_F1)});
    setCursor(25, 0);
    // An extended key carries its scan code in the high byte and 0 in the low one, so readKey
    // gives 59 << 8, while readKeyAscii keeps the low byte: 121 for y and 0 for the second F1.
    EXPECT_EQ(readKey(), 59 << 8);
    EXPECT_EQ(terminal.presentCount, 1);
    EXPECT_EQ(terminal.lastCursor.row, 25);
    EXPECT_EQ(readKeyAscii(), 121);
    EXPECT_EQ(readKeyAscii(), 0);
    EXPECT_THROW(readKey(), KeysExhausted);
}

// After the refusal, standard error names what falls short, what is
// needed, and what tmux takes.
TEST_F(Screen, TooSmallATerminalIsToldWhatItLacks) {
    const std::string rowsHint =
        "in tmux, its status line takes a row: `tmux set status off`, or a window of 26 rows";
    const std::string colsHint =
        "in tmux, panes side by side share the window's width: one pane, or a wider window";
    const std::string needed = "Zemlor needs 80 columns and 25 rows";
    struct Case {
        TerminalSize size;
        std::string notice;
    } cases[] = {
        {{24, 80}, "zemlor: the terminal has 24 rows; " + needed + " (" + rowsHint + ")\n"},
        {{25, 79}, "zemlor: the terminal has 79 columns; " + needed + " (" + colsHint + ")\n"},
        {{1, 40},
         "zemlor: the terminal has 40 columns and 1 rows; " + needed + " (" + colsHint + "; " +
             rowsHint + ")\n"},
        {{25, 80}, "zemlor: " + needed + "\n"},  // too small, by a size not known
    };
    for (const Case& c : cases) {
        // Once checkVideoMode has passed it no longer minds the size, so the reset makes it look
        // at the terminal afresh.
        resetVideoModeCheck();
        terminal.fits = false;
        terminal.shownSize = c.size;
        try {
            checkVideoMode();
            FAIL() << "the program went on";
        } catch (const ProgramEnded& ended) {
            EXPECT_EQ(ended.end.output, "video must be in 80 column text mode\n");
            EXPECT_EQ(ended.end.notice, c.notice);
        }
    }
}

TEST_F(Screen, TooSmallATerminalAtStartEndsTheProgram) {
    resetVideoModeCheck();
    terminal.fits = false;
    try {
        checkVideoMode();
        FAIL() << "the program went on";
    } catch (const ProgramEnded& ended) {
        EXPECT_EQ(ended.end.status, 1);
        EXPECT_EQ(ended.end.output, "video must be in 80 column text mode\n");
    }
    // The failed check was not remembered, so a terminal that fits now passes without another
    // reset.
    terminal.fits = true;
    EXPECT_NO_THROW(checkVideoMode());
    // Once the screen is shown, a smaller terminal is waited out, not fatal.
    terminal.fits = false;
    EXPECT_NO_THROW(checkVideoMode());
}

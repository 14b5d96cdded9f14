/*
 * Presses editor keys on numbered scripts and checks both the editor's state and the cells on the
 * recorded screen. The text area is rows 2 to 23, so line i stands on row i - topLine + 2, and the
 * end line, whose index is lineStore.count, takes a row of its own. The store, editorState and the
 * screen are shared by the fixture and the editor, so the loops over cases rebuild the store and
 * reset the state before each key.
 */
#include <string>

#include "unit/editor/editor_fixture.h"

namespace {

// Fills the text area with '#' in attribute 5, so that every cell a key
// leaves alone stays visible.
void fillTextArea() {
    // One run of 1760 cells from row 2, column 0 wraps from row to row and ends at row 23, column
    // 79, so rows 0, 1 and 24 stay as they were.
    putRepeated('#', 22 * 80, 2, 0, 5);
}

}  // namespace

using EditorView = EditorTest;

TEST_F(EditorView, EmptyScriptShowsTheEndLineAsAGreenBarAndIgnoresUpDownDel) {
    // With no lines the end line has index 0 and stands on row 0 - 0 + 2 = 2. End also draws the
    // page, which makeScript does not do.
    pressKey(SCAN_END);
    EXPECT_EQ(rowText(2), padded(""));
    EXPECT_TRUE(allAttr(2, 0, 79, ATTR_WHITE_ON_GREEN));
    for (int row = 3; row <= 23; ++row) {
        EXPECT_TRUE(allAttr(row, 0, 79, ATTR_NORMAL)) << "row " << row;
    }
    ScreenPicture before = screenNow();
    for (int scan : {SCAN_UP, SCAN_DOWN, SCAN_DEL}) {
        pressKey(scan);
        EXPECT_EQ(screenNow(), before) << "scan " << scan;
        EXPECT_EQ(editorState.cursorLine, 0);
        EXPECT_EQ(editorState.topLine, 0);
    }
    EXPECT_EQ(lineStore.count, 0);
}

TEST_F(EditorView, EndPutsTheCursorOnTheEndLine) {
    struct Case {
        int count;
        int expectedTop;
        int expectedOffset;  // starting from an offset of 8
    };
    // End puts the end line on row 23 once the script is longer than 21 lines: top = count - 21,
    // so 22 gives 1 and 100 gives 79. With 21 lines or fewer everything fits, so top is 0 and the
    // offset goes back to 0; a longer script keeps its offset of 8.
    for (Case c : {Case{5, 0, 0}, Case{21, 0, 0}, Case{22, 1, 8}, Case{100, 79, 8}}) {
        SCOPED_TRACE(c.count);
        makeScript(c.count);
        editorState = EditorState{};
        editorState.horizontalOffset = 8;
        pressKey(SCAN_END);
        EXPECT_EQ(editorState.cursorLine, c.count);
        EXPECT_EQ(editorState.topLine, c.expectedTop);
        EXPECT_EQ(editorState.horizontalOffset, c.expectedOffset);
        int cursorRow = c.count - c.expectedTop + 2;
        EXPECT_EQ(rowText(cursorRow), padded(""));
        EXPECT_TRUE(allAttr(cursorRow, 0, 79, ATTR_WHITE_ON_GREEN));
    }
    // 21 lines end with the end line on the last row; 22 scroll it to stay there.
    makeScript(22);
    editorState = EditorState{};
    pressKey(SCAN_END);
    EXPECT_EQ(rowText(2), padded(numbered(1)));
    EXPECT_EQ(rowText(22), padded(numbered(21)));
    EXPECT_TRUE(allAttr(23, 0, 79, ATTR_WHITE_ON_GREEN));
}

TEST_F(EditorView, EndOnAFullStoreShowsTheEndLineEmpty) {
    // All 30 lines of the requested capacity are in use. The end line has index 30, one past the
    // last line, so its row must come out empty and not show the text of some record.
    makeScript(30, 30);
    pressKey(SCAN_END);
    EXPECT_EQ(editorState.topLine, 9);
    EXPECT_EQ(editorState.cursorLine, 30);
    EXPECT_EQ(rowText(23), padded(""));
    EXPECT_TRUE(allAttr(23, 0, 79, ATTR_WHITE_ON_GREEN));
    EXPECT_EQ(rowText(22), padded(numbered(29)));
}

TEST_F(EditorView, PageKeysAndHomeSetThePageAndTheCursor) {
    struct Case {
        const char* name;
        int count;
        int top;
        int scan;
        int expectedTop;
    };
    // The highest top is count - 21, which keeps the end line on row 23: 9 for 30 lines, 79 for
    // 100. PgDn from 0 in 100 lines advances 20, so two lines of the old page remain in view,
    // while PgUp goes back a full 22 and stops at 0.
    const Case cases[] = {
        {"PgDn on 30 lines from the top", 30, 0, SCAN_PGDN, 9},
        {"PgDn on 100 lines from the top", 100, 0, SCAN_PGDN, 20},
        {"PgDn when two pages are no longer ahead", 100, 60, SCAN_PGDN, 79},
        {"PgDn on a script shorter than a page", 10, 0, SCAN_PGDN, 0},
        {"PgUp from 10", 100, 10, SCAN_PGUP, 0},
        {"PgUp goes back 22 lines", 100, 30, SCAN_PGUP, 8},
        {"PgUp from 22", 100, 22, SCAN_PGUP, 0},
        {"Home", 100, 50, SCAN_HOME, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeScript(c.count);
        editorState = EditorState{};
        editorState.horizontalOffset = 8;
        showPage(c.top, c.top + 3);
        pressKey(c.scan);
        EXPECT_EQ(editorState.topLine, c.expectedTop);
        EXPECT_EQ(editorState.cursorLine, c.expectedTop);
        EXPECT_EQ(editorState.horizontalOffset, c.scan == SCAN_HOME ? 0 : 8);
        EXPECT_TRUE(allAttr(2, 0, 79, ATTR_WHITE_ON_GREEN));
    }
}

TEST_F(EditorView, PageShowsTextInCyanAndLeavesBlankLinesAndTheRestOfTheRowAlone) {
    makeScript(6);
    setLine(lineStore.lines[1], CMD_TEXT, " ");  // "   ": a blank line
    setLine(lineStore.lines[2], CMD_IF, " ");    // "If  ": short, but not blank
    setLine(lineStore.lines[3], CMD_QUIT, " ");  // "Quit  "
    setLine(lineStore.lines[4], CMD_ASK, "5");   // "Ask 5"
    setLine(lineStore.lines[5], CMD_TEXT, "");   // "  ": a blank line
    fillTextArea();
    // drawPage writes only the characters of each form and clears nothing, so the '#' cells show
    // exactly what it left alone.
    drawPage();
    EXPECT_EQ(rowText(2), "Display line 0" + std::string(66, '#'));
    EXPECT_TRUE(allAttr(2, 0, 13, ATTR_LIGHT_CYAN_ON_BLACK));
    EXPECT_TRUE(allAttr(2, 14, 79, 5));
    EXPECT_EQ(rowText(3), std::string(80, '#'));
    EXPECT_EQ(rowText(4), "If  " + std::string(76, '#'));
    EXPECT_TRUE(allAttr(4, 0, 3, ATTR_LIGHT_CYAN_ON_BLACK));
    EXPECT_EQ(rowText(5), "Quit  " + std::string(74, '#'));
    EXPECT_EQ(rowText(6), "Ask 5" + std::string(75, '#'));
    EXPECT_EQ(rowText(7), std::string(80, '#'));
    EXPECT_EQ(rowText(8), std::string(80, '#'));  // the end line
}

TEST_F(EditorView, CurrentLineIsAWholeGreenRowOf79CharactersAtMost) {
    makeScript(2);
    setLine(lineStore.lines[0], CMD_LOGENTRY, std::string(234, 'x'));
    showPage(0, 0);
    // The keyword and its blank take 9 columns, so 70 of the 234 x's fit into 79. Column 79 stays
    // blank but still belongs to the green bar.
    EXPECT_EQ(rowText(2), "LogEntry " + std::string(70, 'x') + " ");
    EXPECT_TRUE(allAttr(2, 0, 79, ATTR_WHITE_ON_GREEN));
    EXPECT_EQ(rowText(3), padded(numbered(1)));
    EXPECT_TRUE(allAttr(3, 0, 13, ATTR_LIGHT_CYAN_ON_BLACK));
    EXPECT_TRUE(allAttr(3, 14, 79, ATTR_NORMAL));
}

TEST_F(EditorView, HorizontalOffsetCutsTheStartOfEveryLine) {
    makeScript(3);
    setLine(lineStore.lines[1], CMD_ELSE, "x");   // "Else x": 6 characters, shorter than 8
    setLine(lineStore.lines[2], CMD_ELSE, "ab");  // "Else ab": 7 characters
    editorState.horizontalOffset = 8;
    fillTextArea();
    drawPage();
    // Offset 8 cuts "Display ", exactly 8 characters, and the remaining 6 start at column 0,
    // leaving 74 marks. The two Else forms are shorter than 8, so nothing of them is drawn.
    EXPECT_EQ(rowText(2), "line 0" + std::string(74, '#'));
    EXPECT_EQ(rowText(3), std::string(80, '#'));
    EXPECT_EQ(rowText(4), std::string(80, '#'));

    // Unlike the bare drawPage, showPage goes through refreshView, which leaves no marks behind:
    // cells without text come out blank in ATTR_NORMAL. The cursor row is a full bar even with
    // nothing left to show.
    showPage(0, 2);
    EXPECT_EQ(rowText(4), padded(""));
    EXPECT_TRUE(allAttr(4, 0, 79, ATTR_WHITE_ON_GREEN));
    EXPECT_EQ(rowText(3), padded(""));
    EXPECT_TRUE(allAttr(3, 0, 79, ATTR_NORMAL));

    // A form of exactly the offset's length shows an empty bar as well.
    setLine(lineStore.lines[2], CMD_ELSE, "abc");
    refreshView();
    EXPECT_EQ(rowText(4), padded(""));
    EXPECT_TRUE(allAttr(4, 0, 79, ATTR_WHITE_ON_GREEN));
}

TEST_F(EditorView, CtrlArrowsScrollByEightBetweenZeroAndTheLimit) {
    makeScript(3);
    // 25 presses of 8 would make 200; the 22nd reaches 176 and the last three must leave it there.
    for (int i = 0; i < 25; ++i) {
        pressKey(SCAN_CTRL_RIGHT);
    }
    EXPECT_EQ(editorState.horizontalOffset, 176);
    pressKey(SCAN_CTRL_LEFT);
    EXPECT_EQ(editorState.horizontalOffset, 168);
    editorState.horizontalOffset = 0;
    pressKey(SCAN_CTRL_RIGHT);
    EXPECT_EQ(editorState.horizontalOffset, 8);
    EXPECT_EQ(rowText(3), padded("line 1"));

    // At the limit the page is still drawn again.
    editorState.horizontalOffset = 0;
    // The offset cannot go below 0, so only the vanished marks prove that the key drew the page
    // again.
    fillTextArea();
    pressKey(SCAN_CTRL_LEFT);
    EXPECT_EQ(editorState.horizontalOffset, 0);
    EXPECT_EQ(rowText(3), padded(numbered(1)));
    EXPECT_EQ(rowText(23), padded(""));
}

TEST_F(EditorView, UpAndDownInsideThePageRedrawOnlyTheTwoRows) {
    makeScript(10);
    markBlock(4, 5);
    showPage(0, 3);
    fillTextArea();
    drawLine(3, ATTR_WHITE_ON_GREEN);
    pressKey(SCAN_DOWN);
    EXPECT_EQ(editorState.cursorLine, 4);
    EXPECT_EQ(rowText(5), padded(numbered(3)));
    // A row redrawn after the cursor leaves it is cyan over all 80 columns, whereas a page drawn
    // by refreshView has cyan only under the text.
    EXPECT_TRUE(allAttr(5, 0, 79, ATTR_LIGHT_CYAN_ON_BLACK));
    EXPECT_EQ(rowText(6), padded(numbered(4)));
    EXPECT_TRUE(allAttr(6, 0, 79, ATTR_WHITE_ON_GREEN));
    for (int row : {2, 3, 4, 7, 8, 23}) {
        EXPECT_EQ(rowText(row), std::string(80, '#')) << "row " << row;
    }
    pressKey(SCAN_DOWN);  // off a line in the block: back to grey
    EXPECT_TRUE(allAttr(6, 0, 79, ATTR_BLACK_ON_GREY));
    EXPECT_TRUE(allAttr(7, 0, 79, ATTR_WHITE_ON_GREEN));
    pressKey(SCAN_UP);
    EXPECT_EQ(editorState.cursorLine, 4);
    EXPECT_TRUE(allAttr(7, 0, 79, ATTR_BLACK_ON_GREY));
    EXPECT_TRUE(allAttr(6, 0, 79, ATTR_WHITE_ON_GREEN));
}

TEST_F(EditorView, DownStopsOnTheEndLineAndUpOnTheFirstLine) {
    makeScript(3);
    showPage(0, 2);
    pressKey(SCAN_DOWN);
    EXPECT_EQ(editorState.cursorLine, 3);
    EXPECT_TRUE(allAttr(5, 0, 79, ATTR_WHITE_ON_GREEN));
    ScreenPicture before = screenNow();
    pressKey(SCAN_DOWN);
    EXPECT_EQ(editorState.cursorLine, 3);
    EXPECT_EQ(screenNow(), before);

    showPage(0, 0);
    before = screenNow();
    pressKey(SCAN_UP);
    EXPECT_EQ(editorState.cursorLine, 0);
    EXPECT_EQ(screenNow(), before);
}

TEST_F(EditorView, DownOnTheLastRowScrollsTheTextAreaUpByOneRow) {
    makeScript(30);
    showPage(0, 21);
    // Marks in the cells past the text show that rows moved and were not drawn anew.
    for (int row = 2; row <= 23; ++row) {
        putCell(row, 60, static_cast<char>('A' + row), 5);
    }
    pressKey(SCAN_DOWN);
    EXPECT_EQ(editorState.topLine, 1);
    EXPECT_EQ(editorState.cursorLine, 22);
    for (int row = 2; row <= 21; ++row) {
        EXPECT_EQ(rowText(row, 0, 59), padded(numbered(row - 1)).substr(0, 60)) << "row " << row;
        EXPECT_EQ(cellChar(row, 60), 'A' + row + 1) << "row " << row;
        EXPECT_EQ(cellAttr(row, 60), 5) << "row " << row;
    }
    // The line the cursor left is drawn anew in its ordinary colour.
    EXPECT_EQ(rowText(22), padded(numbered(21)));
    EXPECT_TRUE(allAttr(22, 0, 79, ATTR_LIGHT_CYAN_ON_BLACK));
    EXPECT_EQ(rowText(23), padded(numbered(22)));
    EXPECT_TRUE(allAttr(23, 0, 79, ATTR_WHITE_ON_GREEN));
}

TEST_F(EditorView, UpOnTheFirstRowScrollsTheTextAreaDownByOneRow) {
    makeScript(30);
    showPage(5, 5);
    for (int row = 2; row <= 23; ++row) {
        putCell(row, 60, static_cast<char>('A' + row), 5);
    }
    pressKey(SCAN_UP);
    EXPECT_EQ(editorState.topLine, 4);
    EXPECT_EQ(editorState.cursorLine, 4);
    EXPECT_EQ(rowText(2), padded(numbered(4)));
    EXPECT_TRUE(allAttr(2, 0, 79, ATTR_WHITE_ON_GREEN));
    EXPECT_EQ(rowText(3), padded(numbered(5)));
    EXPECT_TRUE(allAttr(3, 0, 79, ATTR_LIGHT_CYAN_ON_BLACK));
    for (int row = 4; row <= 23; ++row) {
        EXPECT_EQ(rowText(row, 0, 59), padded(numbered(row + 2)).substr(0, 60)) << "row " << row;
        EXPECT_EQ(cellChar(row, 60), 'A' + row - 1) << "row " << row;
    }
}

TEST_F(EditorView, BlockMarksShowTheBlockInGreyOnceBothAreSet) {
    makeScript(10);
    setLine(lineStore.lines[5], CMD_TEXT, "");  // a blank line inside the block
    showPage(0, 3);
    ScreenPicture before = screenNow();
    pressKey(SCAN_F3);
    EXPECT_EQ(editorState.blockStartSet, 1);
    EXPECT_EQ(screenNow(), before);  // a single mark is not shown

    editorState.cursorLine = 6;
    pressKey(SCAN_F4);
    EXPECT_EQ(editorState.blockEnd, 6);
    EXPECT_TRUE(allAttr(5, 0, 79, ATTR_BLACK_ON_GREY));
    EXPECT_TRUE(allAttr(6, 0, 79, ATTR_BLACK_ON_GREY));
    EXPECT_EQ(rowText(7), padded(""));
    EXPECT_TRUE(allAttr(7, 0, 79, ATTR_BLACK_ON_GREY));
    EXPECT_TRUE(allAttr(8, 0, 79, ATTR_WHITE_ON_GREEN));
    EXPECT_EQ(rowText(4), padded(numbered(2)));
    EXPECT_TRUE(allAttr(4, 0, 13, ATTR_LIGHT_CYAN_ON_BLACK));
    EXPECT_TRUE(allAttr(9, 0, 13, ATTR_LIGHT_CYAN_ON_BLACK));
    EXPECT_TRUE(allAttr(9, 14, 79, ATTR_NORMAL));

    pressKey(SCAN_ALT_U);
    EXPECT_EQ(editorState.blockStartSet, 0);
    EXPECT_EQ(editorState.blockEndSet, 0);
    EXPECT_TRUE(allAttr(5, 0, 13, ATTR_LIGHT_CYAN_ON_BLACK));
    EXPECT_TRUE(allAttr(5, 14, 79, ATTR_NORMAL));
}

TEST_F(EditorView, AMarkOnTheWrongSideDropsTheOtherMarkAndLeavesTheScreen) {
    makeScript(10);
    markBlock(4, 6);
    showPage(0, 2);
    ScreenPicture before = screenNow();
    pressKey(SCAN_F4);  // above the start
    EXPECT_EQ(editorState.blockStartSet, 0);
    EXPECT_EQ(editorState.blockEndSet, 1);
    EXPECT_EQ(editorState.blockEnd, 2);
    EXPECT_EQ(screenNow(), before);

    markBlock(4, 6);
    showPage(0, 8);
    before = screenNow();
    pressKey(SCAN_F3);  // below the end
    EXPECT_EQ(editorState.blockEndSet, 0);
    EXPECT_EQ(editorState.blockStartSet, 1);
    EXPECT_EQ(editorState.blockStart, 8);
    EXPECT_EQ(screenNow(), before);
}

TEST_F(EditorView, BothMarksMayStandOnTheEndLine) {
    makeScript(3);
    showPage(0, 3);
    pressKey(SCAN_F3);
    // Start and end on the same line are in order, so F4 does not drop the start set just before.
    pressKey(SCAN_F4);
    EXPECT_EQ(editorState.blockStart, 3);
    EXPECT_EQ(editorState.blockEnd, 3);
    EXPECT_EQ(editorState.blockStartSet + editorState.blockEndSet, 2);
    EXPECT_TRUE(allAttr(5, 0, 79, ATTR_WHITE_ON_GREEN));
    pressKey(SCAN_UP);
    EXPECT_TRUE(allAttr(5, 0, 79, ATTR_BLACK_ON_GREY));
}

TEST_F(EditorView, RevealCursorBringsACursorBelowThePageOntoItsLastRow) {
    makeScript(60);
    editorState.topLine = 10;
    editorState.cursorLine = 40;
    revealCursor();
    EXPECT_EQ(editorState.topLine, 19);
    EXPECT_EQ(rowText(23), padded(numbered(40)));
    EXPECT_TRUE(allAttr(23, 0, 13, ATTR_LIGHT_CYAN_ON_BLACK));  // drawn, not highlighted

    editorState.cursorLine = 25;
    revealCursor();
    EXPECT_EQ(editorState.topLine, 19);
}

TEST_F(EditorView, KeysTheEditorDoesNotKnowChangeNothing) {
    makeScript(5);
    showPage(0, 2);
    ScreenPicture before = screenNow();
    EditorState stateBefore = editorState;
    for (int scan : {int{SCAN_LEFT}, int{SCAN_RIGHT}, int{SCAN_F8}, 0, 200}) {
        pressKey(scan);
    }
    EXPECT_EQ(screenNow(), before);
    EXPECT_EQ(editorState.cursorLine, stateBefore.cursorLine);
    EXPECT_EQ(editorState.topLine, stateBefore.topLine);
}

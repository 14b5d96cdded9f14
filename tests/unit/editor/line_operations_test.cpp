/*
 * Tests the keys and functions that add, delete and restore script lines, together with what they
 * do to the block marks, insert mode and the status row. The tests fill lineStore, set
 * editorState, run a key or openLineAtCursor, and compare the script's display forms and the marks
 * with expected values. Del puts a line into the one-line restore buffer in editorState and Alt-R
 * takes it out again. On a full store an insertion shows a message and waits, so a key must be
 * queued beforehand.
 */
#include "editor/line_operations.h"

#include <string>

#include "unit/editor/editor_fixture.h"

namespace {

// Takes up 45 cells, which is why the tests compare columns 0 to 44 of row 24.
const std::string OUT_OF_ROOM = "    Can't insert, out of room <press any KEY>";

// Gathers the four mark fields so that one EXPECT_EQ compares them together. The operator below
// prints them in a failure, for instance {11 3..2} for an empty block with both marks set.
struct Marks {
    int startSet;
    int endSet;
    int start;
    int end;
    bool operator==(const Marks&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Marks& m) {
    return out << "{" << m.startSet << m.endSet << " " << m.start << ".." << m.end << "}";
}

Marks marksNow() {
    return {editorState.blockStartSet, editorState.blockEndSet, editorState.blockStart,
            editorState.blockEnd};
}

// Unlike markBlock, this can set one mark without the other.
void setMarks(const Marks& marks) {
    editorState.blockStartSet = marks.startSet;
    editorState.blockEndSet = marks.endSet;
    editorState.blockStart = marks.start;
    editorState.blockEnd = marks.end;
}

}  // namespace

using LineOperations = EditorTest;

TEST_F(LineOperations, InsTogglesTheIndicatorOnTheStatusRow) {
    putRepeated(' ', 80, 24, 0, 31);
    pressKey(SCAN_INS);
    EXPECT_EQ(editorState.insertMode, 1);
    EXPECT_EQ(rowText(24, 38, 40), "INS");
    EXPECT_TRUE(allAttr(24, 38, 40, 79));
    pressKey(SCAN_INS);
    EXPECT_EQ(editorState.insertMode, 0);
    EXPECT_EQ(rowText(24, 38, 40), "   ");
    EXPECT_TRUE(allAttr(24, 0, 79, 31));
}

// Here only a character key ends the wait: F1 is read and skipped, so a second frame appears with
// the message still in place. Insert mode stays off.
TEST_F(LineOperations, InsOnAFullStoreWaitsForACharacterKeyAndRestoresTheKeyHint) {
    makeScript(5, 5);
    terminal.pushKeys({extendedKey(SCAN_F1), charKey('x')});
    pressKey(SCAN_INS);
    EXPECT_EQ(editorState.insertMode, 0);
    ASSERT_EQ(terminal.frames.size(), 2u);  // the extended key was read and passed over
    for (const ScreenPicture& frame : terminal.frames) {
        EXPECT_EQ(frame.rowArt(24, 0, 44), OUT_OF_ROOM);
        EXPECT_EQ(frame.attr(24, 0), 116);
        EXPECT_EQ(frame.attr(24, 44), 116);
    }
    EXPECT_EQ(rowText(24, 0, 44), "F1=Help  F2=Simulate  <ESC> to exit          ");
    EXPECT_TRUE(allAttr(24, 0, 44, 31));
    EXPECT_FALSE(terminal.keysLeft());
}

TEST_F(LineOperations, OpenLineMovesTheLinesFromTheCursorOnePlaceOn) {
    makeScript(4);
    editorState.cursorLine = 1;
    ASSERT_TRUE(openLineAtCursor());
    EXPECT_EQ(lineStore.count, 5);
    std::vector<std::string> expected = {numbered(0), numbered(1), numbered(1), numbered(2),
                                         numbered(3)};
    EXPECT_EQ(scriptLines(), expected);
    EXPECT_TRUE(isBlankRecord(5));  // the end line is still blank

    editorState.cursorLine = 5;  // on the end line: a blank place is appended
    ASSERT_TRUE(openLineAtCursor());
    EXPECT_EQ(lineStore.count, 6);
    EXPECT_TRUE(isBlankRecord(5));
    EXPECT_TRUE(isBlankRecord(6));
}

TEST_F(LineOperations, OpenLineOnAFullStoreRefusesAndSwitchesInsertModeOff) {
    makeScript(5, 5);
    editorState.insertMode = 1;
    putText("INS", 24, 38, 79);
    editorState.cursorLine = 2;
    terminal.pushKey(extendedKey(SCAN_F1));  // any key ends the wait, extended keys too
    EXPECT_FALSE(openLineAtCursor());
    EXPECT_EQ(editorState.insertMode, 0);
    ASSERT_EQ(terminal.frames.size(), 1u);
    EXPECT_EQ(terminal.frames[0].rowArt(24, 0, 44), OUT_OF_ROOM);
    EXPECT_EQ(rowText(24, 0, 44), padded("F1=Help   <ESC> to exit").substr(0, 45));
    EXPECT_TRUE(allAttr(24, 0, 44, 31));
    EXPECT_EQ(scriptLines(), numberedLines(0, 4));
}

// Opening at or above the start moves both marks on; after the start and up to the end it moves
// the end alone. Deleting above the start moves both back, and inside the block only the end. For
// block 4..6 with the cursor on 4, opening gives 5..7 and deleting gives 4..5. A single mark is
// unset by either operation, though its line number stays.
TEST_F(LineOperations, OpeningAndDeletingKeepTheMarksOnTheirLines) {
    struct Case {
        const char* name;
        Marks before;
        int cursor;
        Marks afterOpen;
        Marks afterDelete;
    };
    const Case cases[] = {
        {"above the block", {1, 1, 4, 6}, 2, {1, 1, 5, 7}, {1, 1, 3, 5}},
        {"on the block's first line", {1, 1, 4, 6}, 4, {1, 1, 5, 7}, {1, 1, 4, 5}},
        {"inside the block", {1, 1, 4, 6}, 5, {1, 1, 4, 7}, {1, 1, 4, 5}},
        {"on the block's last line", {1, 1, 4, 6}, 6, {1, 1, 4, 7}, {1, 1, 4, 5}},
        {"below the block", {1, 1, 4, 6}, 7, {1, 1, 4, 6}, {1, 1, 4, 6}},
        {"only the start mark", {1, 0, 4, 0}, 7, {0, 0, 4, 0}, {0, 0, 4, 0}},
        {"only the end mark", {0, 1, 0, 6}, 2, {0, 0, 0, 6}, {0, 0, 0, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeScript(10);
        setMarks(c.before);
        editorState.cursorLine = c.cursor;
        ASSERT_TRUE(openLineAtCursor());
        EXPECT_EQ(marksNow(), c.afterOpen);

        makeScript(10);
        setMarks(c.before);
        editorState.cursorLine = c.cursor;
        pressKey(SCAN_DEL);
        EXPECT_EQ(marksNow(), c.afterDelete);
    }
}

TEST_F(LineOperations, DelMovesTheCurrentLineIntoTheRestoreBuffer) {
    makeScript(5);
    showPage(0, 1);
    pressKey(SCAN_DEL);
    std::vector<std::string> expected = {numbered(0), numbered(2), numbered(3), numbered(4)};
    EXPECT_EQ(scriptLines(), expected);
    EXPECT_TRUE(isBlankRecord(4));
    EXPECT_EQ(editorState.cursorLine, 1);
    EXPECT_EQ(editorState.deletedCode, CMD_DISPLAY);
    EXPECT_STREQ(editorState.deletedText.data(), "line 1");
    // The page is drawn again with the line that followed as the current one.
    EXPECT_EQ(rowText(3), padded(numbered(2)));
    EXPECT_TRUE(allAttr(3, 0, 79, ATTR_WHITE_ON_GREEN));
    EXPECT_EQ(rowText(6), padded(""));
}

// After the first Del the cursor index 2 equals the count, so it is on the end line. The second
// Del must not replace the restore buffer with that blank record.
TEST_F(LineOperations, DelOnTheLastLineLeavesTheCursorOnTheEndLineAndThenDoesNothing) {
    makeScript(3);
    showPage(0, 2);
    pressKey(SCAN_DEL);
    EXPECT_EQ(lineStore.count, 2);
    EXPECT_EQ(editorState.cursorLine, 2);
    EXPECT_TRUE(allAttr(4, 0, 79, ATTR_WHITE_ON_GREEN));
    ScreenPicture before = screenNow();
    pressKey(SCAN_DEL);
    EXPECT_EQ(lineStore.count, 2);
    EXPECT_STREQ(editorState.deletedText.data(), "line 2");
    EXPECT_EQ(screenNow(), before);
}

// An end one below the start, 3..2, stands for an empty block with both marks still set. Nothing
// is grey then, and copy and move must leave the script and the cursor alone.
TEST_F(LineOperations, DeletingTheOnlyLineOfABlockLeavesAnEmptyBlock) {
    makeScript(6);
    markBlock(3, 3);
    showPage(0, 3);
    pressKey(SCAN_DEL);
    EXPECT_EQ(marksNow(), (Marks{1, 1, 3, 2}));
    for (int row = 2; row <= 23; ++row) {
        EXPECT_FALSE(allAttr(row, 0, 79, ATTR_BLACK_ON_GREY)) << "row " << row;
    }
    std::vector<std::string> script = scriptLines();
    pressKey(SCAN_ALT_C);
    pressKey(SCAN_ALT_M);
    EXPECT_EQ(scriptLines(), script);
    EXPECT_EQ(editorState.cursorLine, 3);
}

TEST_F(LineOperations, AltRPutsTheLastDeletedLineBackAtTheCursorOnce) {
    makeScript(5);
    showPage(0, 1);
    pressKey(SCAN_DEL);
    editorState.cursorLine = 3;
    pressKey(SCAN_ALT_R);
    std::vector<std::string> expected = {numbered(0), numbered(2), numbered(3), numbered(1),
                                         numbered(4)};
    EXPECT_EQ(scriptLines(), expected);
    EXPECT_EQ(editorState.cursorLine, 3);
    EXPECT_EQ(editorState.deletedText[0], '\0');
    EXPECT_EQ(rowText(5), padded(numbered(1)));
    EXPECT_TRUE(allAttr(5, 0, 79, ATTR_WHITE_ON_GREEN));

    pressKey(SCAN_ALT_R);
    EXPECT_EQ(scriptLines(), expected);
}

// An empty text is the sign for an empty buffer, so a deleted blank line cannot be restored. The
// Quit line can, because its text is a single space.
TEST_F(LineOperations, WhatAltRRestoresDependsOnTheDeletedText) {
    makeScript(3);
    setLine(lineStore.lines[0], CMD_TEXT, "");   // a blank line as read from a file
    setLine(lineStore.lines[1], CMD_QUIT, " ");  // a command without argument
    showPage(0, 0);
    pressKey(SCAN_DEL);
    pressKey(SCAN_ALT_R);
    EXPECT_EQ(lineStore.count, 2);  // nothing to restore

    pressKey(SCAN_DEL);  // the Quit line
    EXPECT_EQ(lineStore.count, 1);
    pressKey(SCAN_ALT_R);
    ASSERT_EQ(lineStore.count, 2);
    EXPECT_EQ(displayForm(lineStore.lines[0]), "Quit  ");
}

TEST_F(LineOperations, TheDeletedLineAndInsertModeCarryOverToTheNextScript) {
    makeScript(4);
    editorState.insertMode = 1;
    showPage(0, 2);
    pressKey(SCAN_DEL);
    markBlock(0, 1);

    // Release, reset and refill are the steps of changing scripts. The reset clears the cursor and
    // the marks, but keeps insert mode and the deleted line.
    lineStore.release();
    resetEditorForNewScript();
    makeScript(2);
    EXPECT_EQ(editorState.cursorLine, 0);
    EXPECT_EQ(editorState.blockStartSet + editorState.blockEndSet, 0);
    EXPECT_EQ(editorState.insertMode, 1);
    pressKey(SCAN_ALT_R);
    std::vector<std::string> expected = {numbered(2), numbered(0), numbered(1)};
    EXPECT_EQ(scriptLines(), expected);
}

// Restoring on a full store would cost the current line: the line stays in
// the restore buffer instead, on the end line and on any other line.
TEST_F(LineOperations, AltROnAFullStoreKeepsTheLineInTheBufferAndTheScriptAsItWas) {
    makeScript(6, 6);
    showPage(0, 5);
    pressKey(SCAN_DEL);
    setLine(lineStore.lines[5], CMD_DISPLAY, "line 9");
    lineStore.count = 6;
    for (int cursor : {2, 6}) {
        SCOPED_TRACE(cursor);
        std::vector<std::string> script = scriptLines();
        showPage(0, cursor);
        terminal.pushKey(charKey(' '));
        pressKey(SCAN_ALT_R);
        EXPECT_EQ(scriptLines(), script);
        EXPECT_STREQ(editorState.deletedText.data(), "line 5");
        // The frames of both rounds add up, so the latest one is checked.
        EXPECT_EQ(terminal.frames.back().rowArt(24, 0, 44), OUT_OF_ROOM);
        EXPECT_EQ(editorState.cursorLine, cursor);
        EXPECT_TRUE(allAttr(cursor + 2, 0, 79, ATTR_WHITE_ON_GREEN));
    }
}

/*
 * Presses the copy and move keys on scripts of numbered lines and compares the script, the marks,
 * the cursor and the screen with what should result. The current line is the insertion point: the
 * block lands before it, stays marked in its new place, and the cursor stays with the line it was
 * on. A test marks the block and draws the page first, since the keys work on the shared
 * editorState and lineStore. Refused operations go through expectRefusedWithBox, which also checks
 * that nothing changed.
 */
#include "editor/block_operations.h"

#include <string>

#include "unit/editor/editor_fixture.h"

namespace {

// The line character takes several bytes in UTF-8, so it is appended as a string; the std::string
// constructor that repeats a char could not build this.
std::string horizontal(int count) {
    std::string line;
    for (int i = 0; i < count; ++i) {
        line += "─";
    }
    return line;
}

// The width counts screen cells with both borders. It is kept apart from the rows because their
// border characters take more than one byte, so size() would give too much.
struct Box {
    int width;
    std::string row13;
    std::string row14;
};

const Box COPY_INTO_ITSELF = {39, "│ You can't copy a block into itself. │",
                              "│     Press any Key to continue.      │"};
const Box NO_ROOM = {36, "│ Not enough memory to copy block. │",
                     "│   Press any Key to continue.     │"};
const Box MOVE_ONTO_ITSELF = {39, "│ You can't move a block onto itself. │",
                              "│     Press any Key to continue.      │"};

}  // namespace

class BlockOperations : public EditorTest {
  protected:
    // Marks the block and puts the cursor, with the page drawn as the editor would.
    void prepare(int count, int start, int end, int cursor, int capacity = STORE_MAX_LINES) {
        // The lines have to exist before they are marked and the page is drawn. A small capacity
        // leaves little free room, which the tests for a block that does not fit depend on.
        makeScript(count, capacity);
        markBlock(start, end);
        showPage(0, cursor);
    }

    // Runs the key and checks that it showed the box, waited for one key and
    // gave the screen back with nothing changed.
    void expectRefusedWithBox(int scan, const Box& box) {
        std::vector<std::string> script = scriptLines();
        EditorState before = editorState;
        ScreenPicture screen = screenNow();
        // Earlier pictures are dropped so that the count below covers this key press alone.
        terminal.frames.clear();
        // The key that closes the box is queued beforehand, because pressKey does not return until
        // the box has had it.
        terminal.pushKey(extendedKey(SCAN_F1));
        pressKey(scan);
        // An ASSERT, since frames[0] must not be read when no picture was taken. It leaves this
        // helper but not the test that called it.
        ASSERT_EQ(terminal.frames.size(), 1u);
        const ScreenPicture& shown = terminal.frames[0];
        int last = 25 + box.width - 1;
        EXPECT_EQ(shown.rowArt(12, 25, last), "┌" + horizontal(box.width - 2) + "┐");
        EXPECT_EQ(shown.rowArt(13, 25, last), box.row13);
        EXPECT_EQ(shown.rowArt(14, 25, last), box.row14);
        EXPECT_EQ(shown.rowArt(15, 25, last), "└" + horizontal(box.width - 2) + "┘");
        for (int row = 12; row <= 15; ++row) {
            EXPECT_TRUE(shown.allAttr(row, 25, last, 79)) << "row " << row;
        }
        // The cell just right of the box still shows the page, so the box is no wider than
        // expected.
        EXPECT_EQ(shown.charAt(13, last + 1), screen.charAt(13, last + 1));
        EXPECT_EQ(screenNow(), screen);
        EXPECT_EQ(scriptLines(), script);
        EXPECT_EQ(editorState.cursorLine, before.cursorLine);
        EXPECT_EQ(editorState.blockStart, before.blockStart);
        EXPECT_EQ(editorState.blockEnd, before.blockEnd);
    }

    static void expectBlock(int start, int end, int cursor) {
        EXPECT_EQ(editorState.blockStart, start);
        EXPECT_EQ(editorState.blockEnd, end);
        // Both flags have to be 1 for the sum to be 2.
        EXPECT_EQ(editorState.blockStartSet + editorState.blockEndSet, 2);
        EXPECT_EQ(editorState.cursorLine, cursor);
    }
};

TEST_F(BlockOperations, CopyPutsTheMarkedCopyBeforeTheCurrentLine) {
    prepare(20, 10, 12, 2);
    pressKey(SCAN_ALT_C);
    std::vector<std::string> expected = numberedLines(0, 1);
    for (int i : {10, 11, 12, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}) {
        expected.push_back(numbered(i));
    }
    EXPECT_EQ(scriptLines(), expected);
    expectBlock(2, 4, 5);
    EXPECT_TRUE(allAttr(4, 0, 79, ATTR_BLACK_ON_GREY));
    EXPECT_TRUE(allAttr(6, 0, 79, ATTR_BLACK_ON_GREY));
    EXPECT_EQ(rowText(7), padded(numbered(2)));
    EXPECT_TRUE(allAttr(7, 0, 79, ATTR_WHITE_ON_GREEN));
    EXPECT_TRUE(allAttr(15, 0, 13, ATTR_LIGHT_CYAN_ON_BLACK));  // the source, no longer marked
}

TEST_F(BlockOperations, MoveTakesTheBlockToTheCurrentLine) {
    struct Case {
        const char* name;
        int start, end, cursor;
        std::vector<int> order;  // the numbered lines as they stand afterwards
        int newStart, newEnd, newCursor;
    };
    const Case cases[] = {
        {"upwards", 10, 12, 2, {0, 1, 10, 11, 12, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14}, 2, 4, 5},
        {"downwards", 2, 4, 10, {0, 1, 5, 6, 7, 8, 9, 2, 3, 4, 10, 11, 12, 13, 14}, 7, 9, 10},
        {"onto the line after it",
         5,
         7,
         8,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
         5,
         7,
         8},
        {"to the end line",
         1,
         2,
         15,
         {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1, 2},
         13,
         14,
         15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prepare(15, c.start, c.end, c.cursor);
        pressKey(SCAN_F6);
        std::vector<std::string> expected;
        for (int i : c.order) {
            expected.push_back(numbered(i));
        }
        EXPECT_EQ(scriptLines(), expected);
        // The script still has 15 lines, so the records from 15 on must be blank, with no remains
        // of the moved lines.
        EXPECT_TRUE(isBlankRecord(15));
        EXPECT_TRUE(isBlankRecord(16));
        expectBlock(c.newStart, c.newEnd, c.newCursor);
        EXPECT_TRUE(allAttr(c.newCursor + 2, 0, 79, ATTR_WHITE_ON_GREEN));
    }
}

TEST_F(BlockOperations, CopyOnTheEndLineAppendsAndOnTheLineAfterTheBlockFollowsIt) {
    prepare(5, 1, 2, 5);
    pressKey(SCAN_F5);
    std::vector<std::string> expected = numberedLines(0, 4);
    expected.push_back(numbered(1));
    expected.push_back(numbered(2));
    EXPECT_EQ(scriptLines(), expected);
    expectBlock(5, 6, 7);
    // The cursor is still on the end line, whose index equals the number of lines.
    EXPECT_EQ(editorState.cursorLine, lineStore.count);

    prepare(5, 1, 2, 3);
    pressKey(SCAN_F5);
    expected = {numbered(0), numbered(1), numbered(2), numbered(1),
                numbered(2), numbered(3), numbered(4)};
    EXPECT_EQ(scriptLines(), expected);
    expectBlock(3, 4, 5);
}

TEST_F(BlockOperations, CopyLongerThanThePageMovesThePageToTheCursor) {
    makeScript(40);
    markBlock(0, 29);
    showPage(20, 35);
    pressKey(SCAN_ALT_C);
    expectBlock(35, 64, 65);
    EXPECT_EQ(editorState.topLine, 44);
    EXPECT_EQ(rowText(23), padded(numbered(35)));
    EXPECT_TRUE(allAttr(23, 0, 79, ATTR_WHITE_ON_GREEN));
    EXPECT_TRUE(allAttr(22, 0, 79, ATTR_BLACK_ON_GREY));
}

TEST_F(BlockOperations, ATargetInsideTheBlockIsRefusedWithItsBox) {
    for (int cursor : {4, 5, 6}) {
        SCOPED_TRACE(cursor);
        // One setup serves all four keys, because a refusal changes nothing. The last line of the
        // block, 6, is refused too, while the line after a block is a valid target.
        prepare(10, 4, 6, cursor);
        expectRefusedWithBox(SCAN_ALT_C, COPY_INTO_ITSELF);
        expectRefusedWithBox(SCAN_F5, COPY_INTO_ITSELF);
        expectRefusedWithBox(SCAN_ALT_M, MOVE_ONTO_ITSELF);
        expectRefusedWithBox(SCAN_F6, MOVE_ONTO_ITSELF);
    }
}

TEST_F(BlockOperations, ABlockThatDoesNotFitIsRefusedForCopyAndMove) {
    prepare(8, 1, 3, 6, 10);  // room for two more lines, the block has three
    expectRefusedWithBox(SCAN_ALT_C, NO_ROOM);
    // A move needs as much free room as a copy, although it would not make the script longer.
    expectRefusedWithBox(SCAN_ALT_M, NO_ROOM);
    EXPECT_EQ(lineStore.count, 8);

    prepare(7, 1, 3, 6, 10);  // exactly room enough
    pressKey(SCAN_ALT_C);
    EXPECT_EQ(lineStore.count, 10);
}

TEST_F(BlockOperations, BlockKeysWithoutBothMarksDoNothing) {
    prepare(10, 2, 4, 6);
    // The start mark and both line numbers stay set; one missing mark is enough to make the keys
    // do nothing.
    editorState.blockEndSet = 0;
    ScreenPicture screen = screenNow();
    for (int scan : {SCAN_F5, SCAN_F6, SCAN_ALT_C, SCAN_ALT_M}) {
        pressKey(scan);
    }
    EXPECT_EQ(scriptLines(), numberedLines(0, 9));
    EXPECT_EQ(screenNow(), screen);
}

// A block marked down to the end line holds one line that is not in the
// script; moving it must not take a line of the script with it.
TEST_F(BlockOperations, MovingABlockThatEndsOnTheEndLineKeepsEveryLine) {
    prepare(6, 4, 6, 1);
    pressKey(SCAN_ALT_M);
    // The end line comes along as a blank line, so the script grows from six lines to seven.
    std::vector<std::string> expected = {numbered(0), numbered(4), numbered(5), "  ",
                                         numbered(1), numbered(2), numbered(3)};
    EXPECT_EQ(scriptLines(), expected);
    expectBlock(1, 3, 4);
    EXPECT_TRUE(isBlankRecord(7));
}

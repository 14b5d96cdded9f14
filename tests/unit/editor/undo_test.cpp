#include "editor/undo_history.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "commands/commit_line.h"
#include "editor/status_line.h"
#include "script/arguments.h"
#include "unit/editor/editor_fixture.h"

namespace {

// All that a step puts back: every record of the store (those past the end
// too, which must stay blank) with the file line it came from, the count,
// the cursor and the page, the marks and the restore buffer.
struct EditorSnapshot {
    std::vector<std::string> records;  // each as its code, its text and its file line
    int count = 0;
    int cursorLine = 0;
    int topLine = 0;
    bool blockStartSet = false;
    bool blockEndSet = false;
    int blockStart = 0;
    int blockEnd = 0;
    int deletedCode = 0;
    std::string deletedText;

    bool operator==(const EditorSnapshot&) const = default;
};

EditorSnapshot snapshot() {
    EditorSnapshot s;
    for (int i = 0; i <= lineStore.capacity; ++i) {
        const ScriptLine& line = lineStore.lines[i];
        s.records.push_back(std::to_string(line.code) + ":" + std::string(lineText(line)) + "@" +
                            std::to_string(line.fileLine));
    }
    const EditorState& e = editorState;
    s.count = lineStore.count;
    s.cursorLine = e.cursorLine;
    s.topLine = e.topLine;
    s.blockStartSet = e.blockStartSet;
    s.blockEndSet = e.blockEndSet;
    s.blockStart = e.blockStart;
    s.blockEnd = e.blockEnd;
    s.deletedCode = e.deletedCode;
    s.deletedText = e.deletedText.data();
    return s;
}

// A failure shows the script and the state, not bytes.
void PrintTo(const EditorSnapshot& s, std::ostream* out) {
    *out << "count " << s.count << ", cursor " << s.cursorLine << ", top " << s.topLine
         << ", marks " << s.blockStartSet << s.blockEndSet << " " << s.blockStart << ".."
         << s.blockEnd << ", buffer " << s.deletedCode << ":\"" << s.deletedText << "\"\n";
    for (int i = 0; i <= s.count && i < static_cast<int>(s.records.size()); ++i) {
        *out << "  " << i << " " << s.records[static_cast<std::size_t>(i)] << "\n";
    }
}

struct ChangeCase {
    const char* name;
    int lines;       // the script: lines "Display line 0" ...
    int capacity;    // of the store
    int topLine;     // the page and the cursor as the change finds them
    int cursorLine;  //
    bool insertMode;
    int blockStart;  // -1: no marks; blockEnd -1 with a start: only the start mark
    int blockEnd;
    std::function<void()> change;  // as the user makes it, with the redraw that follows
};

constexpr int BIG = STORE_MAX_LINES;

}  // namespace

class Undo : public EditorTest {
  protected:
    static void pressControl(std::uint16_t key) { handleEditorControlKey(key); }
    static void undo() { pressControl(KEYCODE_CTRL_Z); }
    static void redo() { pressControl(KEYCODE_CTRL_Y); }

    // After a dialog the editing loop shows the page from the cursor.
    static void redrawAsTheLoopDoes() {
        revealCursor();
        drawLine(editorState.cursorLine, ATTR_WHITE_ON_GREEN);
    }

    // The picture expected, with the status row as it stands now: undo and
    // redo leave that row alone.
    static ScreenPicture withStatusRowNow(ScreenPicture picture) {
        ScreenPicture now = screenNow();
        std::copy_n(now.cells.begin() + STATUS_ROW * SCREEN_COLS * 2, SCREEN_COLS * 2,
                    picture.cells.begin() + STATUS_ROW * SCREEN_COLS * 2);
        return picture;
    }

    // The script, the page, the marks and a line in the restore buffer.
    // Its lines come from the lines of a file, so that a step that loses a
    // line's file line (or gives a copy one) shows.
    static void setUpCase(const ChangeCase& c) {
        makeScript(c.lines, c.capacity);
        for (int i = 0; i < c.lines; ++i) {
            lineStore.lines[i].fileLine = i + 1;
        }
        editorState.insertMode = c.insertMode;
        editorState.blockStartSet = c.blockStart >= 0;
        editorState.blockEndSet = c.blockEnd >= 0;
        editorState.blockStart = std::max(c.blockStart, 0);
        editorState.blockEnd = std::max(c.blockEnd, 0);
        editorState.deletedCode = CMD_LOGENTRY;
        std::string held = "\"held in the restore buffer\"";
        std::fill(editorState.deletedText.begin(), editorState.deletedText.end(), '\0');
        std::copy(held.begin(), held.end(), editorState.deletedText.begin());
        drawKeyLine();
        showPage(c.topLine, c.cursorLine);
    }
};

TEST_F(Undo, EveryKindOfChangeIsUndoneAndRedoneWithThePageAsItWasShown) {
    auto dialog = [](CommandCode code, std::string_view text) {
        return [code, text] {
            commitDialogLine(editorState.cursorLine, code, text);
            redrawAsTheLoopDoes();
        };
    };
    auto key = [](int scan) { return [scan] { handleEditorKey(scan); }; };
    auto blankLine = [] {
        commitBlankLine(editorState.cursorLine);
        redrawAsTheLoopDoes();
    };
    const ChangeCase cases[] = {
        {"a dialog's line inserted", 10, BIG, 0, 3, true, -1, -1, dialog(CMD_QUIT, NO_ARGUMENT)},
        {"a dialog's line replacing the current one, below a block", 10, BIG, 0, 6, false, 2, 4,
         dialog(CMD_ASK, "30 3 4")},
        {"a dialog's line appended on the end line", 10, BIG, 0, 10, false, -1, -1,
         dialog(CMD_DISPLAY, "\"at the end\"")},
        {"a dialog's line inserted at the foot of the page moves the page", 40, BIG, 5, 26, true,
         -1, -1, dialog(CMD_ENDIF, NO_ARGUMENT)},
        {"a dialog's line on a full store replaces the current line", 8, 8, 0, 2, true, -1, -1,
         [this] {
             terminal.pushKey(charKey('x'));  // for the out-of-room notice
             commitDialogLine(editorState.cursorLine, CMD_QUIT, NO_ARGUMENT);
             redrawAsTheLoopDoes();
         }},
        {"the Blank line dialog's line, inside a block", 10, BIG, 0, 5, false, 4, 7, blankLine},
        {"Del above a block, which moves up", 20, BIG, 0, 3, false, 8, 10, key(SCAN_DEL)},
        {"Del with only the start mark, which is forgotten", 20, BIG, 0, 3, false, 8, -1,
         key(SCAN_DEL)},
        {"Del on a later page", 60, BIG, 30, 41, false, -1, -1, key(SCAN_DEL)},
        {"Alt-R", 10, BIG, 0, 4, false, -1, -1, key(SCAN_ALT_R)},
        {"a block copied up", 40, BIG, 0, 5, false, 30, 33, key(SCAN_F5)},
        {"a block copied down past the page", 60, BIG, 0, 15, false, 2, 14, key(SCAN_ALT_C)},
        {"a block copied onto the end line", 12, BIG, 0, 12, false, 3, 5, key(SCAN_F5)},
        {"a block moved up", 40, BIG, 0, 5, false, 30, 33, key(SCAN_F6)},
        {"a block moved down", 40, BIG, 20, 30, false, 5, 8, key(SCAN_ALT_M)},
        {"a block that ends on the end line moved up", 12, BIG, 0, 2, false, 9, 12, key(SCAN_F6)},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        releaseUndoHistory();
        setUpCase(c);
        EditorSnapshot before = snapshot();
        ScreenPicture beforeScreen = screenNow();
        c.change();
        EditorSnapshot after = snapshot();
        ScreenPicture afterScreen = screenNow();
        ASSERT_NE(after.records, before.records) << "the change changed nothing";

        pressKey(SCAN_HOME);  // the user looks elsewhere before undoing
        undo();
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(screenNow(), withStatusRowNow(beforeScreen));

        pressKey(SCAN_END);
        redo();
        EXPECT_EQ(snapshot(), after);
        EXPECT_EQ(screenNow(), withStatusRowNow(afterScreen));

        undo();
        EXPECT_EQ(snapshot(), before) << "undone once more";
        ScreenPicture undone = screenNow();
        undo();  // nothing left to undo
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(screenNow(), undone);
        EXPECT_FALSE(terminal.keysLeft());
    }
}

TEST_F(Undo, ANewChangeAfterUndosDropsTheStepsUndone) {
    makeScript(10);
    showPage(0, 2);
    pressKey(SCAN_DEL);  // line 2 out
    pressKey(SCAN_DEL);  // line 3 out
    undo();              // line 3 back, the cursor on it
    EXPECT_EQ(scriptLines()[2], numbered(3));
    pressKey(SCAN_DOWN);
    pressKey(SCAN_DEL);  // line 4 out: the new change
    EditorSnapshot changed = snapshot();
    redo();  // nothing left to redo: the Del of line 3 is gone
    EXPECT_EQ(snapshot(), changed);
    undo();
    undo();
    EXPECT_EQ(scriptLines(), numberedLines(0, 9));
    EXPECT_EQ(editorState.cursorLine, 2);
    undo();
    EXPECT_EQ(scriptLines(), numberedLines(0, 9)) << "the first Del was the oldest step";
}

TEST_F(Undo, ThousandStepsAreKeptAndThe1001stDropsTheOldest) {
    makeScript(1000);
    showPage(0, 0);
    EditorSnapshot loaded = snapshot();
    // Each step writes over line 0 (insert mode is off), so the script
    // stays at 1000 lines in a store of 1000.
    auto stepText = [](int step) { return "Display \"step " + std::to_string(step) + "\""; };
    for (int step = 1; step <= UNDO_STEPS_KEPT + 1; ++step) {
        commitDialogLine(0, CMD_DISPLAY, "\"step " + std::to_string(step) + "\"");
    }
    EditorSnapshot last = snapshot();
    for (int step = UNDO_STEPS_KEPT + 1; step >= 2; --step) {
        undo();
        ASSERT_EQ(displayForm(lineStore.lines[0]), stepText(step - 1)) << "undo of step " << step;
    }
    undo();  // step 1 was the oldest: dropped for step 1001
    EXPECT_EQ(displayForm(lineStore.lines[0]), stepText(1));
    EditorSnapshot afterStep1 = loaded;
    afterStep1.records[0] = std::to_string(CMD_DISPLAY) + ":\"step 1\"@0";
    EXPECT_EQ(snapshot(), afterStep1);
    for (int step = 2; step <= UNDO_STEPS_KEPT + 1; ++step) {
        redo();
        ASSERT_EQ(displayForm(lineStore.lines[0]), stepText(step)) << "redo of step " << step;
    }
    EXPECT_EQ(snapshot(), last);
}

TEST_F(Undo, AChangeWithoutMemoryForItsStepIsSaidAndStillMade) {
    makeScript(10);
    drawKeyLine();
    editorState.insertMode = true;
    drawInsertIndicator();
    showPage(0, 4);
    pressKey(SCAN_DEL);  // kept, but forgotten once a later step cannot be kept
    startUndoHistory(undoStepsFor(0));
    ScreenPicture keyLine = screenNow();
    terminal.pushKey(charKey('x'));
    pressKey(SCAN_DEL);
    EXPECT_EQ(scriptLines()[4], numbered(6)) << "the line went all the same";
    ASSERT_EQ(terminal.atWaits.size(), 1u);
    const ScreenPicture& told = terminal.atWaits[0];
    EXPECT_EQ(told.rowText(24, 0, 44), "    No memory to undo this <press any KEY>   ");
    EXPECT_TRUE(told.allAttr(24, 0, 41, 116));
    EXPECT_EQ(told.rowText(4 + TEXT_TOP_ROW, 0, 13), numbered(6)) << "shown after the change";
    EXPECT_EQ(rowText(24), keyLine.rowText(24)) << "the key line and INS come back";
    EXPECT_EQ(rowAttrs(24, 0, 79), keyLine.rowAttrs(24, 0, 79));

    EditorSnapshot now = snapshot();
    undo();
    EXPECT_EQ(snapshot(), now) << "nothing to undo";
}

TEST_F(Undo, HistoryRoomFollowsTheFreeMemory) {
    EXPECT_EQ(undoStepsFor(0), 0);
    EXPECT_EQ(undoStepsFor(64ull * 1024 * 1024), UNDO_STEPS_KEPT);
    int some = undoStepsFor(1024 * 1024);
    EXPECT_GT(some, 0);
    EXPECT_LT(some, UNDO_STEPS_KEPT);

    makeScript(10);
    showPage(0, 0);
    startUndoHistory(2);
    pressKey(SCAN_DEL);
    pressKey(SCAN_DEL);
    pressKey(SCAN_DEL);  // drops the first
    undo();
    undo();
    undo();
    EXPECT_EQ(scriptLines(), numberedLines(1, 9));
}

TEST_F(Undo, AnOperationThatChangesNothingLeavesNoStep) {
    makeScript(10);
    markBlock(6, 5);  // the marks of an emptied block
    showPage(0, 2);
    pressKey(SCAN_DEL);  // the step to come back to
    pressKey(SCAN_F5);   // an empty block copies nothing
    pressKey(SCAN_F6);
    pressKey(SCAN_END);
    pressKey(SCAN_DEL);  // on the end line: nothing
    undo();
    EXPECT_EQ(scriptLines(), numberedLines(0, 9)) << "one undo took back the one Del";
    EXPECT_EQ(editorState.cursorLine, 2);
}

TEST_F(Undo, OnlyCtrlZAndCtrlYOfTheControlKeysAct) {
    makeScript(10);
    showPage(0, 2);
    pressKey(SCAN_DEL);
    EditorSnapshot deleted = snapshot();
    ScreenPicture screen = screenNow();
    // A typed arrow glyph has the code of Ctrl-Z with no scan code; Tab,
    // Ctrl-C and Backspace mean nothing to the editor.
    for (std::uint16_t key : {std::uint16_t{0x001A}, std::uint16_t{0x0019}, makeKey(15, 9),
                              makeKey(46, 3), KEYCODE_BACKSPACE}) {
        pressControl(key);
    }
    EXPECT_EQ(snapshot(), deleted);
    EXPECT_EQ(screenNow(), screen);
}

#include "editor/editing_loop.h"

#include <string>
#include <vector>

#include "editor/editor_hooks.h"
#include "editor/editor_state.h"
#include "editor/session_store.h"
#include "unit/menu/menu_fixture.h"

using namespace menu_tests;

namespace {

// In the order of the fields of DialogActions.
constexpr const char* DIALOG_NAMES[] = {
    "displayDialog",      "changeColorDialog", "askDialog",         "getChoiceDialog",
    "outputAnswerDialog", "listAnswerDialog",  "ifDialog",          "endIfDialog",
    "elseDialog",         "setFlagDialog",     "setSecurityDialog", "updateBoardsDialog",
    "postInfoDialog",     "clearScreenDialog", "quitDialog",        "logEntryDialog",
    "blankLineDialog"};

std::vector<std::string> dialogCalls;
std::vector<int> dialogLines;

template <int Id>
void recordDialog(int cursorLine) {
    dialogCalls.push_back(DIALOG_NAMES[Id]);
    dialogLines.push_back(cursorLine);
}

DialogActions recordingActions() {
    DialogActions a;
    a.displayDialog = recordDialog<0>;
    a.changeColorDialog = recordDialog<1>;
    a.askDialog = recordDialog<2>;
    a.getChoiceDialog = recordDialog<3>;
    a.outputAnswerDialog = recordDialog<4>;
    a.listAnswerDialog = recordDialog<5>;
    a.ifDialog = recordDialog<6>;
    a.endIfDialog = recordDialog<7>;
    a.elseDialog = recordDialog<8>;
    a.setFlagDialog = recordDialog<9>;
    a.setSecurityDialog = recordDialog<10>;
    a.updateBoardsDialog = recordDialog<11>;
    a.postInfoDialog = recordDialog<12>;
    a.clearScreenDialog = recordDialog<13>;
    a.quitDialog = recordDialog<14>;
    a.logEntryDialog = recordDialog<15>;
    a.blankLineDialog = recordDialog<16>;
    return a;
}

constexpr int CURSOR_LINE = 3;
constexpr std::uint16_t KEY_F1 = extendedKey(SCAN_F1);

}  // namespace

namespace {

// A script of five lines with the cursor on line 3, under a page that shows
// '#' everywhere, so that a redraw of the page shows.
class EditingLoop : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        EXPECT_TRUE(lineStore.allocate(100 * SCRIPT_LINE_BYTES));
        for (int i = 0; i < 5; ++i) {
            setLine(lineStore.lines[i], CMD_DISPLAY, "line " + std::to_string(i));
        }
        lineStore.count = 5;
        editorState.cursorLine = CURSOR_LINE;
        dialogCalls.clear();
        dialogLines.clear();
        installDialogActions(recordingActions());
        putRepeated('#', 22 * 80, 2, 0, 5);
    }
};

}  // namespace

namespace {

struct LoopCase {
    const char* name;
    std::vector<std::uint16_t> keys;  // the loop ends on the Esc that follows them
    std::vector<std::string> dialogs;
};

std::vector<std::uint16_t> typed(const char* letters) {
    std::vector<std::uint16_t> keys;
    for (const char* p = letters; *p != '\0'; ++p) {
        keys.push_back(letter(*p));
    }
    return keys;
}

}  // namespace

TEST_F(EditingLoop, EveryItemRunsItsDialogAtTheCurrentLine) {
    const LoopCase cases[] = {
        {"String to display", typed("ds"), {"displayDialog"}},
        {"Colors to use", typed("dc"), {"changeColorDialog"}},
        {"User input", typed("gu"), {"askDialog"}},
        {"Multiple choice", typed("gm"), {"getChoiceDialog"}},
        {"If var# = value", typed("uti"), {"ifDialog"}},
        {"Endif", typed("ute"), {"endIfDialog"}},
        {"Add Else", typed("uta"), {"elseDialog"}},
        {"Output answer", typed("uo"), {"outputAnswerDialog"}},
        {"List answer", typed("ul"), {"listAnswerDialog"}},
        {"Flags to change", typed("ff"), {"setFlagDialog"}},
        {"Security level", typed("fs"), {"setSecurityDialog"}},
        {"UpdateBoards", typed("fu"), {"updateBoardsDialog"}},
        {"Postinfo", typed("op"), {"postInfoDialog"}},
        {"Clearscreen", typed("oc"), {"clearScreenDialog"}},
        {"Quit in .q-a", typed("oq"), {"quitDialog"}},
        {"LogEntry", typed("ol"), {"logEntryDialog"}},
        {"Blank line", typed("ob"), {"blankLineDialog"}},
        {"one dialog after another", typed("gmol"), {"getChoiceDialog", "logEntryDialog"}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        dialogCalls.clear();
        dialogLines.clear();
        pushKeys(c.keys);
        terminal.pushKey(KEYCODE_ESC);
        runEditingLoop();
        EXPECT_EQ(dialogCalls, c.dialogs);
        EXPECT_EQ(dialogLines, std::vector<int>(c.dialogs.size(), CURSOR_LINE));
        EXPECT_FALSE(terminal.keysLeft());
    }
}

TEST_F(EditingLoop, NavigatesBetweenBarPulldownsAndTheNestedMenu) {
    const std::uint16_t enter = KEYCODE_ENTER;
    const std::uint16_t esc = KEYCODE_ESC;
    const LoopCase cases[] = {
        {"Esc in a pull-down goes back to the bar on its first title",
         {KEY_RIGHT, KEY_RIGHT, enter, esc, enter, enter},
         {"displayDialog"}},
        {"Right in Other opens Display string",
         {letter('o'), KEY_RIGHT, KEY_DOWN, enter},
         {"changeColorDialog"}},
        {"Left in Display string opens Other", {letter('d'), KEY_LEFT, enter}, {"postInfoDialog"}},
        {"Right walks on from pull-down to pull-down",
         {letter('g'), KEY_RIGHT, KEY_RIGHT, KEY_DOWN, enter},
         {"setSecurityDialog"}},
        {"Left walks back", {letter('g'), KEY_LEFT, KEY_LEFT, enter}, {"postInfoDialog"}},
        {"Esc in the nested menu goes back to Use answer on its first item",
         {letter('u'), enter, esc, KEY_DOWN, enter},
         {"outputAnswerDialog"}},
        {"the nested menu opens again from Use answer",
         {letter('u'), letter('t'), esc, enter, letter('a')},
         {"elseDialog"}},
        {"Left and Right do nothing in the nested menu",
         {letter('u'), letter('t'), KEY_LEFT, KEY_RIGHT, KEY_DOWN, enter},
         {"endIfDialog"}},
        {"Esc in Use answer after the nested menu", {letter('u'), letter('t'), esc, esc}, {}},
        {"Up and Down move in a pull-down",
         {letter('o'), KEY_DOWN, KEY_DOWN, KEY_UP, enter},
         {"clearScreenDialog"}},
        {"other extended keys do nothing in a pull-down",
         {letter('o'), KEY_F1, extendedKey(SCAN_PGDN), extendedKey(SCAN_ALT_R), KEY_DOWN, enter},
         {"clearScreenDialog"}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        dialogCalls.clear();
        pushKeys(c.keys);
        terminal.pushKey(KEYCODE_ESC);
        runEditingLoop();
        EXPECT_EQ(dialogCalls, c.dialogs);
        EXPECT_FALSE(terminal.keysLeft());
    }
    EXPECT_TRUE(handledScans.empty());
}

TEST_F(EditingLoop, EscOnTheBarLeavesThePageAsItWas) {
    putText("title", 0, 0, 31);
    putText("status", 24, 0, 31);
    ScreenPicture before = screenNow();
    terminal.pushKey(KEYCODE_ESC);
    runEditingLoop();
    EXPECT_TRUE(dialogCalls.empty());
    for (int row = 0; row < 25; ++row) {
        if (row == 1) {
            continue;  // the bar
        }
        for (int col = 0; col < 80; ++col) {
            ASSERT_EQ(cellChar(row, col), before.charAt(row, col)) << row << "," << col;
            ASSERT_EQ(cellAttr(row, col), before.attr(row, col)) << row << "," << col;
        }
    }
}

TEST_F(EditingLoop, BarKeysReachTheEditorWhileTheBarWaits) {
    pushKeys({KEY_DOWN, KEY_F1, extendedKey(SCAN_PGUP), KEYCODE_ESC});
    runEditingLoop();
    EXPECT_EQ(handledScans, (std::vector<int>{SCAN_DOWN, SCAN_F1, SCAN_PGUP}));
}

TEST_F(EditingLoop, ChosenDialogClosesThePulldownAndThePageIsRedrawn) {
    DialogActions actions = recordingActions();
    actions.changeColorDialog = [](int line) {
        setLine(lineStore.lines[line], CMD_DISPLAY, "new");
    };
    installDialogActions(actions);
    pushKeys({letter('d'), letter('c'), KEYCODE_ESC});
    runEditingLoop();
    EXPECT_EQ(windowSlots[1].saved, 0);
    for (int i = 0; i < 5; ++i) {
        std::string expected =
            i == CURSOR_LINE ? "Display new" : "Display line " + std::to_string(i);
        EXPECT_EQ(rowText(2 + i, 0, static_cast<int>(expected.size()) - 1), expected) << i;
    }
    EXPECT_TRUE(allAttr(2 + CURSOR_LINE, 0, 79, 47));
    EXPECT_TRUE(allAttr(2, 0, 13, 11));
    EXPECT_EQ(rowText(2, 14, 79), std::string(66, ' '));  // the frame of the pull-down is gone
    EXPECT_EQ(rowText(23), std::string(80, ' '));
}

TEST_F(EditingLoop, DialogsNotInstalledStillCloseThePulldown) {
    installDialogActions(DialogActions{});
    pushKeys({letter('u'), letter('t'), letter('i'), letter('f'), letter('u'), KEYCODE_ESC});
    runEditingLoop();
    for (int slot = 1; slot <= 6; ++slot) {
        EXPECT_EQ(windowSlots[slot].saved, 0) << slot;
    }
    EXPECT_TRUE(allAttr(2 + CURSOR_LINE, 0, 79, 47));
}

TEST_F(EditingLoop, NeighbouringPulldownOpensWithItsTitleHighlighted) {
    pushKeys({KEY_LEFT, KEYCODE_ENTER, KEY_RIGHT});  // Other, then Right
    EXPECT_THROW(runEditingLoop(), KeysExhausted);
    EXPECT_EQ(windowSlots[5].saved, 0);
    EXPECT_EQ(windowSlots[1].saved, 1);
    EXPECT_TRUE(allAttr(1, 2, 15, 116));
    EXPECT_EQ(cellAttr(1, 65), 78);
    EXPECT_TRUE(allAttr(1, 66, 69, 79));
    EXPECT_EQ(rowText(3, 2, 18), "String to display");
    EXPECT_EQ(cellChar(2, 63), ' ');  // the corner of Other's frame is gone
    EXPECT_TRUE(allAttr(2 + CURSOR_LINE, 21, 79, 47));
}

TEST_F(EditingLoop, EscInTheNestedMenuRestoresItsAreaAndRunsUseAnswerAgain) {
    pushKeys({letter('u'), letter('t'), KEY_LEFT, KEY_RIGHT});
    EXPECT_THROW(runEditingLoop(), KeysExhausted);
    EXPECT_EQ(windowSlots[3].saved, 1);
    EXPECT_EQ(windowSlots[6].saved, 1);
    EXPECT_EQ(rowText(5, 43, 57), "If var# = value");
    EXPECT_TRUE(allAttr(5, 43, 57, 116));

    windowSlots = {};  // no slot defined, as at the start
    defineProgramMenus();
    putRepeated('#', 22 * 80, 2, 0, 5);
    pushKeys({letter('u'), letter('t'), KEY_LEFT, KEY_RIGHT, KEYCODE_ESC});
    EXPECT_THROW(runEditingLoop(), KeysExhausted);  // waiting in Use answer
    EXPECT_EQ(windowSlots[6].saved, 0);
    EXPECT_EQ(windowSlots[3].saved, 1);
    EXPECT_EQ(rowText(3, 33, 46), "Test condition");
    EXPECT_TRUE(allAttr(3, 33, 46, 116));
    EXPECT_EQ(rowText(7, 42, 59), std::string(18, '#'));  // under the nested menu only
    EXPECT_TRUE(allAttr(7, 42, 59, 5));
    EXPECT_EQ(rowText(4, 49, 59), std::string(11, '#'));
}

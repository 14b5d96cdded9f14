/*
 * Checks what runMenu does with each key: move the highlight, return an item or an exit code, hand
 * the key to a handler, or ignore it. The tests queue keys on the scripted terminal and run a bar
 * or a pull-down, which either returns at a deciding key or stops when the keys run out. Scan
 * codes that the bar hands on collect in handledScans and control keys in handledControlKeys. A
 * bar and a pull-down treat the same key differently, so many keys are tried on both.
 */
#include <vector>

#include "menu_fixture.h"

using namespace menu_tests;

namespace {

// The last key in keys is the one that must end the menu, with result as the return value of
// runMenu.
struct KeyCase {
    const char* name;
    std::vector<std::uint16_t> keys;
    int result;
};

// SetUp in MenuTest clears handledScans but not this list, so a test that reads it clears it
// first.
std::vector<int> handledControlKeys;

void recordControlKey(int key) {
    handledControlKeys.push_back(key);
}

}  // namespace

TEST_F(MenuTest, BarKeysChooseTitles) {
    // With five titles, five moves to the right come back to title 0, and one to the left of title
    // 0 reaches title 4. Each case counts from title 0, because a new run starts there wherever
    // the last one ended.
    const KeyCase cases[] = {
        {"Enter on the first title", {KEYCODE_ENTER}, 0},
        {"hot key", {letter('g')}, 1},
        {"upper-case hot key", {letter('G')}, 1},
        {"hot key after moving", {KEY_RIGHT, KEY_RIGHT, letter('o')}, 4},
        {"Right", {KEY_RIGHT, KEY_RIGHT, KEYCODE_ENTER}, 2},
        {"Right past the last title",
         {KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEYCODE_ENTER},
         0},
        {"Left past the first title", {KEY_LEFT, KEYCODE_ENTER}, 4},
        {"Space moves like Right", {KEYCODE_SPACE, KEYCODE_SPACE, KEYCODE_ENTER}, 2},
        {"Esc", {KEY_RIGHT, KEYCODE_ESC}, MENU_ESCAPE},
        {"keys that do nothing",
         {KEY_RIGHT, letter('x'), letter('Z'), letter('7'), KEY_TAB, KEYCODE_BACKSPACE,
          KEYCODE_ENTER},
         1},
        {"editor keys leave the title", {KEY_RIGHT, KEY_DOWN, KEY_UP, KEYCODE_ENTER}, 1},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        pushKeys(c.keys);
        EXPECT_EQ(runMenu(MENU_BAR_SLOT), c.result);
        // A menu that returned too early would leave keys behind, and these would also spoil the
        // next case.
        EXPECT_FALSE(terminal.keysLeft());
    }
}

TEST_F(MenuTest, PulldownKeysChooseItems) {
    // Up and Down wrap around the five items, but Left and Right end the pull-down with a code of
    // their own instead of moving.
    const KeyCase cases[] = {
        {"Enter on the first item", {KEYCODE_ENTER}, 0},
        {"hot key", {letter('q')}, 2},
        {"upper-case hot key", {letter('L')}, 3},
        {"Down", {KEY_DOWN, KEY_DOWN, KEYCODE_ENTER}, 2},
        {"Space moves like Down", {KEYCODE_SPACE, KEYCODE_ENTER}, 1},
        {"Up from the first item", {KEY_UP, KEYCODE_ENTER}, 4},
        {"Down past the last item", {KEY_UP, KEY_DOWN, KEYCODE_ENTER}, 0},
        {"Left", {KEY_DOWN, KEY_LEFT}, MENU_LEFT},
        {"Right", {KEY_RIGHT}, MENU_RIGHT},
        {"Esc", {KEY_DOWN, KEYCODE_ESC}, MENU_ESCAPE},
        {"keys that do nothing",
         {KEY_DOWN, letter('x'), letter('D'), KEY_TAB, KEYCODE_BACKSPACE, extendedKey(SCAN_PGDN),
          extendedKey(SCAN_F1), extendedKey(SCAN_ALT_R), extendedKey(SCAN_HOME), KEYCODE_ENTER},
         1},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        pushKeys(c.keys);
        EXPECT_EQ(runMenu(5), c.result);  // "Postinfo" .. "Blank line"
        EXPECT_FALSE(terminal.keysLeft());
        // runMenu leaves the pull-down on the screen with its slot marked as saved; restoring it
        // lets the next case start afresh.
        restoreWindow(5);
    }
    // The cases above include Page Down, F1, Alt-R and Home: a pull-down drops them even while a
    // handler is installed.
    EXPECT_TRUE(handledScans.empty());
}

TEST_F(MenuTest, BarHandsExtendedKeysToTheEditorAndKeepsItsTitle) {
    pushKeys({KEY_RIGHT, KEY_UP, KEY_DOWN, extendedKey(SCAN_PGDN), extendedKey(SCAN_F1),
              extendedKey(SCAN_ALT_R), extendedKey(SCAN_F10), extendedKey(SCAN_CTRL_RIGHT)});
    runUntilKeysRunOut(MENU_BAR_SLOT);
    // Right is missing because the bar used it itself. The closing 116 is the scan code of
    // Ctrl-Right, not the highlight attribute tested below.
    EXPECT_EQ(handledScans, (std::vector<int>{72, 80, 81, 59, 19, 68, 116}));
    EXPECT_EQ(menuCurrentItem, 1);
    EXPECT_TRUE(allAttr(1, 19, 28, 116));
    EXPECT_EQ(cellAttr(1, 2), 78);
    EXPECT_TRUE(allAttr(1, 3, 15, 79));
    EXPECT_EQ(cursorState().row, 1);
    EXPECT_EQ(cursorState().col, 19);
}

// Control keys are told apart by their whole code, as the BIOS gives them;
// a character typed with the code of one (an arrow glyph, 0x1A) is handed on
// too, for the editor to pass over.
TEST_F(MenuTest, BarHandsControlKeysToTheEditorAndKeepsItsTitle) {
    handledControlKeys.clear();
    setMenuControlKeyHandler(recordControlKey);
    // Right and Space move the title from 0 to 2. The bar keeps them, and x, which is no hot key,
    // reaches neither handler.
    pushKeys({KEY_RIGHT, KEYCODE_CTRL_Z, KEYCODE_CTRL_Y, KEY_TAB, KEYCODE_BACKSPACE, 0x001A,
              letter('x'), KEYCODE_SPACE});
    runUntilKeysRunOut(MENU_BAR_SLOT);
    EXPECT_EQ(handledControlKeys, (std::vector<int>{KEYCODE_CTRL_Z, KEYCODE_CTRL_Y, KEY_TAB,
                                                    KEYCODE_BACKSPACE, 0x001A}));
    EXPECT_TRUE(handledScans.empty());
    EXPECT_EQ(menuCurrentItem, 2);
    EXPECT_TRUE(allAttr(1, 33, 42, 116));

    handledControlKeys.clear();
    pushKeys({KEYCODE_CTRL_Z, KEYCODE_ENTER});
    EXPECT_EQ(runMenu(MENU_BAR_SLOT), 0) << "Enter still chooses";
    pushKeys({KEYCODE_CTRL_Y, KEYCODE_ESC});
    EXPECT_EQ(runMenu(MENU_BAR_SLOT), MENU_ESCAPE) << "Esc still leaves";
    // The list was cleared before the first of these two runs, so it holds one key from each;
    // Enter and Esc are not handed on.
    EXPECT_EQ(handledControlKeys, (std::vector<int>{KEYCODE_CTRL_Z, KEYCODE_CTRL_Y}));
}

TEST_F(MenuTest, PulldownsAndABarWithoutAHandlerIgnoreControlKeys) {
    handledControlKeys.clear();
    setMenuControlKeyHandler(recordControlKey);
    pushKeys({KEYCODE_CTRL_Z, KEY_DOWN, KEYCODE_CTRL_Y, KEYCODE_ENTER});
    EXPECT_EQ(runMenu(5), 1);
    restoreWindow(5);
    EXPECT_TRUE(handledControlKeys.empty());

    // Now the bar itself is without a handler: the control keys are dropped, and Right still moves
    // to title 1.
    setMenuControlKeyHandler(nullptr);
    pushKeys({KEY_RIGHT, KEYCODE_CTRL_Z, KEYCODE_CTRL_Y, KEYCODE_ENTER});
    EXPECT_EQ(runMenu(MENU_BAR_SLOT), 1);
}

TEST_F(MenuTest, BarPutsItsHighlightBackOverWhateverTheEditorDrew) {
    // This handler overwrites all of the bar, columns 1 to 78. The two Rights do not reach it, so
    // it draws once, for F1, after the highlight has moved to title 2.
    setMenuKeyHandler([](int) { putRepeated('x', 78, 1, 1, 7); });
    pushKeys({KEY_RIGHT, KEY_RIGHT, extendedKey(SCAN_F1)});
    runUntilKeysRunOut(MENU_BAR_SLOT);
    EXPECT_EQ(rowText(1, 33, 42), "Use answer");
    EXPECT_TRUE(allAttr(1, 33, 42, 116));
    EXPECT_EQ(menuCurrentItem, 2);
}

TEST_F(MenuTest, ChosenTitleStaysHighlightedAfterEnterButNotAfterAHotKey) {
    pushKeys({KEY_RIGHT, KEY_RIGHT, KEYCODE_ENTER});
    EXPECT_EQ(runMenu(MENU_BAR_SLOT), 2);
    EXPECT_TRUE(allAttr(1, 33, 42, 116));
    EXPECT_EQ(cellAttr(1, 19), 78);
    EXPECT_EQ(cellAttr(1, 2), 78);

    terminal.pushKey(letter('f'));  // the next run starts on the first title again
    EXPECT_EQ(runMenu(MENU_BAR_SLOT), 3);
    // A hot key returns its title without moving the highlight: the result is 3 while title 0
    // stays lit and menuCurrentItem stays 0. Code that needs the choice has to take the return
    // value.
    EXPECT_TRUE(allAttr(1, 2, 15, 116));
    EXPECT_EQ(cellAttr(1, 47), 78);
    EXPECT_TRUE(allAttr(1, 48, 60, 79));
    EXPECT_EQ(menuCurrentItem, 0);
}

TEST_F(MenuTest, ChosenPulldownItemIsLeftUnhighlighted) {
    pushKeys({KEY_DOWN, KEYCODE_ENTER});
    EXPECT_EQ(runMenu(4), 1);  // "Flags to change", "Security level", "UpdateBoards"
    // Rows 3 to 5 hold the three items; row 4, the chosen one, must look like its neighbours
    // again.
    for (int row = 3; row <= 5; ++row) {
        EXPECT_EQ(cellAttr(row, 47), 15) << row;
    }
}

TEST_F(MenuTest, BarWithoutAHandlerIgnoresEditorKeys) {
    setMenuKeyHandler(nullptr);
    pushKeys({KEY_DOWN, extendedKey(SCAN_F2), KEY_RIGHT, KEYCODE_ENTER});
    EXPECT_EQ(runMenu(MENU_BAR_SLOT), 1);
}

TEST_F(MenuTest, MenusWithoutItemsReadKeysWithoutTouchingAnyItem) {
    // C++ has no arrays of length zero, so one null entry stands here; with a count of 0 it must
    // never be read as text.
    static constexpr const char* NO_ITEMS[] = {nullptr};
    ASSERT_EQ(definePulldown(9, NO_ITEMS, "", 0, 10, 10, 1), 1);
    ASSERT_EQ(defineMenuBar(12, NO_ITEMS, "", 0, 20, 1, 0), 1);
    // Moving among zero items has no valid target: neither a wrap to the last item nor a step to
    // the next may index the array.
    pushKeys({KEY_DOWN, KEY_UP, KEYCODE_SPACE, KEYCODE_ESC});
    EXPECT_EQ(runMenu(9), MENU_ESCAPE);
    // An empty pull-down is only its frame: rows 10 to 10 + 0 + 1 and columns 10 to 10 + 0 + 2.
    EXPECT_EQ(rowText(10, 10, 12), "\xDA\xC4\xBF");
    EXPECT_EQ(rowText(11, 10, 12), "\xC0\xC4\xD9");
    pushKeys({KEY_RIGHT, KEY_LEFT, KEY_LEFT, KEYCODE_SPACE, KEYCODE_ESC});
    EXPECT_EQ(runMenu(12), MENU_ESCAPE);
    // With no titles, no cell carries the highlight or the hot-key attribute.
    EXPECT_TRUE(allAttr(20, 1, 78, 79));
}

// Control characters other than Enter and Esc go to the editor whole, as
// the extended keys do, and the bar keeps its title; in a pull-down they
// still do nothing.
TEST_F(MenuTest, BarHandsControlKeysToTheEditorAndPulldownsIgnoreThem) {
    handledControlKeys.clear();
    setMenuControlKeyHandler(recordControlKey);
    pushKeys({KEY_RIGHT, KEYCODE_CTRL_F, KEYCODE_CTRL_G, KEY_TAB, KEYCODE_BACKSPACE, KEYCODE_CTRL_N,
              KEYCODE_ENTER});
    EXPECT_EQ(runMenu(MENU_BAR_SLOT), 1);
    EXPECT_EQ(handledControlKeys, (std::vector<int>{KEYCODE_CTRL_F, KEYCODE_CTRL_G, KEY_TAB,
                                                    KEYCODE_BACKSPACE, KEYCODE_CTRL_N}));
    EXPECT_TRUE(allAttr(1, 19, 28, 116));

    handledControlKeys.clear();
    // Down followed by Enter gives item 1, which shows that the control keys between them neither
    // moved the highlight nor ended the menu.
    pushKeys({KEY_DOWN, KEYCODE_CTRL_F, KEYCODE_CTRL_N, KEYCODE_ENTER});
    EXPECT_EQ(runMenu(5), 1);
    EXPECT_TRUE(handledControlKeys.empty());
    EXPECT_TRUE(handledScans.empty());
    // SetUp in MenuTest installs only the handler for scan codes, so this test takes its own
    // control-key handler out again.
    setMenuControlKeyHandler(nullptr);
}

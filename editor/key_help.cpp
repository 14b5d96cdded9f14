/*
 * Shows two key summaries as boxes over the page, each until a key is pressed. The boxes are data:
 * tables of text lines gathered into box records, which one drawing routine turns into frames. The
 * whole screen is saved before the drawing and put back after the key.
 */
#include "editor/key_help.h"

#include "screen/frames.h"
#include "screen/screen.h"
#include "screen/windows.h"

namespace {

// row is a screen row, not an offset into the box, so moving a box means changing the rows of its
// lines too.
struct HelpLine {
    int row;
    int blanks;
    const char* text;
};

// The four edges are inclusive screen positions. lineCount must match the array that lines points
// at, since the pointer carries no length.
struct HelpBox {
    int top;
    int bottom;
    int left;
    int right;
    int attr;
    int linesBeforeTitle;
    const char* title;
    const HelpLine* lines;
    int lineCount;
};

constexpr HelpLine BLOCK_LINES[] = {
    {7, 8, "F3 -- Mark Block Start"},    {8, 8, "F4 -- Mark Block End"},
    {9, 8, "F5 or Alt-C -- Copy Block"}, {10, 8, "F6 or Alt-M -- Move Block"},
    {11, 12, "Alt-U -- UnBlock"},
};
constexpr HelpLine MOVEMENT_LINES[] = {
    {13, 6, "PgUp, PgDn"},
    {14, 1, "Ctrl-Right, Ctrl-Left"},
    {15, 6, "Home, End"},
};
constexpr HelpLine EDIT_LINES[] = {
    {17, 7, "Ins -- Toggles insert mode"},
    {18, 7, "Del -- Delete current line"},
    {19, 3, "Alt-R -- Restore last deleted line"},
    {20, 1, "Arrow UP or DN -- Select current line"},
};

// The keys beyond F1's, on a box of their own in the style of F1's.
constexpr HelpLine MORE_KEY_LINES[] = {
    {8, 6, "Ctrl-Z -- Undo the last change"}, {9, 6, "Ctrl-Y -- Redo what was undone"},
    {10, 6, "Ctrl-F -- Find a text"},         {11, 1, "F7 or Ctrl-N -- Find the next one"},
    {12, 6, "Ctrl-G -- Go to a file line"},   {13, 10, "F9 -- These keys"},
};
constexpr HelpBox MORE_KEYS_BOX = {
    6, 14, 20, 60, ATTR_BLUE_ON_GREY, 11, "MORE EDITOR KEYS", MORE_KEY_LINES, 6};

// In drawing order: where they overlap, a later box covers an earlier one.
constexpr HelpBox HELP_BOXES[] = {
    {5, 12, 30, 70, ATTR_BLUE_ON_GREY, 10, "BLOCK FUNCTION KEYS", BLOCK_LINES, 5},
    {11, 16, 10, 34, ATTR_WHITE_ON_RED, 2, "SCREEN MOVEMENT KEYS", MOVEMENT_LINES, 3},
    {15, 21, 30, 70, ATTR_BLUE_ON_GREY, 15, "EDIT KEYS", EDIT_LINES, 4},
};

// The title border, an empty row under it, the text rows, the bottom border.
void drawHelpBox(const HelpBox& box) {
    // Both side columns count: left 30 and right 70 give a width of 41.
    const Frame frame = {box.left, box.right - box.left + 1, box.attr};
    putFrameTop(frame, box.top, box.linesBeforeTitle, box.title);
    putFrameText(frame, box.top + 1);
    for (int i = 0; i < box.lineCount; ++i) {
        const HelpLine& line = box.lines[i];
        putFrameText(frame, line.row, line.text, line.blanks);
    }
    putFrameBottom(frame, box.bottom);
}

}  // namespace

void showKeyHelp() {
    saveWindow(SLOT_FULL_SCREEN);
    // The movement box covers columns 30 to 34 of the first box's rows 11 and 12, and the edit box
    // covers the same columns of the movement box's rows 15 and 16.
    for (const HelpBox& box : HELP_BOXES) {
        drawHelpBox(box);
    }
    readKeyAscii();
    restoreWindow(SLOT_FULL_SCREEN);
}

void showMoreKeysHelp() {
    saveWindow(SLOT_FULL_SCREEN);
    drawHelpBox(MORE_KEYS_BOX);
    readKeyAscii();
    restoreWindow(SLOT_FULL_SCREEN);
}

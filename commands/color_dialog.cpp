/*
 * Lets the arrow keys change a pair of colours and stores the pair as a command line. The
 * DialogScreen is made first, so every return puts the screen back. The colours start from the
 * cursor line's own command or from the defaults, the key loop changes them in place, and only
 * Enter followed by a yes reaches commitDialogLine.
 */
#include "commands/color_dialog.h"

#include "commands/commit_line.h"
#include "commands/dialog_box.h"
#include "commands/dialog_screen.h"
#include "screen/screen.h"
#include "screen/windows.h"
#include "script/arguments.h"
#include "script/colours.h"
#include "script/field_limits.h"

namespace {

struct Colors {
    int foreground = DEFAULT_FOREGROUND;
    int background = DEFAULT_BACKGROUND;

    // A value pre-loaded out of range still gives an attribute byte.
    int sampleAttr() const { return attributeOf(foreground, background); }
};

// An arrow key steps one colour by one, wrapping at both ends.
struct ColorKey {
    std::uint8_t scan;
    // A pointer to member, so one loop can serve both colours.
    int Colors::*color;
    int step;
    int last;  // the colours run 0 .. last
};

constexpr ColorKey COLOR_KEYS[] = {
    {SCAN_LEFT, &Colors::foreground, -1, FOREGROUND_LAST},
    {SCAN_RIGHT, &Colors::foreground, +1, FOREGROUND_LAST},
    {SCAN_UP, &Colors::background, -1, BACKGROUND_LAST},
    {SCAN_DOWN, &Colors::background, +1, BACKGROUND_LAST},
};

// A scan code found in no row of the table changes nothing.
void stepColor(Colors& colors, std::uint8_t scan) {
    for (const ColorKey& key : COLOR_KEYS) {
        if (key.scan != scan) {
            continue;
        }
        // A reference into colors: the assignments below change the caller's pair.
        int& value = colors.*key.color;
        if (key.step < 0) {
            // The comparisons also catch values preloaded out of range: anything at or below 0
            // steps down to last, and anything at or above last steps up to 0. An exact test for
            // the end would let such a value run further away.
            value = value <= 0 ? key.last : value - 1;
        } else {
            value = value >= key.last ? 0 : value + 1;
        }
    }
}

const DialogBox BOX = {15, 44, 14, "ChangeColor"};
constexpr int SAMPLE_ROW = 15;
constexpr int SAMPLE_COL = 20;
// The 32 characters of the sample text and one blank at each end.
constexpr int SAMPLE_WIDTH = 34;
constexpr char SAMPLE_TEXT[] = "Foreground-background appearance";
constexpr int BOTTOM_ROW = 17;
constexpr int SAVE_COL = 24;

// Drawn once, before the first key; after that the key loop rewrites only the sample text.
void drawBox(const Colors& colors) {
    drawTopBorder(BOX, DIALOG_TOP_ROW);
    drawBoxRow(BOX, 11, " Arrow left - right to change foreground. ");
    drawBoxRow(BOX, 12, " Arrow up - down to change background.    ");
    drawDivider(BOX, 13);
    for (int row = 14; row <= 16; ++row) {
        drawBoxRow(BOX, row);
    }
    drawBottomBorder(BOX, BOTTOM_ROW);
    // Black rows above and below frame the sample.
    putRepeated(' ', SAMPLE_WIDTH, SAMPLE_ROW - 1, SAMPLE_COL, ATTR_BLACK_ON_BLACK);
    putText(" Foreground-background appearance ", SAMPLE_ROW, SAMPLE_COL, colors.sampleAttr());
    putRepeated(' ', SAMPLE_WIDTH, SAMPLE_ROW + 1, SAMPLE_COL, ATTR_BLACK_ON_BLACK);
}

Colors startingColors(int cursorLine) {
    Colors colors;
    if (std::optional<std::string_view> text = ownLineText(cursorLine, CMD_CHANGECOLOR)) {
        ColorValues values = readChangeColor(*text);
        // Each colour falls back by itself, so a line that gives only one of them keeps the
        // default for the other.
        colors.foreground = values.foreground.value_or(colors.foreground);
        colors.background = values.background.value_or(colors.background);
    }
    return colors;
}

// The key loop: false when Esc leaves the dialog.
bool chooseColors(Colors& colors) {
    for (;;) {
        std::uint16_t key = readKey();
        if (asciiOf(key) == ASCII_ENTER) {
            return true;
        }
        if (asciiOf(key) == ASCII_ESC) {
            return false;
        }
        // Arrow keys arrive with a character code of 0 and are told apart by their scan code. A
        // key with any other character is ignored here.
        if (asciiOf(key) != 0) {
            continue;
        }
        stepColor(colors, scanOf(key));
        // The sample's blank end cells keep the attribute of the first drawing.
        putText(SAMPLE_TEXT, SAMPLE_ROW, SAMPLE_COL + 1, colors.sampleAttr());
    }
}

}  // namespace

void changeColorDialog(int cursorLine) {
    DialogScreen screen(SLOT_FULL_SCREEN);
    Colors colors = startingColors(cursorLine);
    drawBox(colors);
    if (!chooseColors(colors)) {
        return;
    }
    // No message has been written over the bottom border before, so the question goes straight
    // onto it without a redraw.
    showAlert(" Save these colors? <Y/n> ", BOTTOM_ROW, SAVE_COL);
    if (!answeredYes()) {
        return;
    }
    // The line is stored while screen still exists: its destructor has to see whether storing
    // switched insert mode off.
    commitDialogLine(cursorLine, CMD_CHANGECOLOR,
                     changeColorArgument(colors.foreground, colors.background));
}

#include "sim/setup.h"

#include "platform/bios_keys.h"
#include "screen/fields.h"
#include "screen/screen.h"
#include "sim/flag_sets.h"
#include "sim/status_row.h"

namespace {

constexpr int ATTR_BOX = 79;  // bright white on red
constexpr int BOX_TOP = 13;
constexpr int BOX_LEFT = 4;
constexpr int BOX_BOTTOM = 20;
constexpr int BOX_RIGHT = 77;

// Code page 437 single-line frame.
constexpr char FRAME_HORIZONTAL = static_cast<char>(196);
constexpr char FRAME_VERTICAL = static_cast<char>(179);
constexpr char FRAME_TOP_LEFT = static_cast<char>(218);
constexpr char FRAME_TOP_RIGHT = static_cast<char>(191);
constexpr char FRAME_BOTTOM_LEFT = static_cast<char>(192);
constexpr char FRAME_BOTTOM_RIGHT = static_cast<char>(217);

constexpr const char* INSTRUCTIONS[] = {
    "Hit A,B,C or D to select flagset to change. Use cursor left-right keys",
    "to hilite the flag to change, spacebar toggles it on or off, hit ENTER",
    "when finished with that flagset. To set the default security level hit",
    "S and enter the new value for the level. If you are satisfied with the",
    "setup hit ENTER to begin the simulation. ESC will abort the simulation",
    "at this time and return you to the editor.",
};

void hideCursor() {
    setCursor(25, 0);
}

void drawInstructionBox() {
    const int width = BOX_RIGHT - BOX_LEFT + 1;
    putCell(BOX_TOP, BOX_LEFT, FRAME_TOP_LEFT, ATTR_BOX);
    putRepeated(FRAME_HORIZONTAL, 29, BOX_TOP, BOX_LEFT + 1, ATTR_BOX);
    putText("Set Defaults", BOX_TOP, BOX_LEFT + 30, ATTR_BOX);
    putRepeated(FRAME_HORIZONTAL, 31, BOX_TOP, BOX_LEFT + 42, ATTR_BOX);
    putCell(BOX_TOP, BOX_RIGHT, FRAME_TOP_RIGHT, ATTR_BOX);

    int row = BOX_TOP + 1;
    for (const char* line : INSTRUCTIONS) {
        putCell(row, BOX_LEFT, FRAME_VERTICAL, ATTR_BOX);
        putRepeated(' ', width - 2, row, BOX_LEFT + 1, ATTR_BOX);
        putText(line, row, BOX_LEFT + 2, ATTR_BOX);
        putCell(row, BOX_RIGHT, FRAME_VERTICAL, ATTR_BOX);
        ++row;
    }

    putCell(BOX_BOTTOM, BOX_LEFT, FRAME_BOTTOM_LEFT, ATTR_BOX);
    putRepeated(FRAME_HORIZONTAL, width - 2, BOX_BOTTOM, BOX_LEFT + 1, ATTR_BOX);
    putCell(BOX_BOTTOM, BOX_RIGHT, FRAME_BOTTOM_RIGHT, ATTR_BOX);
}

// Left and Right pick a flag, Space toggles it and Enter ends the edit; the
// keys are told by their scan codes.
void editFlagSet(int set) {
    FlagSet& flags = flagSets[set];
    const int firstCol = flagSetColumn(set);
    putText(flags.data(), STATUS_ROW, firstCol, ATTR_BOX);
    int selected = 0;
    for (;;) {
        setCursor(STATUS_ROW, firstCol + selected);
        switch (scanOf(readKey())) {
            case SCAN_RIGHT:
                if (selected < FLAGS_PER_SET - 1) {
                    ++selected;
                }
                break;
            case SCAN_LEFT:
                if (selected > 0) {
                    --selected;
                }
                break;
            case SCAN_SPACE:
                flags[selected] = flags[selected] == 'X' ? '-' : 'X';
                putCell(STATUS_ROW, firstCol + selected, flags[selected], ATTR_BOX);
                break;
            case SCAN_ENTER:
                hideCursor();
                putText(flags.data(), STATUS_ROW, firstCol, ATTR_STATUS);
                return;
            default:
                break;
        }
    }
}

void enterSecurityLevel() {
    putRepeated(' ', SECURITY_FIELD_WIDTH, STATUS_ROW, SECURITY_FIELD_COL, ATTR_BOX);
    char level[SECURITY_FIELD_WIDTH] = {};
    promptLine(level, sizeof level, STATUS_ROW, SECURITY_FIELD_COL, ATTR_BOX);
    showSecurityLevel(level);
    hideCursor();
}

}  // namespace

bool runSetup() {
    clearScreen();
    drawStatusRow();
    drawInstructionBox();
    for (;;) {
        int key = readKeyAscii();
        if (key == ASCII_ENTER) {
            clearWindow(0, 0, STATUS_ROW - 1, SCREEN_COLS - 1);
            return true;
        }
        if (key == ASCII_ESC) {
            return false;
        }
        int set = flagSetOfLetter(static_cast<char>(key));
        if (set >= 0) {
            editFlagSet(set);
        } else if (key == 's' || key == 'S') {
            enterSecurityLevel();
        }
    }
}

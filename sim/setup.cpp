/*
 * Runs a key loop over a freshly drawn status row and instruction box. A set letter hands the
 * keyboard to the flag editor and S to the level prompt; each comes back to the loop when its
 * entry ends. Two records are kept side by side: the saved flags, changed in place, and the caller
 * start handed back on Enter, which takes over a set only once that set has been edited.
 */
#include "sim/setup.h"

#include <cstddef>
#include <string>

#include "platform/bios_keys.h"
#include "screen/frames.h"
#include "screen/prompt_line.h"
#include "screen/screen.h"
#include "sim/status_row.h"

namespace {
constexpr int BOX_TOP = 13;
constexpr Frame BOX = {4, 74, ATTR_WHITE_ON_RED};  // columns 4 to 77
constexpr int TITLE_LEAD = 29;

constexpr const char* INSTRUCTIONS[] = {
    "Hit A,B,C or D to select flagset to change. Use cursor left-right keys",
    "to hilite the flag to change, spacebar toggles it on or off, hit ENTER",
    "when finished with that flagset. To set the default security level hit",
    "S and enter the new value for the level. If you are satisfied with the",
    "setup hit ENTER to begin the simulation. ESC will abort the simulation",
    "at this time and return you to the editor.",
};

void drawInstructionBox() {
    putFrameTop(BOX, BOX_TOP, TITLE_LEAD, "Set Defaults");
    int row = BOX_TOP + 1;
    for (const char* line : INSTRUCTIONS) {
        putFrameText(BOX, row++, line, 1);
    }
    putFrameBottom(BOX, row);
}

// Left and Right pick a flag, Space toggles it and Enter ends the edit; the
// keys are told by their scan codes.
void editFlagSet(FlagSet& flags, int set) {
    const int firstCol = flagSetColumn(set);
    putText(flags.data(), STATUS_ROW, firstCol, ATTR_WHITE_ON_RED);
    int selected = 0;
    for (;;) {
        setCursor(STATUS_ROW, firstCol + selected);
        switch (scanOf(readKey())) {
            case SCAN_RIGHT:
                // The selection stops at either end instead of wrapping, so it stays a valid index
                // into flags.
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
                // Whatever is not 'X' turns into 'X', so the first press on an off flag sets it.
                flags[selected] = flags[selected] == 'X' ? '-' : 'X';
                putCell(STATUS_ROW, firstCol + selected, flags[selected], ATTR_WHITE_ON_RED);
                break;
            case SCAN_ENTER:
                hideCursor();
                putText(flags.data(), STATUS_ROW, firstCol, ATTR_WHITE_ON_CYAN);
                return;
            // ESC lands here too: it does nothing during an edit, which only Enter ends.
            default:
                break;
        }
    }
}

std::string enterSecurityLevel() {
    putRepeated(' ', SECURITY_FIELD_WIDTH, STATUS_ROW, SECURITY_FIELD_COL, ATTR_WHITE_ON_RED);
    char level[SECURITY_FIELD_WIDTH] = {};
    promptLine(level, sizeof level, STATUS_ROW, SECURITY_FIELD_COL, ATTR_WHITE_ON_RED);
    // Redraws the red entry field in the row's own cyan.
    showSecurityLevel(level);
    hideCursor();
    return level;
}

}  // namespace

std::optional<CallerStart> runSetup(FlagSets& saved) {
    clearScreen();
    drawStatusRow();
    drawInstructionBox();
    CallerStart shown;  // as drawStatusRow draws it
    for (;;) {
        int key = readKeyAscii();
        if (key == ASCII_ENTER) {
            clearWindow(0, 0, STATUS_ROW - 1, SCREEN_COLS - 1);
            return shown;
        }
        if (key == ASCII_ESC) {
            return std::nullopt;
        }
        int set = flagSetOfLetter(static_cast<char>(key));
        if (set >= 0) {
            // A reference, so the edit changes saved at once and a later ESC does not undo it.
            // Flags left on by an earlier run appear, and count for this run, only after their
            // set's letter is pressed.
            FlagSet& flags = saved[static_cast<std::size_t>(set)];
            editFlagSet(flags, set);
            shown.flags[static_cast<std::size_t>(set)] = flags;
        } else if (key == 's' || key == 'S') {
            shown.level = enterSecurityLevel();
        }
    }
}

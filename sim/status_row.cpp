/*
 * Paints fixed cells of one screen row and keeps no state, so a caller must draw the whole row
 * before updating single fields.
 */
#include "sim/status_row.h"

#include <algorithm>

#include "screen/screen.h"

void drawStatusRow() {
    putRepeated(' ', SCREEN_COLS, STATUS_ROW, 0, ATTR_WHITE_ON_CYAN);
    putText("  A --------  B --------  C --------  D --------     Security Level: 0         ",
            STATUS_ROW, 0, ATTR_WHITE_ON_CYAN);
}

void showFlag(int set, int number, bool on) {
    // Flag numbers start at 1, hence the - 1: flag 3 of set 1 lands in column 16 + 3 - 1 = 18.
    putRepeated(on ? 'X' : '-', 1, STATUS_ROW, flagSetColumn(set) + number - 1, ATTR_WHITE_ON_CYAN);
}

void showSecurityLevel(std::string_view level) {
    putRepeated(' ', SECURITY_FIELD_WIDTH, STATUS_ROW, SECURITY_FIELD_COL, ATTR_WHITE_ON_CYAN);
    int room = SCREEN_COLS - SECURITY_FIELD_COL;
    int count = std::min(static_cast<int>(level.size()), room);
    for (int i = 0; i < count; ++i) {
        putCell(STATUS_ROW, SECURITY_FIELD_COL + i, level[i], ATTR_WHITE_ON_CYAN);
    }
}

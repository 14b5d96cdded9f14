#include "editor/status_line.h"

#include <string>

#include "editor/editor_state.h"
#include "screen/screen.h"

namespace {

constexpr int INDICATOR_COL = 38;
constexpr int LAST_VARIABLE_COL = 50;
// The notice and both texts that cover it again span columns 0 to 44.
constexpr int NOTICE_WIDTH = 45;

constexpr const char* OUT_OF_ROOM = "    Can't insert, out of room <press any KEY>";
constexpr const char* NO_MEMORY_TO_UNDO = "    No memory to undo this <press any KEY>";

void showNotice(const char* notice) {
    putText(notice, STATUS_ROW, 0, ATTR_RED_ON_GREY);
}

// A hint padded with blanks over the whole notice.
void putHint(std::string_view hint) {
    std::string padded(hint);
    padded.resize(NOTICE_WIDTH, ' ');
    putText(padded.c_str(), STATUS_ROW, 0, ATTR_WHITE_ON_BLUE);
}

}  // namespace

void drawKeyLine() {
    putRepeated(' ', SCREEN_COLS, STATUS_ROW, 0, ATTR_WHITE_ON_BLUE);
    putText(KEY_HINT, STATUS_ROW, 0, ATTR_WHITE_ON_BLUE);
    showLastVariableNote("0");
    drawInsertIndicator();  // insert mode carries over from the last script
}

void drawInsertIndicator() {
    if (editorState.insertMode) {
        putText("INS", STATUS_ROW, INDICATOR_COL, ATTR_WHITE_ON_RED);
    } else {
        putText("   ", STATUS_ROW, INDICATOR_COL, ATTR_WHITE_ON_BLUE);
    }
}

void showLastVariableNote(std::string_view number) {
    std::string note = "Last variable# used was: " + std::string(number);
    putText(note.c_str(), STATUS_ROW, LAST_VARIABLE_COL, ATTR_WHITE_ON_BLUE);
}

void tellStoreFull() {
    showNotice(OUT_OF_ROOM);
    readKeyAscii();
    putHint("F1=Help   <ESC> to exit");
}

void tellNoRoomToInsert() {
    showNotice(OUT_OF_ROOM);
    while (readKeyAscii() == 0) {
    }
    putHint(KEY_HINT);
}

void tellNoMemoryToUndo() {
    showNotice(NO_MEMORY_TO_UNDO);
    readKeyAscii();
    putHint(KEY_HINT);
    drawInsertIndicator();  // the notice covered it
}

#include "editor/editor_view.h"

#include <string>

#include "editor/editor_state.h"
#include "editor/session_store.h"
#include "screen/screen.h"
#include "script/command_table.h"

namespace {

// Characters a row shows, from the horizontal offset on; column 79 stays blank.
constexpr int VISIBLE_LAST = 78;

// What a line shows: its display form, or nothing for an index that has no
// record in the store.
std::string shownForm(int line) {
    if (!lineStore.lines || line < 0 || line > lineStore.capacity) {
        return {};
    }
    return displayForm(lineStore.lines[line]);
}

// A line whose display form is blanks alone (a blank line) looks the same
// drawn or not, so a page leaves it undrawn.
bool onlyBlanks(const std::string& form) {
    return form.find_first_not_of(' ') == std::string::npos;
}

int rowOf(int line) {
    return line - editorState.topLine + TEXT_TOP_ROW;
}

}  // namespace

int ordinaryAttr(int line) {
    return isLineInBlock(line) ? ATTR_BLACK_ON_GREY : ATTR_LIGHT_CYAN_ON_BLACK;
}

void drawLine(int line, int attr) {
    std::string form = shownForm(line);
    int row = rowOf(line);
    putRepeated(' ', SCREEN_COLS, row, 0, attr);
    std::size_t offset = editorState.horizontalOffset;
    if (form.size() >= offset) {
        putTextClipped(form.c_str() + offset, row, 0, VISIBLE_LAST, attr);
    }
}

void drawPage() {
    std::size_t offset = editorState.horizontalOffset;
    for (int line = editorState.topLine; line < editorState.topLine + PAGE_LINES; ++line) {
        std::string form = shownForm(line);
        bool inBlock = isLineInBlock(line);
        if (onlyBlanks(form)) {
            if (inBlock) {
                drawLine(line, ATTR_BLACK_ON_GREY);
            }
        } else if (form.size() >= offset) {
            if (inBlock) {
                drawLine(line, ATTR_BLACK_ON_GREY);
            } else {
                putTextClipped(form.c_str() + offset, rowOf(line), 0, VISIBLE_LAST,
                               ATTR_LIGHT_CYAN_ON_BLACK);
            }
        }
    }
}

void clearTextArea() {
    clearWindow(TEXT_TOP_ROW, 0, TEXT_BOTTOM_ROW, LAST_COL);
}

void refreshView() {
    clearTextArea();
    drawPage();
    drawLine(editorState.cursorLine, ATTR_WHITE_ON_GREEN);
}

void revealCursor() {
    if (editorState.cursorLine >= editorState.topLine + PAGE_LINES) {
        editorState.topLine = editorState.cursorLine - (PAGE_LINES - 1);
    }
    clearTextArea();
    drawPage();
}

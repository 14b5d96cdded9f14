/*
 * Moves the current line, the page and the sideways offset, all kept in the shared editorState,
 * and brings the screen into line with them. A single step up or down redraws just the two lines
 * involved, scrolling the text area by one row when the cursor stands at the page's edge. The
 * other moves set the state first and then call refreshView. The cursor may stand on lineCount(),
 * one past the last stored line, so the code lets it range from 0 to lineCount() inclusive.
 */
#include "editor/view_navigation.h"

#include <algorithm>

#include "editor/editor_state.h"
#include "editor/editor_view.h"
#include "editor/session_store.h"
#include "screen/screen.h"

namespace {

constexpr int OFFSET_STEP = 8;
constexpr int OFFSET_MAX = 176;
// PgDn moves the page by less than PgUp does: 20 lines, and only while two
// pages are still ahead.
constexpr int PAGE_DOWN_STEP = 20;

int lineCount() {
    return lineStore.count;
}

// Puts the current line back in its ordinary colours before the cursor leaves it.
void unhighlightCurrent() {
    drawLine(editorState.cursorLine, ordinaryAttr(editorState.cursorLine));
}

void highlightCurrent() {
    drawLine(editorState.cursorLine, ATTR_WHITE_ON_GREEN);
}

// Moves the text area by one row; the row that comes in stays black.
void scrollTextArea(int direction) {
    scrollWindow(TEXT_TOP_ROW, 0, TEXT_BOTTOM_ROW, LAST_COL, direction, ATTR_BLACK_ON_BLACK, 1);
}

}  // namespace

void moveUp() {
    if (editorState.cursorLine > 0 && editorState.cursorLine != editorState.topLine) {
        unhighlightCurrent();
        --editorState.cursorLine;
        highlightCurrent();
    } else if (editorState.topLine > 0) {
        // The cursor is on the top row here. Its colours are reset before the scroll, which would
        // otherwise carry the highlight down with the row.
        unhighlightCurrent();
        scrollTextArea(SCROLL_DOWN);
        --editorState.topLine;
        --editorState.cursorLine;
        highlightCurrent();
    }
}

void moveDown() {
    if (editorState.cursorLine < lineCount() &&
        editorState.cursorLine != editorState.topLine + PAGE_LINES - 1) {
        unhighlightCurrent();
        ++editorState.cursorLine;
        // On the end line neither branch runs, so the key does nothing there.
        highlightCurrent();
    } else if (editorState.cursorLine != lineCount()) {
        unhighlightCurrent();
        scrollTextArea(SCROLL_UP);
        ++editorState.topLine;
        ++editorState.cursorLine;
        highlightCurrent();
    }
}

void pageUp() {
    editorState.topLine = editorState.topLine < PAGE_LINES ? 0 : editorState.topLine - PAGE_LINES;
    editorState.cursorLine = editorState.topLine;
    refreshView();
}

void pageDown() {
    if (lineCount() < PAGE_LINES) {
        editorState.topLine = 0;
    } else if (editorState.topLine + 2 * PAGE_LINES < lineCount()) {
        editorState.topLine += PAGE_DOWN_STEP;
    } else {
        // With this top the end line falls on the page's last row, since topLine + PAGE_LINES - 1
        // equals lineCount().
        editorState.topLine = lineCount() - (PAGE_LINES - 1);
    }
    editorState.cursorLine = editorState.topLine;
    refreshView();
}

void goHome() {
    editorState.topLine = 0;
    editorState.horizontalOffset = 0;
    editorState.cursorLine = 0;
    refreshView();
}

// Opens on the end line, the place where new commands are appended.
void goEnd() {
    if (lineCount() < PAGE_LINES) {
        editorState.topLine = 0;
        editorState.horizontalOffset = 0;
    } else {
        editorState.topLine = lineCount() - (PAGE_LINES - 1);
    }
    editorState.cursorLine = lineCount();
    refreshView();
}

void scrollLeft() {
    editorState.horizontalOffset =
        editorState.horizontalOffset < OFFSET_STEP ? 0 : editorState.horizontalOffset - OFFSET_STEP;
    refreshView();
}

void scrollRight() {
    editorState.horizontalOffset += OFFSET_STEP;
    // The limit is a multiple of the step (22 * 8 = 176), so scrolling left from it passes through
    // the same offsets.
    if (editorState.horizontalOffset > OFFSET_MAX) {
        editorState.horizontalOffset = OFFSET_MAX;
    }
    refreshView();
}

void showLineAsCurrent(int line) {
    bool onPage = line >= editorState.topLine && line < editorState.topLine + PAGE_LINES;
    if (!onPage) {
        // Negative for a script shorter than a page; the outer max then makes the top 0.
        int lastTop = lineCount() - (PAGE_LINES - 1);
        editorState.topLine = std::max(0, std::min(line, lastTop));
    }
    editorState.cursorLine = line;
    refreshView();
}

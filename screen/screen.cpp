/*
 * Keeps the text screen as bytes in memory and passes it to the terminal on request. The drawing
 * functions turn a row and column into a byte offset and store through one checked routine, while
 * scrolling clips its rectangle first and then moves whole rows. Drawing and cursor calls change
 * only memory: presentScreen hands the buffer and the cursor over together, and readKey does so
 * itself before it waits. The video mode check has a flag of its own and touches neither.
 */
#include "screen/screen.h"

#include <string>

#include "platform/program_exit.h"

ScreenCells screenBuffer{};

namespace {

CursorState cursor;
bool videoModeAccepted = false;

// Does no range check, so column 80 of row 0 gives 160, the same as column 0 of row 1; that is how
// a long write runs on into the next row.
constexpr int offsetOf(int row, int col) {
    return row * SCREEN_COLS * 2 + col * 2;
}

// Stores one cell at a byte offset; offsets outside the buffer are dropped.
void storeAt(int offset, std::uint8_t ch, int attr) {
    // The attribute byte must fit too: the last cell, row 24 column 79, takes bytes 3998 and 3999,
    // and a write at 4000 is dropped.
    if (offset < 0 || offset + 1 >= SCREEN_BYTES) {
        return;
    }
    screenBuffer[offset] = ch;
    screenBuffer[offset + 1] = static_cast<std::uint8_t>(attr);
}

bool inside(int row, int col) {
    return row >= 0 && row < SCREEN_ROWS && col >= 0 && col < SCREEN_COLS;
}

std::string counted(int number, const char* what) {
    return std::to_string(number) + " " + what;
}

// The line on standard error after the refusal of a terminal too small:
// what falls short, what is needed, and how tmux, where it happens most,
// gives it.
std::string tooSmallNotice(TerminalSize size) {
    const std::string needed =
        "Zemlor needs " + counted(SCREEN_COLS, "columns") + " and " + counted(SCREEN_ROWS, "rows");
    std::string has;
    std::string remedies;
    // Adds to both lists at once, so that a terminal short both ways, say 70 by 24, reads "70
    // columns and 24 rows" with the two remedies in the same order.
    auto add = [&](const std::string& shortOf, const char* remedy) {
        has += (has.empty() ? "" : " and ") + shortOf;
        remedies += (remedies.empty() ? "" : "; ") + std::string(remedy);
    };
    if (size.cols < SCREEN_COLS) {
        add(counted(size.cols, "columns"),
            "in tmux, panes side by side share the window's width: one pane, or a wider window");
    }
    if (size.rows < SCREEN_ROWS) {
        add(counted(size.rows, "rows"),
            "in tmux, its status line takes a row: `tmux set status off`, or a window of 26 rows");
    }
    if (has.empty()) {
        return "zemlor: " + needed + "\n";  // the size itself is not known
    }
    return "zemlor: the terminal has " + has + "; " + needed + " (" + remedies + ")\n";
}

// Goes to the buffer without storeAt's check, so rows and columns must already lie on the screen;
// scrollWindow clips before it calls.
void copyRow(int fromRow, int toRow, int left, int right) {
    for (int col = left; col <= right; ++col) {
        int from = offsetOf(fromRow, col);
        int to = offsetOf(toRow, col);
        screenBuffer[to] = screenBuffer[from];
        screenBuffer[to + 1] = screenBuffer[from + 1];
    }
}

void blankRow(int row, int left, int right, int attr) {
    for (int col = left; col <= right; ++col) {
        storeAt(offsetOf(row, col), ' ', attr);
    }
}

}  // namespace

void putText(const char* text, int row, int col, int attr) {
    int offset = offsetOf(row, col);
    for (; *text != '\0'; ++text, offset += 2) {
        storeAt(offset, static_cast<std::uint8_t>(*text), attr);
    }
}

void putRepeated(char ch, int count, int row, int col, int attr) {
    int offset = offsetOf(row, col);
    for (int i = 0; i < count; ++i, offset += 2) {
        storeAt(offset, static_cast<std::uint8_t>(ch), attr);
    }
}

// Stops at the NUL without padding, so cells beyond a shorter text keep what they show; a last
// below 0 draws nothing.
void putTextClipped(const char* text, int row, int col, int last, int attr) {
    int offset = offsetOf(row, col);
    for (int i = 0; i <= last && text[i] != '\0'; ++i, offset += 2) {
        storeAt(offset, static_cast<std::uint8_t>(text[i]), attr);
    }
}

void putCell(int row, int col, char ch, int attr) {
    storeAt(offsetOf(row, col), static_cast<std::uint8_t>(ch), attr);
}

void clearWindow(int top, int left, int bottom, int right) {
    scrollWindow(top, left, bottom, right, SCROLL_UP, ATTR_NORMAL, 0);
}

void clearScreen() {
    clearWindow(0, 0, SCREEN_ROWS - 1, SCREEN_COLS - 1);
}

// Like the BIOS service: a count of 0, or one at least the height of the
// rectangle, blanks the whole rectangle. The rectangle is clipped to the screen.
void scrollWindow(int top, int left, int bottom, int right, int direction, int attr, int lines) {
    if (top < 0)
        top = 0;
    if (left < 0)
        left = 0;
    if (bottom >= SCREEN_ROWS)
        bottom = SCREEN_ROWS - 1;
    if (right >= SCREEN_COLS)
        right = SCREEN_COLS - 1;
    if (top > bottom || left > right) {
        return;
    }
    int height = bottom - top + 1;
    if (lines <= 0 || lines >= height) {
        for (int row = top; row <= bottom; ++row) {
            blankRow(row, left, right, attr);
        }
        return;
    }
    if (direction == SCROLL_UP) {
        for (int row = top; row + lines <= bottom; ++row) {
            copyRow(row + lines, row, left, right);
        }
        for (int row = bottom - lines + 1; row <= bottom; ++row) {
            blankRow(row, left, right, attr);
        }
    } else {
        // Runs from the bottom up for the same reason: in that rectangle rows 4, 3 and 2 move to
        // 6, 5 and 4, and then 2 and 3 are blanked.
        for (int row = bottom; row - lines >= top; --row) {
            copyRow(row - lines, row, left, right);
        }
        for (int row = top; row < top + lines; ++row) {
            blankRow(row, left, right, attr);
        }
    }
}

void setCursor(int row, int col) {
    cursor.row = row;
    cursor.col = col;
}

void hideCursor() {
    setCursor(HIDDEN_CURSOR_ROW, 0);
}

void getCursorShape(int& start, int& end) {
    start = cursor.startLine;
    end = cursor.endLine;
}

void setCursorShape(int start, int end) {
    cursor.startLine = start;
    cursor.endLine = end;
}

CursorState cursorState() {
    return cursor;
}

// Once a terminal has passed, a later check that finds it too small does nothing; only before the
// first pass does it end the program.
void checkVideoMode() {
    if (activeTerminal().fitsTextMode()) {
        videoModeAccepted = true;
        return;
    }
    if (!videoModeAccepted) {
        endProgram({.status = 1,
                    .output = "video must be in 80 column text mode\n",
                    .notice = tooSmallNotice(activeTerminal().size())});
    }
}

void resetVideoModeCheck() {
    videoModeAccepted = false;
}

void presentScreen() {
    activeTerminal().present(screenBuffer.data(), cursor);
}

std::uint16_t readKey() {
    presentScreen();
    return activeTerminal().waitKey();
}

int readKeyAscii() {
    return asciiOf(readKey());
}

std::uint8_t cellChar(int row, int col) {
    return inside(row, col) ? screenBuffer[offsetOf(row, col)] : 0;
}

std::uint8_t cellAttr(int row, int col) {
    return inside(row, col) ? screenBuffer[offsetOf(row, col) + 1] : 0;
}

bool keyboardTypesHighCharacters() {
    return activeTerminal().typesHighCharacters();
}

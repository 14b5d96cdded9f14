#pragma once
// The text screen: an 80x25 buffer of cells (code page 437 character, then
// attribute byte), row-major with 160 bytes a row, and the services that a PC
// BIOS gave over it: blank and scroll rectangles, the cursor, the check that
// the terminal can hold the screen, and the keyboard. The layers above draw
// and read keys through nothing else.
//
// Writes run on from column 79 into the next row, as on the real screen; a
// write that would land past row 24, column 79 is dropped, so no caller can
// touch memory outside the buffer.
#include <array>
#include <cstdint>

#include "platform/bios_keys.h"
#include "platform/terminal.h"
#include "screen/attributes.h"

using ScreenCells = std::array<std::uint8_t, SCREEN_BYTES>;

// The one screen buffer. Only the terminal layer reads it, when it presents.
extern ScreenCells screenBuffer;

constexpr int LAST_ROW = SCREEN_ROWS - 1;
constexpr int LAST_COL = SCREEN_COLS - 1;
// The bottom row: the editor's key line, the simulator's flags, one-line notices.
constexpr int STATUS_ROW = LAST_ROW;
// A cursor placed on the row below the screen is hidden.
constexpr int HIDDEN_CURSOR_ROW = SCREEN_ROWS;

void putText(const char* text, int row, int col, int attr);
void putRepeated(char ch, int count, int row, int col, int attr);
// Writes text[i] at (row, col + i) for i = 0 .. last while text[i] is not NUL.
void putTextClipped(const char* text, int row, int col, int last, int attr);
void putCell(int row, int col, char ch, int attr);

// Blanks rows top..bottom, columns left..right (inclusive) to spaces in ATTR_NORMAL.
void clearWindow(int top, int left, int bottom, int right);
void clearScreen();
constexpr int SCROLL_UP = 0;
constexpr int SCROLL_DOWN = 1;
// Moves the rectangle's contents up (SCROLL_UP) or down (SCROLL_DOWN) by
// lines rows; the rows that come in are blanks in attr.
void scrollWindow(int top, int left, int bottom, int right, int direction, int attr, int lines);

void setCursor(int row, int col);
// Puts the cursor at HIDDEN_CURSOR_ROW, column 0.
void hideCursor();
void getCursorShape(int& start, int& end);
void setCursorShape(int start, int end);
CursorState cursorState();

// Accepts a terminal that holds the 80x25 text screen. The first time, a
// smaller one ends the program with "video must be in 80 column text mode".
// Once the program has shown its screen, a terminal made smaller is waited
// out by the terminal layer instead.
void checkVideoMode();
// Makes the next check count as the first again, as at a new start of the program.
void resetVideoModeCheck();

// Brings the terminal up to date, waits for a key and returns its BIOS code.
std::uint16_t readKey();
// The same, returning only the ASCII byte: every extended key reads as 0.
int readKeyAscii();
// True when a typed character can be one of the code page's 128 to 255.
bool keyboardTypesHighCharacters();
// Brings the terminal up to date without waiting (before the program leaves it).
void presentScreen();

// Cell access for the layers that copy rectangles and for tests.
std::uint8_t cellChar(int row, int col);
std::uint8_t cellAttr(int row, int col);

#pragma once
// The dummy caller's screen during F2: rows 0 to 23 of the text screen with
// an output position of its own. Row 24 is the status row and never moves.
#include <string_view>

#include "run/caller_window_shape.h"
#include "screen/screen.h"

static_assert(CALLER_LAST_ROW == STATUS_ROW - 1 && CALLER_LAST_COL == LAST_COL,
              "the caller's screen is the text screen above the status row");

class CallerWindow {
  public:
    // Column 0 of the next row; on row 23 the window scrolls up instead and
    // the new row is blank in ATTR_NORMAL.
    void newLine();
    // Writes one character at the output position and advances, wrapping
    // after column 79 as newLine does.
    void putChar(char ch, int attr);
    // Writes a text from the output position in one run; the position stays.
    // What does not fit in the rest of the row is cut at column 79.
    void showText(std::string_view text, int attr);
    // Blanks the window; the output position goes to row 0, column 0.
    void clear();

    // The output position, and the few moves the answer input makes on it.
    // A run starts it at the top left, as the set-up screen has just
    // blanked the window.
    int row() const { return rowAt; }
    int column() const { return colAt; }
    void setColumn(int col);
    // Places the hardware cursor at the output position.
    void placeCursor() const;

  private:
    int rowAt = 0;
    int colAt = 0;
};

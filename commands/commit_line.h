#pragma once
// The last step of every dialog: the finished line goes into the store at
// the cursor, inserted or replacing according to insert mode.
//
//   insert mode  cursor on      result
//   on           a line         the new line above it; the cursor stays on its line, one lower
//   on           the end line   appended; the cursor moves to the new end line
//   off          a line         the new line replaces it; the cursor stays on it
//   off          the end line   appended; the cursor moves to the new end line
//   on, full     a line         "out of room", insert mode off, the line replaces the current one
//   either, full the end line   "out of room", nothing stored
#include <string_view>

#include "script/script_line.h"

// line is the cursor line. Returns whether the line was stored.
bool commitDialogLine(int line, CommandCode code, std::string_view text);

// The Blank line dialog's own placement: the blank line is inserted above the
// cursor line whatever the insert mode, and the cursor moves down with the
// line it stood on. A full store refuses the insertion as above, and the
// blank line then replaces the cursor line.
bool commitBlankLine(int line);

// The note on the status row after Ask and GetChoice have stored a line:
// "Last variable# used was: " and the variable number, rounded, in two places.
void showLastVariable(std::string_view variableTyping);

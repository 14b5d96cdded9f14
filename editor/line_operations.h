#pragma once
// Insert mode, and the line operations of the current line: opening a
// place, deleting into the one-line restore buffer, and restoring it.

// Ins: switches insert mode off, or on while the store has room.
void toggleInsertMode();
// Opens an empty place at cursorLine by moving the lines from there one place
// on. False, after telling the user, when the store is full. Draws nothing.
bool openLineAtCursor();
// Del: moves the current line into the restore buffer.
void deleteCurrentLine();
// Alt-R: puts the last deleted line back at the current line.
void restoreDeletedLine();

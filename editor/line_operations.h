#pragma once
// Insert mode, and the line operations of the current line: opening a
// place, deleting into the one-line restore buffer, and restoring it.

// Ins: switches insert mode off, or on while the store has room.
void toggleInsertMode();
// Opens a place at cursorLine by moving the lines from there one place on;
// the caller writes the line into it. When the store is full: false, after
// telling the user, with insert mode switched off. Draws nothing else.
bool openLineAtCursor();
// Del: moves the current line into the restore buffer.
void deleteCurrentLine();
// Alt-R: puts the last deleted line back at the current line, which then
// follows it. A full store takes nothing and the line stays in the buffer.
void restoreDeletedLine();

#pragma once
// The editor's status row: the key hint, the insert indicator, the note of
// the last variable a dialog stored, and the notice of a full store that
// stands over the hint until a key is pressed.
#include <string_view>

constexpr char KEY_HINT[] = "F1=Help  F2=Simulate  <ESC> to exit";

// The whole row as an editing run starts it: the key hint, the note with
// variable 0, and the insert indicator as insert mode stands.
void drawKeyLine();
// "INS" while insert mode is on, blanks while it is off.
void drawInsertIndicator();
// "Last variable# used was: " and the number as given, from column 50.
void showLastVariableNote(std::string_view number);

// The out-of-room notice until any key, then the short key hint over it.
// Insert mode is left as it is.
void tellStoreFull();
// The out-of-room notice after a refused Ins, until a key that gives a
// character, then the key hint over it.
void tellNoRoomToInsert();
// The notice that a change could not be kept for undo, there being no
// memory for it, until any key; then the key hint over it.
void tellNoMemoryToUndo();

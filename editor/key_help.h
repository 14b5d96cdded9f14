#pragma once
// F1: the key help over the page, until a key is pressed.
void showKeyHelp();
// F9: the same for the keys F1's help does not name (undo and redo, find,
// go to a line), in a box of F1's style.
void showMoreKeysHelp();

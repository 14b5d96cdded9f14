#pragma once
// Defining menus in window slots: a bar (slots up to 15) or a pull-down.

// Both return true when the slot is defined, and false after printing why not
// on standard output. The slot keeps pointers to the texts, which must live as
// long as the menu.
bool defineMenuBar(int slot, const char* const* titles, const char* hotkeys, int count, int row,
                   int col, bool framed);
bool definePulldown(int slot, const char* const* items, const char* hotkeys, int count, int row,
                    int col, bool framed);

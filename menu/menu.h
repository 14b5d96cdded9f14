#pragma once
// Menus: a bar of titles on one row and framed pull-downs below it, kept in
// the window slots (their rectangle is the area the menu covers). runMenu
// shows a menu and lets the user move a highlight until an item is chosen.
// While the bar waits for a key, every extended key but Left and Right goes
// to the key handler, so the script is edited with the bar active.

// Results of runMenu besides an item index.
constexpr int MENU_ESCAPE = -1;
constexpr int MENU_LEFT = 100;   // Left arrow in a pull-down
constexpr int MENU_RIGHT = 200;  // Right arrow in a pull-down

// Slots 0 to 10 are drawn as pull-downs, 11 and above as a bar.
constexpr int LAST_PULLDOWN_SLOT = 10;
constexpr int MENU_BAR_SLOT = 11;

// 1: the key loop behaves as a pull-down (Up and Down move, Left and Right
// end the menu); 0: as the bar. Running the bar sets it to 0; the editing
// loop sets it to 1 before it runs a pull-down.
extern int pulldownMode;
// The item that the key loop or highlightBarTitle highlighted last.
extern int menuCurrentItem;

// Both return 1 when the slot is defined, and 0 after printing why not on
// standard output. The slot keeps pointers to the texts, which must live as
// long as the menu.
int defineMenuBar(int slot, const char* const* titles, const char* hotkeys, int count, int row,
                  int col, int framed);
int definePulldown(int slot, const char* const* items, const char* hotkeys, int count, int row,
                   int col, int framed);

// Shows the menu of the slot and returns the chosen item's index,
// MENU_ESCAPE, MENU_LEFT or MENU_RIGHT.
int runMenu(int slot);
// Redraws the bar with title index highlighted; pulldownMode is left alone.
void highlightBarTitle(int slot, int index);

// Where the bar sends the scan codes of the extended keys it does not use.
// Without a handler those keys do nothing.
using MenuKeyHandler = void (*)(int scanCode);
void setMenuKeyHandler(MenuKeyHandler handler);

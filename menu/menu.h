#pragma once
// Menus: a bar of titles on one row and framed pull-downs below it, kept in
// the window slots (their rectangle is the area the menu covers). runMenu
// shows a menu and lets the user move a highlight until an item is chosen.
// While the bar waits for a key, every extended key but Left and Right goes
// to the key handler, and so does every control character but Enter and Esc,
// so the script is edited with the bar active.

// Results of runMenu besides an item index.
constexpr int MENU_ESCAPE = -1;
constexpr int MENU_LEFT = 100;   // Left arrow in a pull-down
constexpr int MENU_RIGHT = 200;  // Right arrow in a pull-down

// Slots 0 to 10 are pull-downs: Up and Down move, Left and Right end the
// menu. Slots 11 and above are bars: Left and Right move, and the other
// extended keys go to the key handler.
constexpr int LAST_PULLDOWN_SLOT = 10;
constexpr int MENU_BAR_SLOT = 11;

// The item that the key loop or highlightBarTitle highlighted last.
extern int menuCurrentItem;

// Shows the menu of the slot and returns the chosen item's index,
// MENU_ESCAPE, MENU_LEFT or MENU_RIGHT.
int runMenu(int slot);
// Redraws the bar with title index highlighted.
void highlightBarTitle(int slot, int index);

// Where the bar sends the scan codes of the extended keys it does not use.
// Without a handler those keys do nothing.
using MenuKeyHandler = void (*)(int scanCode);
void setMenuKeyHandler(MenuKeyHandler handler);

// Where the bar sends the control characters (ASCII 1 to 31) that are
// neither Enter nor Esc, as whole BIOS key codes. Pull-downs keep ignoring
// them; without a handler the bar does too.
using MenuControlKeyHandler = void (*)(int key);
void setMenuControlKeyHandler(MenuControlKeyHandler handler);

#pragma once
// Drawing the parts of a menu. Used by the key loop and highlightBarTitle.
#include "screen/windows.h"

constexpr int ATTR_MENU_FRAME = 14;       // yellow on black
constexpr int ATTR_MENU_ITEM = 15;        // white on black
constexpr int ATTR_BAR = 79;              // white on red
constexpr int ATTR_BAR_HOTKEY = 78;       // yellow on red
constexpr int ATTR_MENU_HIGHLIGHT = 116;  // red on light grey

// The column where title index of a bar starts.
int barTitleColumn(const WindowSlot& bar, int index);
// The single-line frame on the slot's border.
void drawMenuFrame(const WindowSlot& menu);
// The blanked inside of a pull-down with every item in white on black.
void drawPulldownItems(const WindowSlot& menu);
// The bar row in red with every title and its upper-case hot-key letter.
void drawBar(const WindowSlot& bar);
// One bar title as drawn when not highlighted.
void drawBarTitle(const WindowSlot& bar, int index);

#pragma once
// Drawing the parts of a menu. Used by the key loop and highlightBarTitle.
// A pull-down has a yellow frame and white items on black; the bar is white
// on red with yellow hot-key letters; the highlight is red on grey.
#include "screen/attributes.h"
#include "screen/windows.h"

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

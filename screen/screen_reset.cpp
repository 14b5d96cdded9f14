/*
 * Puts the screen layer back to its starting state in independent steps.
 */
#include "screen/screen_reset.h"

#include "screen/screen.h"
#include "screen/windows.h"

void resetScreenLayer() {
    clearScreen();
    setCursor(0, 0);
    setCursorShape(6, 7);
    windowSlots = {};
    resetVideoModeCheck();
}

/*
 * Assigns the index directly but clears both handlers through their setters.
 */
#include "menu/menu_reset.h"

#include "menu/menu.h"

void resetMenuLayer() {
    menuCurrentItem = 0;
    setMenuKeyHandler(nullptr);
    setMenuControlKeyHandler(nullptr);
}

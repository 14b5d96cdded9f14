#pragma once
// Window slots: a fixed table of screen rectangles, each with a save buffer
// of its own, so that whatever draws over the screen can put it back exactly.
// Menus live in the same table; their slots also name items and hot keys.
#include <array>
#include <cstdint>
#include <vector>

struct WindowSlot {
    int top = 0;
    int bottom = 0;  // inclusive
    int left = 0;
    int right = 0;  // inclusive
    // The rectangle's cells column by column, each column top to bottom,
    // character then attribute; sized when the slot is defined.
    std::vector<std::uint8_t> saveBuffer;
    const char* const* items = nullptr;  // menus only: the item texts
    const char* hotkeys = nullptr;       // menus only: one lower-case letter per item
    bool framed = false;                 // the menu draws a frame on the border
    int itemCount = 0;                   // menus only
    bool saved = false;                  // a menu has saved the area under it and not restored it
};

constexpr int WINDOW_SLOT_COUNT = 17;
constexpr int SLOT_FULL_SCREEN = 15;   // rows 0-24: the whole screen
constexpr int SLOT_UPPER_SCREEN = 16;  // rows 0-23: all but the status line

extern std::array<WindowSlot, WINDOW_SLOT_COUNT> windowSlots;

void defineWindow(int top, int left, int bottom, int right, int slot, bool framed);
void saveWindow(int slot);
void restoreWindow(int slot);
// Saves the rectangle and blanks its characters, keeping their attributes.
void saveAndBlankWindow(int slot);

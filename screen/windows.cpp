/*
 * Copies screen rectangles to and from the save buffers of the window table. defineWindow must
 * come first, since it sets the rectangle and sizes the buffer that the save and restore functions
 * then walk through copyCells. Saving and restoring use the same walk, so a cell returns to the
 * place it came from.
 */
#include "screen/windows.h"

#include <cstddef>

#include "screen/screen.h"

std::array<WindowSlot, WINDOW_SLOT_COUNT> windowSlots{};

namespace {

enum class Copy { Save, Restore, SaveAndBlank };

// Walks the slot's cells in save-buffer order: column by column, and within
// a column from top to bottom. Cells off the screen keep their buffer bytes
// but touch no screen memory.
void copyCells(WindowSlot& slot, Copy direction) {
    std::size_t pos = 0;
    for (int col = slot.left; col <= slot.right; ++col) {
        for (int row = slot.top; row <= slot.bottom; ++row, pos += 2) {
            // Stops a slot that was never defined, whose buffer is still empty, before its first
            // cell.
            if (pos + 1 >= slot.saveBuffer.size()) {
                return;
            }
            bool onScreen = row >= 0 && row < SCREEN_ROWS && col >= 0 && col < SCREEN_COLS;
            if (!onScreen) {
                // The loop header still advances pos, so the cells after this one keep their
                // places.
                continue;
            }
            std::size_t cell = static_cast<std::size_t>(row * SCREEN_COLS + col) * 2;
            if (direction == Copy::Restore) {
                screenBuffer[cell] = slot.saveBuffer[pos];
                screenBuffer[cell + 1] = slot.saveBuffer[pos + 1];
            } else {
                slot.saveBuffer[pos] = screenBuffer[cell];
                slot.saveBuffer[pos + 1] = screenBuffer[cell + 1];
                if (direction == Copy::SaveAndBlank) {
                    screenBuffer[cell] = ' ';
                }
            }
        }
    }
}

}  // namespace

void defineWindow(int top, int left, int bottom, int right, int slot, bool framed) {
    // Throws std::out_of_range for a slot outside the table.
    WindowSlot& w = windowSlots.at(slot);
    w.top = top;
    w.left = left;
    w.bottom = bottom;
    w.right = right;
    int cells = (bottom - top + 1) * (right - left + 1);
    // Two bytes a cell: rows 5 to 7 and columns 10 to 13 make 12 cells, so 24 bytes. Defining a
    // slot again discards what it had saved.
    w.saveBuffer.assign(cells > 0 ? static_cast<std::size_t>(cells) * 2 : 0, 0);
    w.framed = framed;
    w.saved = false;
}

void saveWindow(int slot) {
    copyCells(windowSlots.at(slot), Copy::Save);
}

void restoreWindow(int slot) {
    WindowSlot& w = windowSlots.at(slot);
    copyCells(w, Copy::Restore);
    w.saved = false;
}

void saveAndBlankWindow(int slot) {
    copyCells(windowSlots.at(slot), Copy::SaveAndBlank);
}

#include "editor/text_box.h"

#include <string>

#include "screen/screen.h"

namespace {

// Code page 437 single-line frame characters.
constexpr char BOX_HORIZONTAL = '\xC4';
constexpr char BOX_VERTICAL = '\xB3';
constexpr char BOX_TOP_LEFT = '\xDA';
constexpr char BOX_TOP_RIGHT = '\xBF';
constexpr char BOX_BOTTOM_LEFT = '\xC0';
constexpr char BOX_BOTTOM_RIGHT = '\xD9';

// Puts inner between the two end characters, padded with fill (or cut) to
// the box's inside width.
void putRow(int row, int col, int width, int attr, char first, std::string inner, char fill,
            char last) {
    inner.resize(width - 2, fill);
    putText((first + inner + last).c_str(), row, col, attr);
}

}  // namespace

void putBoxTop(int row, int col, int width, int attr, int linesBefore, const char* title) {
    putRow(row, col, width, attr, BOX_TOP_LEFT, std::string(linesBefore, BOX_HORIZONTAL) + title,
           BOX_HORIZONTAL, BOX_TOP_RIGHT);
}

void putBoxBottom(int row, int col, int width, int attr) {
    putRow(row, col, width, attr, BOX_BOTTOM_LEFT, "", BOX_HORIZONTAL, BOX_BOTTOM_RIGHT);
}

void putBoxText(int row, int col, int width, int attr, int blanks, const char* text) {
    putRow(row, col, width, attr, BOX_VERTICAL, std::string(blanks, ' ') + text, ' ', BOX_VERTICAL);
}

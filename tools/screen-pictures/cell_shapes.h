#pragma once
// The line and block characters of code page 437 as rectangles on the cell
// grid, so that frames join into unbroken lines whatever font shows the rest
// of the text. A cell is CELL_WIDTH x CELL_HEIGHT pixels; a line is one
// pixel thick, through the middle of the cell or, doubled, two pixels to
// either side of it.
#include <optional>
#include <vector>

constexpr int CELL_WIDTH = 9;
constexpr int CELL_HEIGHT = 18;

// A rectangle in pixels from the cell's top left corner.
struct CellRect {
    int x;
    int y;
    int width;
    int height;
    bool operator==(const CellRect&) const = default;
};

// How a character covers its cell: solid rectangles, or (for the shades)
// the whole cell in part of the foreground colour.
struct CellShape {
    std::vector<CellRect> rects;
    int coverQuarters = 4;  // 1, 2 or 3 for the light, medium and dark shade
};

// The shape of a box-drawing (U+2500-U+257F) or block (U+2580-U+259F)
// character that code page 437 has; nothing for every other character,
// which a font shows.
std::optional<CellShape> cellShapeOf(char32_t character);

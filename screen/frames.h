#pragma once
// Boxes framed in the line characters of code page 437, drawn a row at a
// time in the frame's attribute: a border row, a divider, a text row between
// the two side bars, or the side bars alone. Rows a caller does not draw keep
// what they show, so a box is laid over the screen exactly where it asks.
#include <string_view>

struct FrameChars {
    char horizontal;
    char vertical;
    char topLeft, topRight;
    char bottomLeft, bottomRight;
    char teeLeft, teeRight;  // a side with the line going into the box
};

constexpr FrameChars SINGLE_LINES = {'\xC4', '\xB3', '\xDA', '\xBF',
                                     '\xC0', '\xD9', '\xC3', '\xB4'};
constexpr FrameChars DOUBLE_LINES = {'\xCD', '\xBA', '\xC9', '\xBB',
                                     '\xC8', '\xBC', '\xCC', '\xB9'};
constexpr FrameChars DOUBLE_TOP_SINGLE_SIDES = {'\xCD', '\xB3', '\xD5', '\xB8',
                                                '\xD4', '\xBE', '\xC6', '\xB5'};

enum class FrameStyle {
    Single,                // ┌─┐ │ └─┘ ├─┤
    Double,                // ╔═╗ ║ ╚═╝ ╠═╣
    DoubleTopSingleSides,  // ╒═╕ │ ╘═╛ ╞═╡
};

constexpr const FrameChars& frameChars(FrameStyle style) {
    switch (style) {
        case FrameStyle::Double:
            return DOUBLE_LINES;
        case FrameStyle::DoubleTopSingleSides:
            return DOUBLE_TOP_SINGLE_SIDES;
        case FrameStyle::Single:
            break;
    }
    return SINGLE_LINES;
}

// Where a box stands across the screen: width cells from column left, both
// sides included, all of it in attr.
struct Frame {
    int left;
    int width;
    int attr;
    FrameStyle style = FrameStyle::Single;
};

// A run of count line characters from (row, col), with title set in after
// titleLead of them; the title is cut where the run ends.
void putLine(int row, int col, int count, int attr, char line, int titleLead = 0,
             std::string_view title = {});

// The top border, with title set into it after titleLead line characters.
void putFrameTop(const Frame& frame, int row, int titleLead = 0, std::string_view title = {});
void putFrameBottom(const Frame& frame, int row);
// A line across the box, joined to both sides.
void putFrameDivider(const Frame& frame, int row);
// The two side bars and between them indent blanks, then text, padded with
// blanks (or cut) to the inside of the box.
void putFrameText(const Frame& frame, int row, std::string_view text = {}, int indent = 0);
// The two side bars only: the inside of the row keeps what it shows.
void putFrameSides(const Frame& frame, int row);

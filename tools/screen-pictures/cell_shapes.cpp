#include "cell_shapes.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// The middle line of the cell, and how far a doubled line lies to each side.
constexpr int MIDDLE_COL = 4;
constexpr int MIDDLE_ROW = 8;
constexpr int DOUBLE_GAP = 2;

// The weight of a line from the middle of the cell to one of its edges.
constexpr std::uint8_t NONE = 0;
constexpr std::uint8_t SINGLE = 1;
constexpr std::uint8_t DOUBLE = 2;

enum Direction : std::uint8_t { UP, DOWN, LEFT, RIGHT };

using Arms = std::array<std::uint8_t, 4>;  // by Direction

struct BoxCharacter {
    char32_t character;
    Arms arms;
};

// Every box-drawing character of code page 437: its arms up, down, left, right.
constexpr BoxCharacter BOX_CHARACTERS[] = {
    {0x2500, {0, 0, 1, 1}},  // ─
    {0x2502, {1, 1, 0, 0}},  // │
    {0x250C, {0, 1, 0, 1}},  // ┌
    {0x2510, {0, 1, 1, 0}},  // ┐
    {0x2514, {1, 0, 0, 1}},  // └
    {0x2518, {1, 0, 1, 0}},  // ┘
    {0x251C, {1, 1, 0, 1}},  // ├
    {0x2524, {1, 1, 1, 0}},  // ┤
    {0x252C, {0, 1, 1, 1}},  // ┬
    {0x2534, {1, 0, 1, 1}},  // ┴
    {0x253C, {1, 1, 1, 1}},  // ┼
    {0x2550, {0, 0, 2, 2}},  // ═
    {0x2551, {2, 2, 0, 0}},  // ║
    {0x2552, {0, 1, 0, 2}},  // ╒
    {0x2553, {0, 2, 0, 1}},  // ╓
    {0x2554, {0, 2, 0, 2}},  // ╔
    {0x2555, {0, 1, 2, 0}},  // ╕
    {0x2556, {0, 2, 1, 0}},  // ╖
    {0x2557, {0, 2, 2, 0}},  // ╗
    {0x2558, {1, 0, 0, 2}},  // ╘
    {0x2559, {2, 0, 0, 1}},  // ╙
    {0x255A, {2, 0, 0, 2}},  // ╚
    {0x255B, {1, 0, 2, 0}},  // ╛
    {0x255C, {2, 0, 1, 0}},  // ╜
    {0x255D, {2, 0, 2, 0}},  // ╝
    {0x255E, {1, 1, 0, 2}},  // ╞
    {0x255F, {2, 2, 0, 1}},  // ╟
    {0x2560, {2, 2, 0, 2}},  // ╠
    {0x2561, {1, 1, 2, 0}},  // ╡
    {0x2562, {2, 2, 1, 0}},  // ╢
    {0x2563, {2, 2, 2, 0}},  // ╣
    {0x2564, {0, 1, 2, 2}},  // ╤
    {0x2565, {0, 2, 1, 1}},  // ╥
    {0x2566, {0, 2, 2, 2}},  // ╦
    {0x2567, {1, 0, 2, 2}},  // ╧
    {0x2568, {2, 0, 1, 1}},  // ╨
    {0x2569, {2, 0, 2, 2}},  // ╩
    {0x256A, {1, 1, 2, 2}},  // ╪
    {0x256B, {2, 2, 1, 1}},  // ╫
    {0x256C, {2, 2, 2, 2}},  // ╬
};

constexpr Direction opposite(Direction d) {
    constexpr Direction OPPOSITES[] = {DOWN, UP, RIGHT, LEFT};
    return OPPOSITES[d];
}

// The two arms across an arm: for a horizontal arm up then down, for a
// vertical one left then right, the order in which a doubled line's two
// strokes lie (-DOUBLE_GAP first).
constexpr std::array<Direction, 2> across(Direction d) {
    return d == LEFT || d == RIGHT ? std::array{UP, DOWN} : std::array{LEFT, RIGHT};
}

// One stroke of an arm: offset sideways from the middle line, and where it
// starts, measured from the middle towards the arm's edge (negative: it
// begins on the far side of the middle, to reach a line beyond it).
struct Stroke {
    int sideways;
    int start;
};

// A single stroke runs through when the arm goes on past the middle. Across
// a doubled line it stops on the near stroke when that line runs through
// (a tee), and reaches the far stroke when the line turns (a corner).
Stroke singleStroke(const Arms& arms, Direction d) {
    auto [first, second] = across(d);
    bool firstDouble = arms[first] == DOUBLE;
    bool secondDouble = arms[second] == DOUBLE;
    if (arms[opposite(d)] != NONE || (!firstDouble && !secondDouble)) {
        return {0, 0};
    }
    return {0, firstDouble && secondDouble ? DOUBLE_GAP : -DOUBLE_GAP};
}

// Each stroke of a doubled arm stops at a doubled line on its own side; else
// it runs through to the opposite arm, or turns the outer corner of a doubled
// line on the other side, or meets a single line in the middle.
Stroke doubleStroke(const Arms& arms, Direction d, Direction side, Direction otherSide) {
    int sideways = side == across(d)[0] ? -DOUBLE_GAP : DOUBLE_GAP;
    if (arms[side] == DOUBLE) {
        return {sideways, DOUBLE_GAP};
    }
    if (arms[opposite(d)] == NONE && arms[otherSide] == DOUBLE) {
        return {sideways, -DOUBLE_GAP};
    }
    return {sideways, 0};
}

// The one-pixel line of a stroke, from its start to the cell's edge.
CellRect strokeRect(Direction d, Stroke stroke) {
    switch (d) {
        case UP:
            return {MIDDLE_COL + stroke.sideways, 0, 1, MIDDLE_ROW - stroke.start + 1};
        case DOWN:
            return {MIDDLE_COL + stroke.sideways, MIDDLE_ROW + stroke.start, 1,
                    CELL_HEIGHT - MIDDLE_ROW - stroke.start};
        case LEFT:
            return {0, MIDDLE_ROW + stroke.sideways, MIDDLE_COL - stroke.start + 1, 1};
        case RIGHT:
            break;
    }
    return {MIDDLE_COL + stroke.start, MIDDLE_ROW + stroke.sideways,
            CELL_WIDTH - MIDDLE_COL - stroke.start, 1};
}

CellShape boxShape(const Arms& arms) {
    CellShape shape;
    for (Direction d : {UP, DOWN, LEFT, RIGHT}) {
        if (arms[d] == SINGLE) {
            shape.rects.push_back(strokeRect(d, singleStroke(arms, d)));
        } else if (arms[d] == DOUBLE) {
            auto [first, second] = across(d);
            shape.rects.push_back(strokeRect(d, doubleStroke(arms, d, first, second)));
            shape.rects.push_back(strokeRect(d, doubleStroke(arms, d, second, first)));
        }
    }
    return shape;
}

std::optional<CellShape> blockShape(char32_t character) {
    constexpr CellRect WHOLE = {0, 0, CELL_WIDTH, CELL_HEIGHT};
    constexpr int HALF_WIDTH = CELL_WIDTH / 2;
    constexpr int HALF_HEIGHT = CELL_HEIGHT / 2;
    switch (character) {
        case 0x2580:  // ▀
            return CellShape{{{0, 0, CELL_WIDTH, HALF_HEIGHT}}};
        case 0x2584:  // ▄
            return CellShape{{{0, HALF_HEIGHT, CELL_WIDTH, CELL_HEIGHT - HALF_HEIGHT}}};
        case 0x2588:  // █
            return CellShape{{WHOLE}};
        case 0x258C:  // ▌
            return CellShape{{{0, 0, HALF_WIDTH, CELL_HEIGHT}}};
        case 0x2590:  // ▐
            return CellShape{{{HALF_WIDTH, 0, CELL_WIDTH - HALF_WIDTH, CELL_HEIGHT}}};
        case 0x2591:  // ░
        case 0x2592:  // ▒
        case 0x2593:  // ▓
            return CellShape{{WHOLE}, static_cast<int>(character - 0x2590)};
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<CellShape> cellShapeOf(char32_t character) {
    const auto* box = std::ranges::find(BOX_CHARACTERS, character, &BoxCharacter::character);
    if (box != std::end(BOX_CHARACTERS)) {
        return boxShape(box->arms);
    }
    return blockShape(character);
}

/*
 * Draws text in code page 437 as a bitmap from the shapes of cellShapeOf, then checks the geometry
 * of that bitmap instead of the rectangles behind it. Raster lights its pixels once, in the
 * constructor, and is only queried afterwards: loose ends, a flood fill from the corner and
 * counted line crossings tell whether frames join and close. The frame test takes its grids from
 * FAMILIES, whose blank margin gives the flood fill a dark start. The block test counts lit pixels
 * instead, and the last test covers characters that have no shape.
 */
#include "cell_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/cp437.h"

namespace {

// Code page 437 rows drawn as pixels through their cell shapes; characters
// without a shape leave their cells dark.
class Raster {
  public:
    // The first row sets the width for all, so rows must not be empty and no later row may be
    // longer than the first. The row count times the width, pixel(0, height), is the size of the
    // bitmap.
    explicit Raster(const std::vector<std::string>& rows)
        : width(static_cast<int>(rows[0].size()) * CELL_WIDTH),
          height(static_cast<int>(rows.size()) * CELL_HEIGHT),
          lit(pixel(0, height), false) {
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            for (int col = 0; col < static_cast<int>(rows[row].size()); ++col) {
                // The cast keeps bytes above 0x7F from turning negative where char is signed.
                draw(row, col, static_cast<unsigned char>(rows[row][col]));
            }
        }
    }

    // Outside the bitmap everything is dark, so callers may ask for neighbours beyond the edge;
    // the range tests must come before the lookup.
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && lit[pixel(x, y)];
    }

    // Lit pixels with fewer than two lit neighbours: the loose end of a line.
    int looseEnds() const {
        int ends = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Only the four straight neighbours count. In a line over x 3, 4 and 5, pixels 3
                // and 5 have one lit neighbour each and are loose ends, while 4 has two.
                int neighbours = litCount({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)});
                if (at(x, y) && neighbours < 2) {
                    ++ends;
                }
            }
        }
        return ends;
    }

    // Whether the dark pixels reach from the top left corner to (x, y).
    bool darkPathTo(int x, int y) const {
        // A flood fill with its own stack. Marking visited pixels is what makes it end, since
        // neighbours keep pushing each other.
        std::vector<bool> seen(lit.size(), false);
        std::vector<std::pair<int, int>> todo = {{0, 0}};
        while (!todo.empty()) {
            auto [px, py] = todo.back();
            todo.pop_back();
            // The range tests guard the lookup in seen, as the pushed neighbours may lie outside
            // the bitmap. A lit start pixel ends the search at once with false.
            if (px < 0 || py < 0 || px >= width || py >= height || at(px, py) ||
                seen[pixel(px, py)]) {
                continue;
            }
            if (px == x && py == y) {
                return true;
            }
            seen[pixel(px, py)] = true;
            // Steps go straight, never diagonally, so two lit pixels touching at a corner already
            // stop the fill.
            todo.insert(todo.end(), {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}});
        }
        return false;
    }

    // How many separate lines a straight scan down column x (or along row y) crosses.
    int linesDown(int x) const { return crossings(x, 0, 0, 1, height); }
    int linesAcross(int y) const { return crossings(0, y, 1, 0, width); }

  private:
    std::size_t pixel(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x);
    }

    static int litCount(std::initializer_list<bool> pixels) {
        return static_cast<int>(std::ranges::count(pixels, true));
    }

    void draw(int row, int col, std::uint8_t code) {
        std::optional<CellShape> shape = cellShapeOf(cp437ToUnicode(code));
        if (!shape) {
            return;
        }
        for (const CellRect& r : shape->rects) {
            for (int y = r.y; y < r.y + r.height; ++y) {
                // Rectangles of one shape may overlap where strokes meet; lighting a pixel twice
                // changes nothing.
                for (int x = r.x; x < r.x + r.width; ++x) {
                    int px = col * CELL_WIDTH + x;
                    int py = row * CELL_HEIGHT + y;
                    lit[pixel(px, py)] = true;
                }
            }
        }
    }

    int crossings(int x, int y, int dx, int dy, int steps) const {
        int count = 0;
        bool before = false;
        for (int i = 0; i < steps; ++i, x += dx, y += dy) {
            // Counts changes from dark to lit, so a thick line is one crossing, while the two
            // strokes of a doubled line, with dark pixels between them, are two.
            if (at(x, y) && !before) {
                ++count;
            }
            before = at(x, y);
        }
        return count;
    }

    // Width and height must stay declared before lit: members are initialised in this order, and
    // the size of lit is computed from both.
    int width;
    int height;
    std::vector<bool> lit;
};

// The middle pixel of a cell.
int middleX(int col) {
    return col * CELL_WIDTH + CELL_WIDTH / 2;
}
int middleY(int row) {
    return row * CELL_HEIGHT + CELL_HEIGHT / 2;
}

struct LineFamily {
    const char* name;
    std::vector<std::string> grid;  // four boxes around a cross, a blank cell all round
    int horizontalLines;            // 1 single, 2 double
    int verticalLines;
};

// Together the four families hold every box-drawing character of code page 437.
const LineFamily FAMILIES[] = {
    {"single",
     {"       ", " \xDA\xC4\xC2\xC4\xBF ", " \xB3 \xB3 \xB3 ", " \xC3\xC4\xC5\xC4\xB4 ",
      " \xB3 \xB3 \xB3 ", " \xC0\xC4\xC1\xC4\xD9 ", "       "},
     1,
     1},
    {"double",
     {"       ", " \xC9\xCD\xCB\xCD\xBB ", " \xBA \xBA \xBA ", " \xCC\xCD\xCE\xCD\xB9 ",
      " \xBA \xBA \xBA ", " \xC8\xCD\xCA\xCD\xBC ", "       "},
     2,
     2},
    {"double across, single down",
     {"       ", " \xD5\xCD\xD1\xCD\xB8 ", " \xB3 \xB3 \xB3 ", " \xC6\xCD\xD8\xCD\xB5 ",
      " \xB3 \xB3 \xB3 ", " \xD4\xCD\xCF\xCD\xBE ", "       "},
     2,
     1},
    {"single across, double down",
     {"       ", " \xD6\xC4\xD2\xC4\xB7 ", " \xBA \xBA \xBA ", " \xC7\xC4\xD7\xC4\xB6 ",
      " \xBA \xBA \xBA ", " \xD3\xC4\xD0\xC4\xBD ", "       "},
     1,
     2},
};

}  // namespace

TEST(CellShapes, BoxCharactersJoinIntoClosedFrames) {
    for (const LineFamily& family : FAMILIES) {
        SCOPED_TRACE(family.name);
        Raster raster(family.grid);
        EXPECT_EQ(raster.looseEnds(), 0) << "every line meets another or runs on";
        for (int row : {2, 4}) {
            // Lines run through the odd rows and columns of the grid, 1, 3 and 5, so the even
            // ones, 2 and 4, are the insides of the four boxes.
            for (int col : {2, 4}) {
                EXPECT_FALSE(raster.darkPathTo(middleX(col), middleY(row)))
                    << "the box at row " << row << ", column " << col << " is closed";
            }
        }
        // The far corner of the margin must be reachable, or a fill that never got going would
        // pass the checks above.
        EXPECT_TRUE(raster.darkPathTo(middleX(6), middleY(6))) << "the outside stays dark";
        for (int col : {2, 4}) {
            // A scan down a box's middle meets the top, centre and bottom lines: 3 crossings for
            // single lines, 6 for doubled ones.
            EXPECT_EQ(raster.linesDown(middleX(col)), 3 * family.horizontalLines)
                << "down through column " << col;
        }
        for (int row : {2, 4}) {
            EXPECT_EQ(raster.linesAcross(middleY(row)), 3 * family.verticalLines)
                << "along row " << row;
        }
    }
}

TEST(CellShapes, BlocksAndShadesCoverTheirPartOfTheCell) {
    struct Case {
        std::uint8_t code;
        int litPixels;
        int coverQuarters;
    };
    constexpr int WHOLE = CELL_WIDTH * CELL_HEIGHT;
    const Case cases[] = {
        {0xDB, WHOLE, 4},
        {0xDF, CELL_WIDTH * (CELL_HEIGHT / 2), 4},
        {0xDC, CELL_WIDTH * (CELL_HEIGHT - CELL_HEIGHT / 2), 4},
        {0xDD, (CELL_WIDTH / 2) * CELL_HEIGHT, 4},
        {0xDE, (CELL_WIDTH - CELL_WIDTH / 2) * CELL_HEIGHT, 4},
        {0xB0, WHOLE, 1},
        {0xB1, WHOLE, 2},
        {0xB2, WHOLE, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        std::optional<CellShape> shape = cellShapeOf(cp437ToUnicode(c.code));
        ASSERT_TRUE(shape);
        // The raster ignores the cover, so a shade lights all 162 pixels like the full block; only
        // this value tells them apart.
        EXPECT_EQ(shape->coverQuarters, c.coverQuarters);
        Raster raster({std::string(1, static_cast<char>(c.code))});
        int lit = 0;
        for (int y = 0; y < CELL_HEIGHT; ++y) {
            for (int x = 0; x < CELL_WIDTH; ++x) {
                if (raster.at(x, y)) {
                    ++lit;
                }
            }
        }
        EXPECT_EQ(lit, c.litPixels);
    }
    // The halves fill the cell between them without a gap or an overlap.
    Raster upperAndLower({"\xDF\xDC"});
    Raster leftAndRight({"\xDD\xDE"});
    for (int y = 0; y < CELL_HEIGHT; ++y) {
        for (int x = 0; x < CELL_WIDTH; ++x) {
            // The same place in the two neighbouring cells must be lit in exactly one of them. The
            // left half is 4 pixels wide and the right half 5, which together make the 9 of a
            // cell.
            EXPECT_NE(upperAndLower.at(x, y), upperAndLower.at(CELL_WIDTH + x, y));
            EXPECT_NE(leftAndRight.at(x, y), leftAndRight.at(CELL_WIDTH + x, y));
        }
    }
}

TEST(CellShapes, OtherCharactersAreLeftToTheFont) {
    // The last three lie in the box-drawing and block ranges but not in code page 437, so the
    // range alone must not earn a shape.
    for (char32_t character : {U'A', U' ', U'\u25A0', U'\u2573', U'\u2501', U'\u2595'}) {
        EXPECT_FALSE(cellShapeOf(character)) << static_cast<int>(character);
    }
}

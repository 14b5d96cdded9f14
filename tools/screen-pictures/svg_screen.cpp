#include "svg_screen.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "cell_shapes.h"
#include "platform/cp437.h"

namespace {

constexpr int WIDTH = SCREEN_COLS * CELL_WIDTH;
constexpr int HEIGHT = SCREEN_ROWS * CELL_HEIGHT;
constexpr int FONT_SIZE = 15;
constexpr int BASELINE = 13;          // from the top of a cell
constexpr int CURSOR_SCAN_LINES = 8;  // a colour text mode's cell, as the cursor shape counts
constexpr const char* FONTS = R"("DejaVu Sans Mono", Consolas, "Liberation Mono", monospace)";

constexpr const char* PC_COLOURS[16] = {
    "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
    "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF",
};

// A cell as the picture shows it. The top bit of the attribute makes the
// character blink on this program's terminal, not the background bright, so
// a still picture has the low background colour and the character steady.
struct Cell {
    char32_t character;
    int foreground;
    int background;
};

Cell cellAt(const ScreenShot& shot, int row, int col) {
    std::size_t at = static_cast<std::size_t>(row * SCREEN_COLS + col) * 2;
    int attribute = shot.cells[at + 1];
    return {cp437ToUnicode(shot.cells[at]), attribute & 0x0F, (attribute >> 4) & 0x07};
}

// Nothing to draw: a blank, or a character in its own background colour.
bool showsNothing(const Cell& cell) {
    return cell.character == U' ' || cell.character == U'\u00A0' ||
           cell.foreground == cell.background;
}

bool isText(const Cell& cell) {
    return !showsNothing(cell) && !cellShapeOf(cell.character);
}

void appendEscaped(std::string_view text, std::string& out) {
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
}

void appendRect(int x, int y, int width, int height, int colour, std::string& out) {
    out += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
           std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" fill=\"" +
           PC_COLOURS[colour] + "\"/>\n";
}

// The background colour of most cells, the lowest of equals.
int commonestBackground(const ScreenShot& shot) {
    std::array<int, 8> counts{};
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        for (int col = 0; col < SCREEN_COLS; ++col) {
            ++counts[static_cast<std::size_t>(cellAt(shot, row, col).background)];
        }
    }
    return static_cast<int>(std::ranges::max_element(counts) - counts.begin());
}

// One rectangle for the whole screen in the commonest colour, then one for
// each run of another background colour on a row.
void appendBackground(const ScreenShot& shot, std::string& out) {
    int common = commonestBackground(shot);
    appendRect(0, 0, WIDTH, HEIGHT, common, out);
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        for (int col = 0; col < SCREEN_COLS;) {
            int colour = cellAt(shot, row, col).background;
            int end = col + 1;
            while (end < SCREEN_COLS && cellAt(shot, row, end).background == colour) {
                ++end;
            }
            if (colour != common) {
                appendRect(col * CELL_WIDTH, row * CELL_HEIGHT, (end - col) * CELL_WIDTH,
                           CELL_HEIGHT, colour, out);
            }
            col = end;
        }
    }
}

// The line and block characters, one path for each colour and coverage.
void appendShapes(const ScreenShot& shot, std::string& out) {
    std::map<std::pair<int, int>, std::string> paths;  // (colour, quarters) -> path data
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        for (int col = 0; col < SCREEN_COLS; ++col) {
            Cell cell = cellAt(shot, row, col);
            std::optional<CellShape> shape = cellShapeOf(cell.character);
            if (!shape || showsNothing(cell)) {
                continue;
            }
            std::string& data = paths[{cell.foreground, shape->coverQuarters}];
            for (const CellRect& r : shape->rects) {
                data += "M" + std::to_string(col * CELL_WIDTH + r.x) + " " +
                        std::to_string(row * CELL_HEIGHT + r.y) + "h" + std::to_string(r.width) +
                        "v" + std::to_string(r.height) + "h-" + std::to_string(r.width) + "z";
            }
        }
    }
    for (const auto& [look, data] : paths) {
        out += std::string("<path fill=\"") + PC_COLOURS[look.first] + "\"";
        if (look.second < 4) {
            out += " fill-opacity=\"0." + std::to_string(look.second * 25) + "\"";
        }
        out += " d=\"" + data + "\"/>\n";
    }
}

// One text element for a run of characters in one colour; blanks inside
// the run stay in it, and each character has its own x on the column grid.
// Browsers keep the blanks only for xml:space on the text element itself.
void appendTextRun(const ScreenShot& shot, int row, int from, int to, std::string& out) {
    std::string xs;
    std::string characters;
    for (int col = from; col <= to; ++col) {
        xs += (col == from ? "" : " ") + std::to_string(col * CELL_WIDTH);
        Cell cell = cellAt(shot, row, col);
        std::string utf8;
        appendUtf8(isText(cell) ? cell.character : U' ', utf8);
        appendEscaped(utf8, characters);
    }
    out += "<text xml:space=\"preserve\" x=\"" + xs + "\" y=\"" +
           std::to_string(row * CELL_HEIGHT + BASELINE) + "\" fill=\"" +
           PC_COLOURS[cellAt(shot, row, from).foreground] + "\">" + characters + "</text>\n";
}

void appendTextRow(const ScreenShot& shot, int row, std::string& out) {
    for (int col = 0; col < SCREEN_COLS; ++col) {
        Cell first = cellAt(shot, row, col);
        if (!isText(first)) {
            continue;
        }
        int last = col;
        for (int next = col + 1; next < SCREEN_COLS; ++next) {
            Cell cell = cellAt(shot, row, next);
            if (isText(cell) && cell.foreground != first.foreground) {
                break;
            }
            if (isText(cell)) {
                last = next;
            } else if (!showsNothing(cell)) {
                break;  // a line or block character, which is no text
            }
        }
        appendTextRun(shot, row, col, last, out);
        col = last;
    }
}

void appendText(const ScreenShot& shot, std::string& out) {
    out += "<g font-family='" + std::string(FONTS) + "' font-size=\"" + std::to_string(FONT_SIZE) +
           "\">\n";
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        appendTextRow(shot, row, out);
    }
    out += "</g>\n";
}

// The cursor in the foreground colour of its cell, over the scan lines of
// its shape; none when it is off the screen.
void appendCursor(const ScreenShot& shot, std::string& out) {
    const CursorState& cursor = shot.cursor;
    bool onScreen =
        cursor.row >= 0 && cursor.row < SCREEN_ROWS && cursor.col >= 0 && cursor.col < SCREEN_COLS;
    int first = std::clamp(cursor.startLine, 0, CURSOR_SCAN_LINES - 1);
    int last = std::clamp(cursor.endLine, 0, CURSOR_SCAN_LINES - 1);
    if (!onScreen || first > last) {
        return;
    }
    int top = first * CELL_HEIGHT / CURSOR_SCAN_LINES;
    int bottom = (last + 1) * CELL_HEIGHT / CURSOR_SCAN_LINES;
    appendRect(cursor.col * CELL_WIDTH, cursor.row * CELL_HEIGHT + top, CELL_WIDTH, bottom - top,
               cellAt(shot, cursor.row, cursor.col).foreground, out);
}

}  // namespace

std::string screenSvg(const ScreenShot& shot, std::string_view title) {
    std::string size =
        "width=\"" + std::to_string(WIDTH) + "\" height=\"" + std::to_string(HEIGHT) + "\"";
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + " viewBox=\"0 0 " +
                      std::to_string(WIDTH) + " " + std::to_string(HEIGHT) +
                      "\" role=\"img\" aria-labelledby=\"title\" shape-rendering=\"crispEdges\">\n";
    out += "<title id=\"title\">";
    appendEscaped(title, out);
    out += "</title>\n";
    appendBackground(shot, out);
    appendShapes(shot, out);
    appendText(shot, out);
    appendCursor(shot, out);
    out += "</svg>\n";
    return out;
}

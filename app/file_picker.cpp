/*
 * Lists the matching names in sorted order, cuts the list to what the grid may show and runs a key
 * loop over it. NameGrid owns the names and turns a grid position into a name and a screen place,
 * while moveHighlight does the pure position arithmetic. The loop ties them together: it redraws
 * the old name plain, moves, and draws the new one highlighted until Enter or ESC.
 */
#include "app/file_picker.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/bios_keys.h"
#include "platform/host_files.h"
#include "screen/frames.h"
#include "screen/screen.h"
#include "script/letter_case.h"

namespace {

constexpr std::size_t LABEL_WIDTH = 12;  // an 8.3 name
// The fifth label starts 1 + 15 * 4 = 61 columns right of the frame's left edge and, at 12
// characters, ends at 72, just inside a frame 74 wide.
constexpr int COLUMN_STEP = 15;
constexpr int FRAME_WIDTH = 74;
constexpr int TITLE_OFFSET = 10;
constexpr std::size_t SHOWN_AT_MOST = PICK_MAX_FILES;
constexpr char TITLE[] = " Hilight the Filename you want to select and hit ENTER ";

// Byte by byte, with only the letters a to z folded to upper case.
bool lessIgnoringCase(const std::string& a, const std::string& b) {
    // Compared as unsigned, so that bytes from 0x80 up sort after the ASCII ones even where char
    // is signed.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(upperLetter(x)) <
               static_cast<unsigned char>(upperLetter(y));
    });
}

// Names that differ only in case keep one order too, whatever order the
// directory holds them in.
bool inListOrder(const std::string& a, const std::string& b) {
    // The plain comparison decides only between names equal but for case: "A.q-a" comes before
    // "a.q-a", as 'A' is 65 and 'a' is 97.
    return lessIgnoringCase(a, b) || (!lessIgnoringCase(b, a) && a < b);
}

// Every matching name, sorted, so that the names beyond the grid's hundred
// are always the same ones: the last in the order the user sees.
std::vector<std::string> sortedScriptNames(std::string_view pattern) {
    // Asked for without a limit, since a limit here would let the directory's own order decide
    // which names are dropped.
    std::vector<std::string> names =
        findHostFiles(pattern, std::numeric_limits<std::size_t>::max());
    std::sort(names.begin(), names.end(), inListOrder);
    return names;
}

void drawFrame(int top, int left, int rows, int attr) {
    const Frame frame = {left, FRAME_WIDTH, attr, FrameStyle::Double};
    putFrameTop(frame, top);
    for (int r = 0; r < rows; ++r) {
        putFrameText(frame, top + 1 + r);
    }
    putFrameBottom(frame, top + rows + 1);
}

// The names in their grid, and where each one is drawn.
class NameGrid {
  public:
    NameGrid(std::vector<std::string> sorted, int boxTop, int boxLeft)
        : names(std::move(sorted)), top(boxTop), left(boxLeft) {}

    // Rounds up: 12 names give (12 + 4) / 5 = 3 rows, and the last row ends at column 11 % 5 = 1.
    // Both results need at least one name.
    int rows() const { return (static_cast<int>(names.size()) + PICK_COLUMNS - 1) / PICK_COLUMNS; }
    int lastColumn() const { return (static_cast<int>(names.size()) - 1) % PICK_COLUMNS; }
    // Does no range check; the position must lie on a name, which moveHighlight preserves.
    const std::string& at(GridPosition p) const { return names[p.row * PICK_COLUMNS + p.col]; }

    void draw(GridPosition p, int attr) const {
        putText(gridLabel(at(p)).c_str(), top + 1 + p.row, left + 1 + COLUMN_STEP * p.col, attr);
    }
    void drawAll(int attr) const {
        for (int k = 0; k < static_cast<int>(names.size()); ++k) {
            draw({k / PICK_COLUMNS, k % PICK_COLUMNS}, attr);
        }
    }

  private:
    std::vector<std::string> names;
    int top;
    int left;
};

}  // namespace

std::string gridLabel(std::string_view name) {
    if (name.size() <= LABEL_WIDTH) {
        return std::string(name);
    }
    return std::string(name.substr(0, LABEL_WIDTH - 1)) + "~";
}

GridPosition moveHighlight(GridPosition at, int scanCode, int rows, int lastColumn) {
    int lastRow = rows - 1;
    auto [r, c] = at;
    switch (scanCode) {
        case SCAN_UP:
            if (r > 0) {
                --r;
            } else {
                // Wrapping up from column 4 with 12 names lands on row 2, column 1, the last name.
                r = lastRow;
                c = std::min(c, lastColumn);
            }
            break;
        case SCAN_DOWN:
            // Tested first, so that a grid of one row wraps onto itself.
            if (r == lastRow) {
                r = 0;
            } else if (r + 1 == lastRow && c > lastColumn) {
                // The row below is the short last one and has no name in this column: with 12
                // names, row 1, column 3 goes to row 2, column 1.
                r = lastRow;
                c = lastColumn;
            } else {
                ++r;
            }
            break;
        case SCAN_LEFT:
            if (c > 0) {
                --c;
            } else {
                c = r == lastRow ? lastColumn : PICK_COLUMNS - 1;
            }
            break;
        case SCAN_RIGHT:
            // The row ends either at the grid's edge or, in the last row, at the last name.
            if (c == PICK_COLUMNS - 1 || (r == lastRow && c == lastColumn)) {
                c = 0;
            } else {
                ++c;
            }
            break;
        default:
            break;
    }
    return {r, c};
}

PickResult pickScriptFile(std::string_view pattern, std::string& chosenName, int top, int left,
                          int textAttr, int highlightAttr, int frameAttr) {
    std::vector<std::string> names = sortedScriptNames(pattern);
    if (names.empty()) {
        return PickResult::NoFiles;
    }
    // The full count is kept before the cut, because the note below reports it.
    std::size_t found = names.size();
    names.resize(std::min(found, SHOWN_AT_MOST));
    NameGrid grid(std::move(names), top, left);
    drawFrame(top, left, grid.rows(), frameAttr);
    putText(TITLE, top, left + TITLE_OFFSET, textAttr);
    if (found > SHOWN_AT_MOST) {
        std::string note = " " + std::to_string(PICK_MAX_FILES) + " of " + std::to_string(found) +
                           " scripts shown ";
        // Lands on the bottom border's row, so it has to be drawn after the frame.
        putText(note.c_str(), top + grid.rows() + 1, left + TITLE_OFFSET, textAttr);
    }
    grid.drawAll(textAttr);
    GridPosition at;
    grid.draw(at, highlightAttr);
    for (;;) {
        std::uint16_t key = readKey();
        if (asciiOf(key) == ASCII_ENTER) {
            chosenName = grid.at(at);
            grid.draw(at, highlightAttr);
            return PickResult::Chosen;
        }
        if (asciiOf(key) == ASCII_ESC) {
            return PickResult::Escape;
        }
        // An unknown key comes through here too: the position stays the same and the name ends up
        // highlighted again.
        grid.draw(at, textAttr);
        at = moveHighlight(at, scanOf(key), grid.rows(), grid.lastColumn());
        grid.draw(at, highlightAttr);
    }
}

#pragma once
// The script file picker: the ".q-a" files of a directory as a sorted grid of
// names in rows of 5 inside a frame, with a highlight that the arrow keys move
// and Enter chooses.
#include <string>
#include <string_view>

enum class PickResult {
    NoFiles,  // nothing matched: nothing was drawn
    Chosen,
    Escape,  // the box stays on the screen
};

constexpr int PICK_MAX_FILES = 100;
constexpr int PICK_COLUMNS = 5;

// Lists the ordinary files matching pattern ("DIR\*.q-a", the extension in
// any case), the first 100 in sorted order, and lets the user choose one;
// with more, a note over the bottom border says so (" 100 of 150 scripts shown ").
// chosenName receives the whole chosen name and is written only then. Nothing
// is drawn when no file matches; after ESC the box stays on the screen.
PickResult pickScriptFile(std::string_view pattern, std::string& chosenName, int top, int left,
                          int textAttr, int highlightAttr, int frameAttr);

// A place in the grid of names.
struct GridPosition {
    int row = 0;
    int col = 0;
    bool operator==(const GridPosition&) const = default;
};

// Where the highlight goes for a key's scan code in a grid of rows rows whose
// last row ends at column lastColumn. Up and Down wrap within the column,
// Left and Right within the row; the last, shorter row is never left past its
// last name. Other keys leave it where it is.
GridPosition moveHighlight(GridPosition at, int scanCode, int rows, int lastColumn);

// A name as the grid shows it: a name longer than DOS's 12 characters is cut
// to 11 and marked with a "~", so that the five columns stay apart.
std::string gridLabel(std::string_view name);

/*
 * Compares a captured screen with the text its scene should show and throws SceneFailed at the
 * first difference. The editor check goes from the menu bar to the pull-down's frame, then to the
 * items inside it, and last to the script text around it; the frame found on the way tells the
 * later steps where to look and what to leave out. The simulation check only searches for text,
 * first on the status row and then on any row.
 */
#include "scene_checks.h"

#include <optional>

#include "editor/editor_view.h"
#include "scenes.h"
#include "screen/frames.h"
#include "screen/screen.h"

namespace {

// Never returns, so callers may rely on the tested condition afterwards, as checkEditorScene does
// when it dereferences the frame.
[[noreturn]] void fail(std::string_view scene, const std::string& missed,
                       const ScreenPicture& screen) {
    throw SceneFailed("the " + std::string(scene) + " picture is not the screen it should be: " +
                      missed + "; the screen was:\n" + screen.dump());
}

// The rectangle of a frame on the screen, border included.
struct FrameArea {
    int top, left, bottom, right;
    // Both edges count as inside, so the border cells are left out of the text comparison too.
    bool covers(int row, int col) const {
        return row >= top && row <= bottom && col >= left && col <= right;
    }
};

// The first single-line frame that starts on a text row: its top left and
// top right corners on one row, and the bottom corners below them.
std::optional<FrameArea> findPulldownFrame(const ScreenPicture& screen) {
    const FrameChars& lines = SINGLE_LINES;
    for (int top = TEXT_TOP_ROW; top <= TEXT_BOTTOM_ROW; ++top) {
        std::string row = screen.rowText(top);
        std::size_t left = row.find(lines.topLeft);
        // Without a left corner the start wraps round to 0, which is harmless, as the test below
        // rejects the row anyway.
        std::size_t right = row.find(lines.topRight, left + 1);
        if (left == std::string::npos || right == std::string::npos) {
            continue;
        }
        for (int bottom = top + 1; bottom <= TEXT_BOTTOM_ROW; ++bottom) {
            std::string below = screen.rowText(bottom);
            // Both bottom corners must stand in the columns of the top ones. Positions in the row
            // text serve as screen columns here, one character for each cell.
            if (below[left] == lines.bottomLeft && below[right] == lines.bottomRight) {
                return FrameArea{top, static_cast<int>(left), bottom, static_cast<int>(right)};
            }
        }
    }
    return std::nullopt;
}

void checkPulldown(const ScreenPicture& screen, const FrameArea& frame) {
    int row = frame.top + 1;
    for (std::string_view item : SCENE_MENU_ITEMS) {
        std::string shown = screen.rowText(row).substr(static_cast<std::size_t>(frame.left));
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test: the border, then the item at once, with anything allowed after it.
        if (shown.rfind(SINGLE_LINES.vertical + std::string(item), 0) != 0) {
            fail("editor",
                 "the pull-down has no item \"" + std::string(item) + "\" on row " +
                     std::to_string(row),
                 screen);
        }
        ++row;
    }
    // After the loop row is one below the last item. With the top border on row 2, three items
    // fill rows 3 to 5 and the bottom border must be on row 6.
    if (row != frame.bottom) {
        fail("editor", "the pull-down's frame does not close below its items", screen);
    }
}

// Every text row shows its line of the script, where the pull-down leaves it.
void checkScriptText(const ScreenPicture& screen, const std::vector<std::string>& scriptLines,
                     const FrameArea& frame) {
    for (int row = TEXT_TOP_ROW; row <= TEXT_BOTTOM_ROW; ++row) {
        auto index = static_cast<std::size_t>(row - TEXT_TOP_ROW);
        // Rows past the end of the script are expected to be blank.
        std::string line = index < scriptLines.size() ? scriptLines[index] : "";
        std::string expected = line;
        // Pads a short line with spaces and cuts a long one at the screen's width, so every column
        // has a character to compare.
        expected.resize(SCREEN_COLS, ' ');
        std::string shown = screen.rowText(row);
        for (int col = 0; col < SCREEN_COLS; ++col) {
            auto at = static_cast<std::size_t>(col);
            if (!frame.covers(row, col) && shown[at] != expected[at]) {
                fail("editor",
                     "row " + std::to_string(row) + " is not line " + std::to_string(index + 1) +
                         " of " + std::string(SCENE_SCRIPT) + " (\"" + line + "\")",
                     screen);
            }
        }
    }
}

// The text must stand whole on one row; text broken across two rows is not found.
bool someRowHas(const ScreenPicture& screen, const std::string& text) {
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        if (screen.rowText(row).find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

void checkEditorScene(const ScreenPicture& screen, const std::vector<std::string>& scriptLines) {
    if (screen.rowText(1).find(SCENE_MENU) == std::string::npos) {
        fail("editor", "the menu bar with \"" + std::string(SCENE_MENU) + "\" is not on row 1",
             screen);
    }
    std::optional<FrameArea> frame = findPulldownFrame(screen);
    if (!frame) {
        fail("editor", "no pull-down frame hangs below the menu bar", screen);
    }
    // The items are checked before the script text, so a wrong menu is reported as such.
    checkPulldown(screen, *frame);
    checkScriptText(screen, scriptLines, *frame);
}

void checkSimulationScene(const ScreenPicture& screen) {
    std::string status = screen.rowText(STATUS_ROW);
    if (status.find("Security Level: " + std::string(SCENE_SECURITY_LEVEL)) == std::string::npos ||
        status.find(SCENE_FLAG_SET_A) == std::string::npos) {
        fail("simulation", "the status row does not show flag A2 on and the security level set",
             screen);
    }
    // Question and answer are joined into one text, so a question still waiting for its answer
    // does not pass.
    const std::string answered[] = {
        "What is your first name? " + std::string(SCENE_CALLER_NAME),
        "Where do you call from? " + std::string(SCENE_CALLER_PLACE),
        "Do you run a board of your own (Y/N)? " + std::string(1, SCENE_RUNS_A_BOARD),
        "What is its name? " + std::string(SCENE_BOARD_NAME),
    };
    for (const std::string& text : answered) {
        if (!someRowHas(screen, text)) {
            fail("simulation", "no row shows \"" + text + "\"", screen);
        }
    }
}

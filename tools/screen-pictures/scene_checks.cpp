#include "scene_checks.h"

#include <algorithm>
#include <optional>

#include "editor/editor_view.h"
#include "platform/cp437.h"
#include "scenes.h"
#include "screen/frames.h"
#include "screen/screen.h"

namespace {

// The characters of a row, byte for byte as the screen holds them.
std::string rowBytes(const ScreenShot& shot, int row) {
    std::string text;
    for (int col = 0; col < SCREEN_COLS; ++col) {
        text +=
            static_cast<char>(shot.cells[static_cast<std::size_t>(row * SCREEN_COLS + col) * 2]);
    }
    return text;
}

// The screen as readable text, for the message of a failed check.
std::string screenText(const ScreenShot& shot) {
    std::string text;
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        text += "  |";
        for (unsigned char code : rowBytes(shot, row)) {
            appendUtf8(cp437ToUnicode(code), text);
        }
        text += "|\n";
    }
    return text;
}

[[noreturn]] void fail(std::string_view scene, const std::string& missed, const ScreenShot& shot) {
    throw SceneFailed("the " + std::string(scene) + " picture is not the screen it should be: " +
                      missed + "; the screen was:\n" + screenText(shot));
}

// The rectangle of a frame on the screen, border included.
struct FrameArea {
    int top, left, bottom, right;
    bool covers(int row, int col) const {
        return row >= top && row <= bottom && col >= left && col <= right;
    }
};

// The first single-line frame that starts on a text row: its top left and
// top right corners on one row, and the bottom corners below them.
std::optional<FrameArea> findPulldownFrame(const ScreenShot& shot) {
    const FrameChars& lines = SINGLE_LINES;
    for (int top = TEXT_TOP_ROW; top <= TEXT_BOTTOM_ROW; ++top) {
        std::string row = rowBytes(shot, top);
        std::size_t left = row.find(lines.topLeft);
        std::size_t right = row.find(lines.topRight, left + 1);
        if (left == std::string::npos || right == std::string::npos) {
            continue;
        }
        for (int bottom = top + 1; bottom <= TEXT_BOTTOM_ROW; ++bottom) {
            std::string below = rowBytes(shot, bottom);
            if (below[left] == lines.bottomLeft && below[right] == lines.bottomRight) {
                return FrameArea{top, static_cast<int>(left), bottom, static_cast<int>(right)};
            }
        }
    }
    return std::nullopt;
}

void checkPulldown(const ScreenShot& shot, const FrameArea& frame) {
    int row = frame.top + 1;
    for (std::string_view item : SCENE_MENU_ITEMS) {
        std::string shown = rowBytes(shot, row).substr(static_cast<std::size_t>(frame.left));
        if (shown.rfind(SINGLE_LINES.vertical + std::string(item), 0) != 0) {
            fail("editor",
                 "the pull-down has no item \"" + std::string(item) + "\" on row " +
                     std::to_string(row),
                 shot);
        }
        ++row;
    }
    if (row != frame.bottom) {
        fail("editor", "the pull-down's frame does not close below its items", shot);
    }
}

// Every text row shows its line of the script, where the pull-down leaves it.
void checkScriptText(const ScreenShot& shot, const std::vector<std::string>& scriptLines,
                     const FrameArea& frame) {
    for (int row = TEXT_TOP_ROW; row <= TEXT_BOTTOM_ROW; ++row) {
        auto index = static_cast<std::size_t>(row - TEXT_TOP_ROW);
        std::string line = index < scriptLines.size() ? scriptLines[index] : "";
        std::string expected = line;
        expected.resize(SCREEN_COLS, ' ');
        std::string shown = rowBytes(shot, row);
        for (int col = 0; col < SCREEN_COLS; ++col) {
            auto at = static_cast<std::size_t>(col);
            if (!frame.covers(row, col) && shown[at] != expected[at]) {
                fail("editor",
                     "row " + std::to_string(row) + " is not line " + std::to_string(index + 1) +
                         " of " + std::string(SCENE_SCRIPT) + " (\"" + line + "\")",
                     shot);
            }
        }
    }
}

bool someRowHas(const ScreenShot& shot, const std::string& text) {
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        if (rowBytes(shot, row).find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

void checkEditorScene(const ScreenShot& shot, const std::vector<std::string>& scriptLines) {
    if (rowBytes(shot, 1).find(SCENE_MENU) == std::string::npos) {
        fail("editor", "the menu bar with \"" + std::string(SCENE_MENU) + "\" is not on row 1",
             shot);
    }
    std::optional<FrameArea> frame = findPulldownFrame(shot);
    if (!frame) {
        fail("editor", "no pull-down frame hangs below the menu bar", shot);
    }
    checkPulldown(shot, *frame);
    checkScriptText(shot, scriptLines, *frame);
}

void checkSimulationScene(const ScreenShot& shot) {
    std::string status = rowBytes(shot, STATUS_ROW);
    if (status.find("Security Level: " + std::string(SCENE_SECURITY_LEVEL)) == std::string::npos ||
        status.find(SCENE_FLAG_SET_A) == std::string::npos) {
        fail("simulation", "the status row does not show flag A2 on and the security level set",
             shot);
    }
    const std::string answered[] = {
        "What is your first name? " + std::string(SCENE_CALLER_NAME),
        "Where do you call from? " + std::string(SCENE_CALLER_PLACE),
        "Do you run a board of your own (Y/N)? " + std::string(1, SCENE_RUNS_A_BOARD),
        "What is its name? " + std::string(SCENE_BOARD_NAME),
    };
    for (const std::string& text : answered) {
        if (!someRowHas(shot, text)) {
            fail("simulation", "no row shows \"" + text + "\"", shot);
        }
    }
}

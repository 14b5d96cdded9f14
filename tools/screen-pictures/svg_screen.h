#pragma once
// A picture of the 80x25 text screen as an SVG image: each cell's character
// in its colours as the PC shows them, the line and block characters drawn
// on the cell grid (cell_shapes.h), and the cursor as the screen last had it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/terminal.h"

// The screen as a terminal was last asked to show it.
struct ScreenShot {
    std::array<std::uint8_t, SCREEN_BYTES> cells{};  // character then attribute, row-major
    CursorState cursor;
};

// The SVG document of the screen; title is its accessible name.
std::string screenSvg(const ScreenShot& shot, std::string_view title);

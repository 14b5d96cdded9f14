#pragma once
// What the language says of colours: Changecolor's pair of colours is the
// attribute byte a caller's screen shows text in, background x 16 +
// foreground; a run starts in DEFAULT_FOREGROUND on DEFAULT_BACKGROUND.
#include "script/field_limits.h"

// The attribute of a colour pair as a script or a dialog sets it, kept to
// one byte as the screen keeps it (an out-of-range colour still gives one).
constexpr int attributeOf(int foreground, int background) {
    return static_cast<int>(
        (static_cast<unsigned>(background) * 16u + static_cast<unsigned>(foreground)) & 0xFFu);
}

#pragma once
// The program's records put back as they stand when the program starts, so
// that every test begins (and leaves the next one) as if it ran alone. Each
// layer that keeps records has its reset beside them, which names every one
// of them; the terminal and the exit hook are the screen fixture's to install
// and take away.
#include "app/app_reset.h"
#include "editor/editor_reset.h"
#include "menu/menu_reset.h"
#include "platform/platform_reset.h"
#include "screen/screen_reset.h"

inline void resetProgramState() {
    resetAppLayer();
    resetEditorLayer();
    resetMenuLayer();
    resetScreenLayer();
    resetPlatformLayer();
}

#pragma once
// What the editor starts but does not own: the simulator. The layers above
// install it at start-up, so the editor needs no knowledge of it; the command
// dialogs come with the menu table (editor/menu_table.h).
#include <functional>

// Runs the simulation of the script in memory (F2). The editor saves and
// restores the whole screen around it. The action may keep what carries
// over from one run to the next; not installed, F2 does nothing.
void installSimulateAction(std::function<void()> simulate);
void runSimulateAction();

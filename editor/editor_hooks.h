#pragma once
// What the editor starts but does not own: the simulator. The layers above
// install it at start-up, so the editor needs no knowledge of it; the command
// dialogs come with the menu table (editor/menu_table.h).

// Runs the simulation of the script in memory (F2). The editor saves and
// restores the whole screen around it. Not installed, F2 does nothing.
void installSimulateAction(void (*simulate)());
void runSimulateAction();

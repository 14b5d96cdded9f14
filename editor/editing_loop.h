#pragma once
// Runs the menu bar, its pull-downs and their dialogs until ESC on the bar.
void runEditingLoop();

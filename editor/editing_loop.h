#pragma once
// Runs the menu bar, its pull-downs and their dialogs, as the installed menu
// table has them, until ESC on the bar. Without a table it returns at once.
void runEditingLoop();

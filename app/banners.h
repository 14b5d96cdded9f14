#pragma once
// The title screen shown once at start-up, and the farewell screen through
// which the program ends from the start menu.
void showTitleScreen();
[[noreturn]] void showFarewellScreen();

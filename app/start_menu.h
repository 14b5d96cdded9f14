#pragma once
// The start menu of every editing run: create a new script, edit or copy an
// existing one, change the script directory, or leave the program.
#include <string>

// Returns only when a script has been chosen, with its name (without the
// directory) in fileName; ESC in the menu ends the program through the
// farewell screen.
void runStartMenu(std::string& fileName);

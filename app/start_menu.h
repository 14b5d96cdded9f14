#pragma once
// The start menu of every editing run: create a new script, edit or copy an
// existing one, change the script directory, or leave the program. Also what
// the menu's actions share: its screen areas, the picker in its place, and
// the refusals of names that cannot be scripts.
#include <string>
#include <string_view>

#include "app/file_picker.h"

// Returns only when a script has been chosen, with its name (without the
// directory) in fileName; ESC in the menu ends the program through the
// farewell screen.
void runStartMenu(std::string& fileName);

constexpr int NAME_SIZE = 9;  // eight characters and the NUL

// Blanks the rows between the title bar and the status row.
void clearMenuArea();
// The status row blank in black on blue.
void blankStatusRow();
// The picker over the menu area, with the start menu's placement and colours.
PickResult pickFromScriptDirectory(std::string_view pattern, std::string& chosen);
// The box of a directory without scripts; waits for a key.
void showNoFilesBox();
// A typed name that could leave the script directory: said on the status
// row, with a wait for a key. True when the name was refused.
bool refuseUnsafeName(std::string_view typed);
// The box that refuses a name whose place holds no script file; waits for a key.
void showNotAScriptBox(std::string_view fileName);
// A chosen name whose place in the script directory holds a folder, pipe,
// device or socket, which is never opened, written or renamed as a script:
// said in a box, with a wait for a key. True when the name was refused.
bool refuseNonScript(std::string_view fileName);

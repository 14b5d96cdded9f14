#pragma once
// The actions of the start menu's keys, and what they share. Each action
// either chooses a script (its name goes to fileName) or leads back to the
// menu.
#include <string>
#include <string_view>

enum class MenuOutcome {
    Chosen,
    BackToMenu,
};

MenuOutcome newScriptAction(std::string& fileName);
MenuOutcome editScriptAction(std::string_view pattern, std::string& fileName);
MenuOutcome copyScriptAction(std::string_view pattern, std::string& fileName);
MenuOutcome setPathAction();

// Shared by the actions.
constexpr int ATTR_MENU_BOX = 79;  // bright white on red
constexpr int ATTR_NOTICE = 112;   // black on light grey
constexpr int ATTR_ASK = 116;      // red on light grey
constexpr int ATTR_ENTRY = 47;     // bright white on green
constexpr int ATTR_ROW24 = 16;     // black on blue
constexpr int NAME_SIZE = 9;       // eight characters and the NUL

// Rows 1 to 23 blank in attribute 7.
void clearMenuArea();
// Row 24 as 80 blanks in attribute 16.
void blankRow24();
// The picker over the menu area, with the start menu's placement and colours.
int pickFromScriptDirectory(std::string_view pattern, std::string& chosen);
// The box of a directory without scripts; waits for a key.
void showNoFilesBox();
// A typed name that could leave the script directory: said on row 24, with
// a wait for a key. True when the name was refused.
bool refuseUnsafeName(std::string_view typed);
// The box that refuses a name whose place holds no script file; waits for a key.
void showNotAScriptBox(std::string_view fileName);
// A chosen name whose place in the script directory holds a folder, pipe,
// device or socket, which is never opened, written or renamed as a script:
// said in a box, with a wait for a key. True when the name was refused.
bool refuseNonScript(std::string_view fileName);

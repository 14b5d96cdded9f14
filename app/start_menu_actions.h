#pragma once
// The N, E and P keys of the start menu. Each action either chooses a script
// (its name goes to fileName) or leads back to the menu.
#include <string>
#include <string_view>

enum class MenuOutcome {
    Chosen,
    BackToMenu,
};

MenuOutcome newScriptAction(std::string& fileName);
MenuOutcome editScriptAction(std::string_view pattern, std::string& fileName);
MenuOutcome setPathAction();

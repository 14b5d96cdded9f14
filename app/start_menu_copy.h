#pragma once
// The C key of the start menu: copy a script to a new name, and perhaps edit
// the copy.
#include <string>
#include <string_view>

#include "app/start_menu_actions.h"

MenuOutcome copyScriptAction(std::string_view pattern, std::string& fileName);

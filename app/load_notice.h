#pragma once
// The notices over the page as a script opens: one after loading a script
// that did not fit the store whole (a save writes only what was loaded, so
// the user is told before editing begins), one for a script that is new.
#include <string_view>

#include "script/script_loader.h"

// Shows over the page how many lines were loaded and what was lost, waits for
// a key and puts the page back.
void showIncompleteLoad(std::string_view fileName, int linesLoaded, const ScriptFit& fit);

// The notice when the script named on the command line does not exist yet:
// the editor starts it empty, and nothing is on the disk before a save.
void showNewScriptNotice(std::string_view path);

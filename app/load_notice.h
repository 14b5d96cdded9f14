#pragma once
// The notice after loading a script that did not fit the store whole: a save
// writes only what was loaded, so the user is told before editing begins.
#include <string_view>

#include "script/script_loader.h"

// Shows over the page how many lines were loaded and what was lost, waits for
// a key and puts the page back.
void showIncompleteLoad(std::string_view fileName, int linesLoaded, const ScriptFit& fit);

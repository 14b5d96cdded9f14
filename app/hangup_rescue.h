#pragma once
// When the terminal hangs up or the program is told to end while a script is
// open, the script in memory is written to a rescue file: beside the script
// under its name with ".save" added, or, when its folder takes no file, in
// the next place that does (platform/rescue_places.h). The user is told on
// standard error where it went, or that it went nowhere. No existing file is
// ever written over, and nothing else on the disk changes.
#include <optional>
#include <string>
#include <string_view>

#include "app/script_save.h"
#include "platform/rescue_places.h"

// The script of the current editing run, from loading until the store is
// released, by its host path (the file exactly as it is named on the disk);
// nothing is written while no script is open.
void noteScriptOpen(std::string_view hostPath);
void noteScriptClosed();

// Writes the open script with write; nothing when no script is open.
std::optional<RescueFile> rescueOpenScript(ScriptWriter write);

// The line that tells the user what became of the open script, for standard
// error; empty when no script was open.
std::string rescueNotice(const std::optional<RescueFile>& rescue);

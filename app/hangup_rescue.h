#pragma once
// When the terminal hangs up or the program is told to end while a script is
// open, the script in memory is written beside the script file under the
// script's name with ".save" added (".save2", ".save3" and so on when that
// name is taken), so a user who comes back finds the work there. No existing
// file is ever written over, and nothing else on the disk changes.
#include <string>
#include <string_view>

#include "app/script_save.h"

// The script of the current editing run, from loading until the store is
// released; nothing is written while no script is open.
void noteScriptOpen(std::string_view scriptPath);
void noteScriptClosed();

// Writes the open script with write; returns the DOS path of the file written,
// or empty when no script is open or nothing could be written.
std::string rescueOpenScript(ScriptWriter write);

#pragma once
// Saving a script without ever losing it: the store is written into a new
// file beside the script and made to reach the disk; only then does the old
// script become the backup and the new file take the script's name. When any
// step fails, nothing but the new file is touched, and it is removed again.
// Every step works on the script's file as it was resolved when chosen.
#include <cstdio>
#include <optional>
#include <string>

#include "app/script_files.h"

// Writes the lines of the store into an open file; false when a write failed.
using ScriptWriter = bool (*)(std::FILE* file);

struct SaveResult {
    bool saved = false;
    std::string problem;  // what went wrong and why, when not saved
    std::string kept;     // where the previous version is, when not saved
};

// Saves the store as the script's file, keeping the previous version (if
// any) as its backup (backupHostPath) and its permission bits. Shows
// "Saving" at row 17, column 37 once the new file exists. Refused, with
// nothing touched, when the script's place holds a folder, pipe, device or
// socket, or a file the user may not write. Hidden files that killed saves
// of the same script left behind are removed after a successful save.
SaveResult saveScript(const ScriptFiles& files, ScriptWriter write);

// True when the script's file was made, replaced or changed by someone else
// since the script was chosen, so that a save would replace what the user
// has not seen.
bool changedOnDisk(const ScriptFiles& files);

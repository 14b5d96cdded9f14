#pragma once
// Saving a script without ever losing it: the store is written into a new
// file beside the script and made to reach the disk; only then does the old
// script become the backup and the new file take the script's name. When any
// step fails, nothing but the new file is touched, and it is removed again.
#include <cstdio>
#include <string>

#include "app/script_files.h"

// Writes the lines of the store into an open file; false when a write failed.
using ScriptWriter = bool (*)(std::FILE* file);

struct SaveResult {
    bool saved = false;
    std::string problem;  // what went wrong and why, when not saved
    std::string kept;     // where the previous version is, when not saved
};

// Saves the store under files.scriptPath, keeping the previous version (if
// any) under files.backupPath. Shows "Saving" at row 17, column 37 once the
// new file exists.
SaveResult saveScript(const ScriptFiles& files, ScriptWriter write);

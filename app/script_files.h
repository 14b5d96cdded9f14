#pragma once
// The names and paths of one script: the name chosen in the start menu, its
// backup beside it, and both as paths in the script directory.
#include <string>
#include <string_view>

struct ScriptFiles {
    std::string fileName;    // as chosen: FOO.Q-A, or a typed name with ".q-a"
    std::string backupName;  // FOO.bak
    std::string scriptPath;  // the script directory, a backslash, the file name
    std::string backupPath;  // the same for the backup name
};

// The backup name of a script: its name cut at its last "." and followed by
// ".bak" (FOO.Q-A gives FOO.bak); a name without a "." gets ".bak" appended.
// A DOS name has one "." at most; cutting at the last one keeps the long
// names of Linux ("a.b.q-a" and "a.q-a") from sharing one backup.
std::string backupNameOf(std::string_view fileName);

// The names and paths in the current script directory.
ScriptFiles scriptFilesFor(std::string_view fileName);

// True when a name typed at a prompt can name a file in the script directory:
// no path separator, no wildcard and no "..", so that nothing reaches a file
// outside it.
bool isPlainFileName(std::string_view typed);

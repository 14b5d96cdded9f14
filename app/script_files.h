#pragma once
// The names and paths of one script: the name chosen in the start menu, its
// backup beside it, both as paths in the script directory, and the script's
// file on the disk, found once when it was chosen.
#include <string>
#include <string_view>

#include "platform/exact_files.h"

struct ScriptFiles {
    std::string fileName;    // as chosen: FOO.Q-A, or a typed name with ".q-a"
    std::string backupName;  // FOO.bak
    std::string scriptPath;  // the script directory, a backslash, the file name
    std::string backupPath;  // the same for the backup name
    // The host path of the script, resolved once (the exact name first): every
    // later step works on this very file, never on a case twin.
    std::string hostScript;
    FileStamp loaded;  // what hostScript held when the script was chosen
};

// The backup name of a script: its name cut at its last "." and followed by
// ".bak" (FOO.Q-A gives FOO.bak); a name without a "." gets ".bak" appended.
// A DOS name has one "." at most; cutting at the last one keeps the long
// names of Linux ("a.b.q-a" and "a.q-a") from sharing one backup.
std::string backupNameOf(std::string_view fileName);

// The names and paths in the current script directory, with the script's
// file resolved and looked at as it is now.
ScriptFiles scriptFilesFor(std::string_view fileName);

// The same for a script named by its host path, as on the command line: its
// folder stands in for the script directory, and both DOS paths are host paths.
ScriptFiles scriptFilesForHostPath(const std::string& path);

// The host path of the backup that a save of the script makes now. Without a
// case twin of the script beside it, an existing backup is found without
// regard to case, as on DOS; with twins, each twin's backup has its own exact
// name (its whole name and ".bak" where the twins' backup names would be one),
// so that no twin's save replaces another twin's backup.
std::string backupHostPath(const ScriptFiles& files);

// True when a name typed at a prompt can name a script in the script
// directory: no path separator, no wildcard and no "..", so that nothing
// reaches a file outside it, and no dot at its start, which would hide it
// from the script list.
bool isPlainFileName(std::string_view typed);

#pragma once
// One script: the name chosen in the start menu and the script's file on the
// disk, found once when it was chosen.
#include <string>
#include <string_view>

#include "platform/exact_files.h"

struct ScriptFiles {
    std::string fileName;  // as chosen: FOO.Q-A, or a typed name with ".q-a"
    // The host path of the script, resolved once (the exact name first): every
    // later step works on this very file, never on a case twin. A symbolic
    // link stays one: the save writes the file at the end of its links.
    std::string hostScript;
    // What hostScript held when the script was chosen, or after a save that
    // failed once it had linked the backup to it (which moves its change time).
    FileStamp loaded;
};

// The backup name of a script: its name cut at its last "." and followed by
// ".bak" (FOO.Q-A gives FOO.bak); a name without a "." gets ".bak" appended.
// A DOS name has one "." at most; cutting at the last one keeps the long
// names of Linux ("a.b.q-a" and "a.q-a") from sharing one backup.
std::string backupNameOf(std::string_view fileName);

// The script of that name in the current script directory, with its file
// resolved and looked at as it is now.
ScriptFiles scriptFilesFor(std::string_view fileName);

// The same for a script named by its host path, as on the command line.
ScriptFiles scriptFilesForHostPath(const std::string& path);

// The host path of the backup that a save of the script's file (the end of
// its links, by its host path) makes now: beside it, named after it. Without
// a case twin of the file beside it, an existing backup is found without
// regard to case, as on DOS; with twins, each twin's backup has its own exact
// name (its whole name and ".bak" where the twins' backup names would be one),
// so that no twin's save replaces another twin's backup.
std::string backupHostPath(const std::string& scriptFile);

// True when a name typed at a prompt can name a script in the script
// directory: no path separator, no wildcard and no "..", so that nothing
// reaches a file outside it, and no dot at its start, which would hide it
// from the script list.
bool isPlainFileName(std::string_view typed);

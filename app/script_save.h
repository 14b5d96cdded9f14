#pragma once
// Saving a script without ever losing it: the store is written into a new
// file beside the script and made to reach the disk; then the old script
// gets its backup as a second name (a hard link, or a copy where the file
// system makes no link) while it keeps its own, and the new file takes the
// script's name in one rename. At every moment the name holds the old or the
// new script, whole. When any step fails, the script is as it was and the
// new file is removed again. Every step works on the script's file as it was
// resolved when chosen; when that is a symbolic link, on the file at the end
// of its links, followed once, so that the link stays.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "app/script_files.h"
#include "platform/folder_lock.h"

// Writes the lines of the store into an open file; false when a write failed.
using ScriptWriter = bool (*)(std::FILE* file);

struct SaveResult {
    bool saved = false;
    std::string problem;  // what went wrong and why, when not saved
    std::string kept;     // where the previous version is, when not saved
    // After a save that failed once the backup was linked to the script's
    // file (which moves the file's change time, and nothing else): the file
    // as it is now, for the next save to compare with in place of
    // ScriptFiles::loaded, so that the save's own link is not taken for
    // someone else's change.
    std::optional<FileStamp> scriptNow;
};

// Saves the store as the script's file, keeping the previous version (if
// any) as its backup (backupHostPath), its permission bits, and its owner and
// group where the saver may give them. Shows
// "Saving" at row 17, column 37 once the new file exists. Refused, with
// nothing touched, when the script's place holds a folder, pipe, device or
// socket, or a file the user may not write, or a chain of links that does
// not end. Hidden files that killed saves of the same script left behind
// are removed after a successful save.
SaveResult saveScript(const ScriptFiles& files, ScriptWriter write);

// True when the script's file was made, replaced or changed by someone else
// since the script was chosen, so that a save would replace what the user
// has not seen.
bool changedOnDisk(const ScriptFiles& files);
// The same for a script file that was seen as seen and is now as now.
bool changedSince(const FileStamp& seen, const FileStamp& now);

// How long a save waits for another program's save in the same folder.
constexpr std::chrono::milliseconds SAVE_LOCK_WAIT{3000};

// The lock that a save holds from its look at the script's file (changedSince)
// to the end of saveScript, so that of two saves of one script at once the
// second sees the first's change: on the folder of the file at the end of the
// script's links, which every program of ours that replaces a script there
// takes too.
FolderLockAttempt lockForSave(const ScriptFiles& files, std::chrono::milliseconds wait);

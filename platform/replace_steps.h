#pragma once
// The steps that replace a file by a new version of it without a moment in
// which its name holds neither: the old version gets a second name (its
// backup) while it keeps its own, the new one takes the name in one rename,
// and the folder is made to reach the disk.
#include <optional>
#include <string>

// Where the chain of symbolic links that starts at path ends: path itself
// when it is no link (or nothing is there), else the last path of the chain,
// which may not exist yet (a link to a file still to be made). A relative
// link is taken from the folder of the link that holds it. Nothing, with
// errno telling why, when a link cannot be read or the chain is too long
// (ELOOP, as for a link to itself).
std::optional<std::string> followLinks(const std::string& path);

// Makes copyPath (beside file, in the same folder) hold the bytes of the
// ordinary file at file, which keeps its own name throughout. A hard link
// where the file system makes one, else a copy with the file's permission
// bits and modification time, made to reach the disk. A file already under
// copyPath is replaced in one rename, so that copyPath too always holds a
// whole file. False, with errno telling why, when it cannot be done; copyPath
// is then as it was.
bool keepCopyUnder(const std::string& file, const std::string& copyPath);

// Makes the entries of the folder of path (its renames and links) reach the
// disk. False when that cannot be done; what was done stays done.
bool syncFolderOf(const std::string& path);

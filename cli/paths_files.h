#pragma once
// The folder of `zemlor paths --out` and the path files kept in it. The
// folder is made ready before any path runs, so that a refusal comes before
// the work; every file is looked at before any is written, and each is made
// whole under a hidden name beside its own and renamed into place, so that
// two runs into one folder at once, or a run that is killed, never leave a
// file that holds part of one version and part of another.
#include <string>
#include <vector>

#include "platform/named_paths.h"

// Makes the folder when it is not there (one level: the folder that holds it
// must exist). The "zemlor: DIR: reason" line of why path files cannot be
// made in it; empty when they can.
std::string preparePathsFolder(const std::string& folder);

// A file that --out keeps.
struct PathFile {
    std::string path;
    std::string bytes;
    const char* role;  // how a message names what it holds: "the path's answers"
};

// Writes the files, or none of them when one of them is the same file as
// the script (through a link, a hard link or another spelling) or is not an
// ordinary file or a new name (a pipe, a device or a folder is never opened,
// so never waited on). False, with "zemlor: PATH: reason" lines in errors,
// when they are not all written; a write that fails leaves that file as it
// was and the ones before it written.
bool keepPathFiles(const std::vector<PathFile>& files, const NamedFile& script,
                   std::string& errors);

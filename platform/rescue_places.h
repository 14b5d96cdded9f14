#pragma once
// A rescue file keeps the work of a program that has to end at once. It is
// a new file NAME.save (NAME.save2 up to NAME.save99 when that is taken),
// where NAME is the name of the file it stands in for, in the first of these
// places that takes it:
//   1. the folder of that file,
//   2. the current directory,
//   3. the home directory ($HOME),
//   4. the temporary directory ($TMPDIR, else /tmp).
// A place that is the same folder as an earlier one is not tried again. The
// file is only ever created anew: nothing is written over, and a link that
// stands under the name is not followed. Beside its file it gets the usual
// permissions; elsewhere, where others may look, only the user may read it.
// Paths are host paths, taken exactly as given.
#include <cstdio>
#include <string>

struct RescueFile {
    std::string path;     // the absolute path of the file written; empty when none
    std::string problem;  // when none: why the first place could not take it
};

// Writes the contents of one file into an open file; false when a write failed.
using RescueWriter = bool (*)(std::FILE* file);

// Writes with write a rescue file for the file at hostPath. A place where
// the file cannot be created, or write or the flush to the disk fails, is
// left without a trace, and the next place is tried.
RescueFile writeRescueFile(const std::string& hostPath, RescueWriter write);

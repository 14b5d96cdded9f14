#pragma once
// Copies a script file exactly, line ends included. The copy is written into
// a new file beside the destination and takes the destination's name only
// once it is complete and on the disk, so a copy that fails leaves the
// destination as it was (or absent). A destination that is a symbolic link
// is replaced by the copy; the file the link pointed to is never written.
#include <string>

struct CopyResult {
    bool copied = false;
    std::string problem;  // what went wrong and why, when not copied
    std::string kept;     // what became of the destination, when not copied
};

// Both paths are host paths, resolved by the caller: the copy works on these
// very files. An existing destination keeps its permission bits.
CopyResult copyScriptFile(const std::string& sourceHost, const std::string& destHost);

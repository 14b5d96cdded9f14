#pragma once
// Files as the program sees them: paths written the DOS way (backslashes,
// perhaps a drive letter) and names that do not depend on letter case.
//
// The host path of a DOS path: separators become '/', a drive letter ("C:")
// is dropped, since it means nothing here, and the root of a drive stands for
// the current directory: a path that starts with a backslash is taken from
// there (an empty script directory joined with a name gives "\NAME"). Only a
// path that starts with '/' is absolute. Each component that exists
// under another letter case is found when no exact match exists; components
// that do not exist yet are kept as written, so new files get the name the
// program built.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

std::string hostPath(std::string_view dosPath);

// Opens like fopen (modes "r", "w", "a", "+", "b" and "x"), but never waits:
// a named pipe without its other end gives an error or an empty file.
std::FILE* openHostFile(std::string_view dosPath, const char* mode);

// The names of the ordinary files that match a pattern "DIR\*.EXT" (the
// extension compared without regard to case), in the order the directory
// gives them, at most limit of them.
std::vector<std::string> findHostFiles(std::string_view dosPattern, std::size_t limit);

// True when a directory (or a link to one) exists under the path. An empty
// path names nothing.
bool hostDirectoryExists(std::string_view dosPath);

#pragma once
// The directory of the ".q-a" scripts, as DOS writes paths and without a
// trailing backslash; at most 51 characters. Empty stands for the current
// directory. Set at start-up from the configuration file and changed by the
// start menu's path entry; it lives for the whole program run.
#include <string>
#include <string_view>

constexpr std::size_t SCRIPT_DIRECTORY_MAX = 51;

extern std::string scriptDirectory;

// The path of a file in the script directory: the directory, a backslash and
// the name ("%s\%s"); with an empty directory, a backslash and the name.
std::string scriptPath(std::string_view fileName);

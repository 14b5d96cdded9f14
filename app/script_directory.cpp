/*
 * Joins the script directory and a name into one DOS path.
 */
#include "app/script_directory.h"

std::string scriptDirectory;

std::string scriptPath(std::string_view fileName) {
    std::string path = scriptDirectory;
    path += '\\';
    path += fileName;
    return path;
}

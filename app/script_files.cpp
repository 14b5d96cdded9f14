#include "app/script_files.h"

#include "script/script_directory.h"

std::string backupNameOf(std::string_view fileName) {
    std::string_view stem = fileName.substr(0, fileName.rfind('.'));
    return std::string(stem) + ".bak";
}

ScriptFiles scriptFilesFor(std::string_view fileName) {
    std::string backupName = backupNameOf(fileName);
    return {std::string(fileName), backupName, scriptPath(fileName), scriptPath(backupName)};
}

bool isPlainFileName(std::string_view typed) {
    return typed.find_first_of("\\/*?") == std::string_view::npos &&
           typed.find("..") == std::string_view::npos;
}

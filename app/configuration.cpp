#include "app/configuration.h"

#include <cstdio>
#include <string>

#include "platform/host_files.h"
#include "platform/program_exit.h"
#include "screen/screen.h"
#include "script/script_directory.h"

namespace {

constexpr int ATTR_ERROR = 79;  // bright white on red
constexpr int ATTR_WAIT = 15;   // bright white on black

// Reads one line without its carriage returns; false at the end of the file.
// The line feed that ends the line is not kept.
bool readLine(std::FILE* file, std::string& line) {
    line.clear();
    int c = std::fgetc(file);
    if (c == EOF) {
        return false;
    }
    for (; c != EOF && c != '\n'; c = std::fgetc(file)) {
        if (c != '\r') {
            line += static_cast<char>(c);
        }
    }
    return true;
}

[[noreturn]] void showInvalidPath() {
    putText("ERROR, invalid path in ZEM.CFG.", 4, 5, ATTR_ERROR);
    putText(scriptDirectory.c_str(), 5, 5, ATTR_ERROR);
    putText("Press any key to continue.", 7, 5, ATTR_WAIT);
    readKeyAscii();
    endProgram(1);
}

}  // namespace

void readConfiguration() {
    std::FILE* file = openHostFile("ZEM.CFG", "rb");
    if (file == nullptr) {
        scriptDirectory.clear();
        return;
    }
    std::string line;
    bool third = readLine(file, line) && readLine(file, line) && readLine(file, line);
    std::fclose(file);
    scriptDirectory = third ? line.substr(0, SCRIPT_DIRECTORY_MAX) : std::string();
    if (!hostPathExists(scriptDirectory)) {
        showInvalidPath();
    }
}

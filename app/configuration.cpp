#include "app/configuration.h"

#include <cstdio>
#include <string>

#include "app/script_directory.h"
#include "platform/host_files.h"
#include "platform/program_exit.h"
#include "screen/screen.h"

namespace {
constexpr int CTRL_Z = 26;

// The third line of the file without its line end, or nothing when the file
// has fewer lines. A Ctrl-Z ends the file, as it ends any DOS text file, and
// nothing after the third line is read.
std::string thirdLine(std::FILE* file) {
    std::string line;
    int lineFeeds = 0;
    for (int c = std::fgetc(file); c != EOF && c != CTRL_Z; c = std::fgetc(file)) {
        if (c == '\n') {
            if (++lineFeeds == 3) {
                break;
            }
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    }
    return lineFeeds >= 2 ? line : std::string();
}

// The directory a third line names: carriage returns dropped wherever they
// stand, the line ended at a NUL byte as a C string would be, cut to what the
// directory holds, and without the blanks and tabs an editor may leave at its
// end, which no one can see on the error screen.
std::string directoryOf(std::string line) {
    std::erase(line, '\r');
    line = line.substr(0, line.find('\0'));
    line = line.substr(0, SCRIPT_DIRECTORY_MAX);
    line.erase(line.find_last_not_of(" \t") + 1);
    return line;
}

[[noreturn]] void showInvalidPath() {
    putText("ERROR, invalid path in ZEM.CFG.", 4, 5, ATTR_WHITE_ON_RED);
    putText(scriptDirectory.c_str(), 5, 5, ATTR_WHITE_ON_RED);
    putText("Press any key to continue.", 7, 5, ATTR_WHITE_ON_BLACK);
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
    std::string line = thirdLine(file);
    std::fclose(file);
    scriptDirectory = directoryOf(line);
    // Scripts are looked for in it and made in it: a file there is no place for them.
    if (!hostDirectoryExists(scriptDirectory)) {
        showInvalidPath();
    }
}

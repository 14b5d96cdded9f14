#include "app/hangup_rescue.h"

#include <cerrno>
#include <cstdio>

#include "platform/host_files.h"

namespace {

constexpr int RESCUE_NAMES = 99;

// The path of the script being edited; empty between editing runs.
std::string openScriptPath;

std::string rescueName(int n) {
    std::string path = openScriptPath + ".save";
    return n == 1 ? path : path + std::to_string(n);
}

}  // namespace

void noteScriptOpen(std::string_view scriptPath) {
    openScriptPath = scriptPath;
}

void noteScriptClosed() {
    openScriptPath.clear();
}

std::string rescueOpenScript(ScriptWriter write) {
    if (openScriptPath.empty()) {
        return {};
    }
    for (int n = 1; n <= RESCUE_NAMES; ++n) {
        std::string path = rescueName(n);
        // "x": created anew or not at all, so no file is ever written over.
        std::FILE* file = openHostFile(path, "wbx");
        if (file == nullptr) {
            if (errno == EEXIST) {
                continue;
            }
            return {};
        }
        bool written = write(file);
        if (closeHostFileSynced(file) && written) {
            return path;
        }
        removeHostFile(path);
        return {};
    }
    return {};
}

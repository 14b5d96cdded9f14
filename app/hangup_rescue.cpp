/*
 * Keeps one host path as shared state: noteScriptOpen sets it, noteScriptClosed empties it, and
 * rescueOpenScript passes it to writeRescueFile only while it is set.
 */
#include "app/hangup_rescue.h"

namespace {

// The host path of the script being edited; empty between editing runs.
std::string openScriptPath;

}  // namespace

void noteScriptOpen(std::string_view hostPath) {
    openScriptPath = hostPath;
}

void noteScriptClosed() {
    openScriptPath.clear();
}

std::optional<RescueFile> rescueOpenScript(ScriptWriter write) {
    if (openScriptPath.empty()) {
        return std::nullopt;
    }
    return writeRescueFile(openScriptPath, write);
}

std::string rescueNotice(const std::optional<RescueFile>& rescue) {
    if (!rescue) {
        return {};
    }
    // An empty path means that no rescue file was written; problem then says why.
    if (rescue->path.empty()) {
        return "zemlor: the open script could not be written anywhere: " + rescue->problem + "\n";
    }
    return "zemlor: the open script was written to " + rescue->path + "\n";
}

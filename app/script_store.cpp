/*
 * Fills the line store for an editing run and ends the program when that fails, so callers need no
 * error path. The readScript forms narrow down to readScriptFrom, which loads into the shared
 * lineStore; createScriptStore works on the store it is handed.
 */
#include "app/script_store.h"

#include "app/fatal_error.h"
#include "app/script_directory.h"
#include "editor/session_store.h"
#include "platform/host_files.h"
#include "platform/host_memory.h"
#include "script/script_loader.h"

namespace {

[[noreturn]] void endForNoMemory() {
    endWithFatalError("ERROR -- Unable to allocate memory");
}

}  // namespace

void createScriptStore(LineStore& store) {
    createScriptStore(store, hostFreeMemoryBytes());
}

void createScriptStore(LineStore& store, std::uint64_t freeBytes) {
    if (!store.allocate(freeBytes)) {
        endForNoMemory();
    }
}

int readScript(std::string_view fileName) {
    ScriptFit fit;
    return readScript(fileName, fit);
}

int readScript(std::string_view fileName, ScriptFit& fit) {
    return readScriptFrom(hostPath(scriptPath(fileName)), fileName, fit);
}

int readScriptFrom(const std::string& path, std::string_view fileName, ScriptFit& fit) {
    ScriptLoad load = loadScript(path, lineStore);
    if (load.error == LoadError::NoMemory) {
        // Does not return, so the code below runs only for a load that had its memory.
        endForNoMemory();
    }
    if (load.error == LoadError::CannotOpen) {
        endWithFatalError("ERROR -- Unable to open " + std::string(fileName) + "\n");
    }
    // Reached only after both fatal cases, so fit is written just when the program goes on.
    fit = load.fit;
    return lineStore.count;
}

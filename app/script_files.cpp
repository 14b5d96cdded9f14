/*
 * Ties a script's name to its file on the disk and works out what its backup is called. Both
 * builders end in the same state: a name to show, a host path, and a stamp of the file at that
 * moment for later comparison. They differ only in whether the path is resolved through the script
 * directory or taken as given.
 */
#include "app/script_files.h"

#include "app/script_directory.h"
#include "platform/host_files.h"

std::string backupNameOf(std::string_view fileName) {
    // Without a dot rfind gives npos, and substr then keeps the whole name.
    std::string_view stem = fileName.substr(0, fileName.rfind('.'));
    return std::string(stem) + ".bak";
}

ScriptFiles scriptFilesFor(std::string_view fileName) {
    ScriptFiles files;
    files.fileName = fileName;
    files.hostScript = hostPath(scriptPath(fileName));
    files.loaded = stampFile(files.hostScript);
    return files;
}

ScriptFiles scriptFilesForHostPath(const std::string& path) {
    ScriptFiles files;
    files.fileName = nameOf(path);
    files.hostScript = path;
    files.loaded = stampFile(path);
    return files;
}

std::string backupHostPath(const std::string& scriptFile) {
    std::string folder(folderOf(scriptFile));
    std::string scriptName(nameOf(scriptFile));
    std::string backup = backupNameOf(scriptName);
    std::vector<std::string> twins = caseTwinsOf(scriptFile);
    if (twins.empty()) {
        return caseMatchOf(folder + backup);
    }
    for (const std::string& twin : twins) {
        // Twins FOO.Q-A and FOO.q-a both give FOO.bak, so the first one's backup becomes
        // FOO.Q-A.bak; foo.q-a gives foo.bak and does not clash.
        if (backupNameOf(twin) == backup) {
            return folder + scriptName + ".bak";
        }
    }
    return folder + backup;
}

bool isPlainFileName(std::string_view typed) {
    // A name that starts with a dot makes a hidden file, which the picker never lists.
    return !typed.starts_with('.') && typed.find_first_of("\\/*?") == std::string_view::npos &&
           typed.find("..") == std::string_view::npos;
}

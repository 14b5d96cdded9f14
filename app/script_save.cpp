#include "app/script_save.h"

#include <cerrno>
#include <cstring>

#include "platform/host_files.h"
#include "screen/screen.h"

namespace {

constexpr int ATTR_SAVING = 79;  // bright white on red

SaveResult failed(const std::string& what, int reason, std::string kept) {
    return {false, what + ": " + std::strerror(reason != 0 ? reason : EIO), std::move(kept)};
}

// Writes the new file beside the script and closes it once its data is on the
// disk. On failure the file is removed again and the reason is given.
SaveResult writeNewFile(const ScriptFiles& files, ScriptWriter write, std::string& tempPath,
                        const std::string& kept) {
    std::FILE* file = createHostFileBeside(files.scriptPath, tempPath);
    if (file == nullptr) {
        return failed("Unable to create a file beside " + files.fileName, errno, kept);
    }
    putText("Saving", 17, 37, ATTR_SAVING);
    errno = 0;
    bool written = write(file);
    int writeReason = errno;
    bool closed = closeHostFileSynced(file);
    int closeReason = errno;
    if (written && closed) {
        return {true, "", ""};
    }
    removeHostFile(tempPath);
    int reason = !written && writeReason != 0 ? writeReason : closeReason;
    return failed("Unable to write " + files.fileName, reason, kept);
}

}  // namespace

SaveResult saveScript(const ScriptFiles& files, ScriptWriter write) {
    bool hadScript = hostPathExists(files.scriptPath);
    // The name the script has on the disk now, whatever letter case was
    // typed in the start menu: the saved script keeps it.
    std::string target = hostPath(files.scriptPath);
    std::string untouched =
        hadScript ? files.fileName + " on the disk is as it was." : "Nothing was written.";
    std::string tempPath;
    SaveResult result = writeNewFile(files, write, tempPath, untouched);
    if (!result.saved) {
        return result;
    }
    // An old backup is replaced only by a newer version of the script; when
    // there is no script file, the backup may be the only version left.
    if (hadScript && !renameHostFile(files.scriptPath, files.backupPath)) {
        int reason = errno;
        removeHostFile(tempPath);
        return failed("Unable to make the backup " + files.backupName, reason, untouched);
    }
    if (!renameHostFile(tempPath, target)) {
        int reason = errno;
        removeHostFile(tempPath);
        return failed("Unable to give the new file the name " + files.fileName, reason,
                      hadScript ? "The previous version is kept as " + files.backupName + "."
                                : "Nothing was written.");
    }
    return result;
}

#include "app/script_save.h"

#include <cerrno>
#include <cstring>

#include "app/boxes.h"
#include "screen/screen.h"

namespace {
constexpr mode_t NEW_FILE_MODE = 0666;

std::string reasonText(int reason) {
    return std::strerror(reason != 0 ? reason : EIO);
}

SaveResult failed(std::string problem, std::string kept) {
    return {false, std::move(problem), std::move(kept)};
}

SaveResult failedBecause(std::string_view what, std::string_view name, int reason,
                         std::string kept) {
    return failed(lineWithName(what, name, ": " + reasonText(reason)), std::move(kept));
}

// Writes the new file beside the script, with the script's permission bits,
// and closes it once its data is on the disk. On failure the file is removed
// again and the reason is given.
SaveResult writeNewFile(const ScriptFiles& files, const FileStamp& now, ScriptWriter write,
                        std::string& tempPath, const std::string& kept) {
    bool hadScript = now.kind == FileKind::Regular;
    std::FILE* file = createTempBeside(files.hostScript, NEW_FILE_MODE, tempPath);
    if (file == nullptr) {
        return failedBecause("Unable to create a file beside ", files.fileName, errno, kept);
    }
    putText("Saving", 17, 37, ATTR_WHITE_ON_RED);
    presentScreen();  // shown while the disk works, not after
    errno = 0;
    bool written = (!hadScript || setFileMode(file, now.mode)) && write(file);
    int writeReason = errno;
    bool closed = closeSynced(file);
    int closeReason = errno;
    if (written && closed) {
        return {true, "", ""};
    }
    removeFile(tempPath);
    int reason = !written && writeReason != 0 ? writeReason : closeReason;
    return failedBecause("Unable to write ", files.fileName, reason, kept);
}

// Why the script's place on the disk cannot take the new version, or
// nothing when it can.
std::optional<SaveResult> refusal(const ScriptFiles& files, const FileStamp& now,
                                  const std::string& untouched) {
    if (now.kind == FileKind::Other) {
        return failed(lineWithName("", files.fileName, NOT_A_SCRIPT_LEFT_ALONE), NOTHING_WRITTEN);
    }
    if (now.kind == FileKind::Regular && !mayWriteFile(files.hostScript)) {
        return failed(lineWithName("", files.fileName, " is read-only, so it was not replaced."),
                      untouched);
    }
    return std::nullopt;
}

}  // namespace

bool changedOnDisk(const ScriptFiles& files) {
    FileStamp now = stampFile(files.hostScript);
    // A script that has gone from the disk loses nothing when it is written
    // again; one that came or changed would be replaced unseen.
    return now.kind != FileKind::Missing && !now.sameFileAndContent(files.loaded);
}

SaveResult saveScript(const ScriptFiles& files, ScriptWriter write) {
    FileStamp now = stampFile(files.hostScript);
    bool hadScript = now.kind == FileKind::Regular;
    std::string untouched =
        hadScript ? lineWithName("", files.fileName, LEFT_AS_IT_WAS) : std::string(NOTHING_WRITTEN);
    if (std::optional<SaveResult> refused = refusal(files, now, untouched)) {
        return *refused;
    }
    std::string tempPath;
    SaveResult result = writeNewFile(files, now, write, tempPath, untouched);
    if (!result.saved) {
        return result;
    }
    // An old backup is replaced only by a newer version of the script; when
    // there is no script file, the backup may be the only version left.
    std::string backup = backupHostPath(files);
    std::string backupName(nameOf(backup));
    if (hadScript && stampFile(backup).kind == FileKind::Other) {
        removeFile(tempPath);
        return failed(lineWithName("Unable to make the backup ", backupName, ": not a file."),
                      untouched);
    }
    if (hadScript && !renameFile(files.hostScript, backup)) {
        int reason = errno;
        removeFile(tempPath);
        return failedBecause("Unable to make the backup ", backupName, reason, untouched);
    }
    if (!renameFile(tempPath, files.hostScript)) {
        int reason = errno;
        removeFile(tempPath);
        return failedBecause("Unable to give the new file the name ", files.fileName, reason,
                             hadScript
                                 ? lineWithName("The previous version is kept as ", backupName, ".")
                                 : std::string(NOTHING_WRITTEN));
    }
    removeStaleTempsBeside(files.hostScript);
    return result;
}

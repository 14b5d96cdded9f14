#include "app/script_save.h"

#include <cerrno>
#include <cstring>

#include "app/boxes.h"
#include "platform/replace_steps.h"
#include "screen/screen.h"

namespace {
constexpr mode_t NEW_FILE_MODE = 0666;

// One save: the script as chosen, the file the save writes (the end of the
// script's links) and what that file held as the save began.
struct SaveTarget {
    const ScriptFiles& files;
    std::string file;
    FileStamp now;
    std::string untouched;  // what is left when the save fails

    bool hadScript() const { return now.kind == FileKind::Regular; }
};

SaveTarget targetOf(const ScriptFiles& files, const std::string& file) {
    FileStamp now = stampFile(file);
    std::string untouched = now.kind == FileKind::Regular
                                ? lineWithName("", files.fileName, LEFT_AS_IT_WAS)
                                : std::string(NOTHING_WRITTEN);
    return {files, file, now, std::move(untouched)};
}

std::string reasonText(int reason) {
    return std::strerror(reason != 0 ? reason : EIO);
}

SaveResult failed(std::string problem, std::string kept) {
    return {false, std::move(problem), std::move(kept), std::nullopt};
}

SaveResult failedBecause(std::string_view what, std::string_view name, int reason,
                         std::string kept) {
    return failed(lineWithName(what, name, ": " + reasonText(reason)), std::move(kept));
}

// Writes the new file beside the script's file, with its permission bits,
// and closes it once its data is on the disk. On failure the file is removed
// again and the reason is given.
SaveResult writeNewFile(const SaveTarget& target, ScriptWriter write, std::string& tempPath) {
    const std::string& name = target.files.fileName;
    std::FILE* file = createTempBeside(target.file, NEW_FILE_MODE, tempPath);
    if (file == nullptr) {
        return failedBecause("Unable to create a file beside ", name, errno, target.untouched);
    }
    putText("Saving", 17, 37, ATTR_WHITE_ON_RED);
    presentScreen();  // shown while the disk works, not after
    if (target.hadScript()) {
        // Whoever saves, the script stays its owner's where the saver may
        // give it back; where not, the saver's file with the script's mode.
        giveOwnerWherePermitted(file, target.now.owner, target.now.group);
    }
    errno = 0;  // a refused owner is no reason a write failed
    bool written = (!target.hadScript() || setFileMode(file, target.now.mode)) && write(file);
    int writeReason = errno;
    bool closed = closeSynced(file);
    int closeReason = errno;
    if (written && closed) {
        return {true, "", "", std::nullopt};
    }
    removeFile(tempPath);
    int reason = !written && writeReason != 0 ? writeReason : closeReason;
    return failedBecause("Unable to write ", name, reason, target.untouched);
}

// Why the script's place on the disk cannot take the new version, or
// nothing when it can.
std::optional<SaveResult> refusal(const SaveTarget& target) {
    const std::string& name = target.files.fileName;
    if (target.now.kind == FileKind::Other) {
        return failed(lineWithName("", name, NOT_A_SCRIPT_LEFT_ALONE), NOTHING_WRITTEN);
    }
    if (target.hadScript() && !mayWriteFile(target.file)) {
        return failed(lineWithName("", name, " is read-only, so it was not replaced."),
                      target.untouched);
    }
    return std::nullopt;
}

// Gives the script's file its backup as a second name. An old backup is
// replaced only by a newer version of the script: with no script file, the
// backup may be the only version left.
std::optional<SaveResult> backUp(const SaveTarget& target) {
    if (!target.hadScript()) {
        return std::nullopt;
    }
    std::string backup = backupHostPath(target.file);
    std::string_view backupName = nameOf(backup);
    if (stampFile(backup).kind == FileKind::Other) {
        return failed(lineWithName("Unable to make the backup ", backupName, ": not a file."),
                      target.untouched);
    }
    if (!keepCopyUnder(target.file, backup)) {
        return failedBecause("Unable to make the backup ", backupName, errno, target.untouched);
    }
    return std::nullopt;
}

// The script's file after a failed save, when nothing but the save's own
// link changed it since it was loaded.
std::optional<FileStamp> ownChangeOnly(const SaveTarget& target) {
    FileStamp after = stampFile(target.file);
    if (target.files.loaded.sameFileAndContent(target.now) && after.sameFileAndData(target.now)) {
        return after;
    }
    return std::nullopt;
}

}  // namespace

FolderLockAttempt lockForSave(const ScriptFiles& files, std::chrono::milliseconds wait) {
    std::optional<std::string> file = followLinks(files.hostScript);
    // A chain of links that does not end is refused by the save itself.
    return lockFolderOf(file ? *file : files.hostScript, wait);
}

bool changedOnDisk(const ScriptFiles& files) {
    return changedSince(files.loaded, stampFile(files.hostScript));
}

bool changedSince(const FileStamp& seen, const FileStamp& now) {
    // A script that has gone from the disk loses nothing when it is written
    // again; one that came or changed would be replaced unseen.
    return now.kind != FileKind::Missing && !now.sameFileAndContent(seen);
}

SaveResult saveScript(const ScriptFiles& files, ScriptWriter write) {
    std::optional<std::string> file = followLinks(files.hostScript);
    if (!file) {
        return failedBecause("Unable to follow the link ", files.fileName, errno,
                             lineWithName("", files.fileName, LEFT_AS_IT_WAS));
    }
    SaveTarget target = targetOf(files, *file);
    if (std::optional<SaveResult> refused = refusal(target)) {
        return *refused;
    }
    std::string tempPath;
    SaveResult result = writeNewFile(target, write, tempPath);
    if (!result.saved) {
        return result;
    }
    std::optional<SaveResult> failure = backUp(target);
    if (!failure && !renameFile(tempPath, target.file)) {
        failure = failedBecause("Unable to give the new file the name ", files.fileName, errno,
                                target.untouched);
    }
    if (failure) {
        removeFile(tempPath);
        failure->scriptNow = ownChangeOnly(target);
        return *failure;
    }
    // The script is saved once the rename is done; a folder that cannot be
    // made to reach the disk now does not undo that.
    syncFolderOf(target.file);
    removeStaleTempsBeside(target.file);
    return result;
}

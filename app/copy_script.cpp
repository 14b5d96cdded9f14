/*
 * Checks the destination, opens the source, fills a temporary file beside the destination, and
 * renames it over that name as the last step. The temporary file is removed when any step after
 * its creation fails. Every failure after the first check is worded by failedBecause and carries
 * the same note on what became of the destination.
 */
#include "app/copy_script.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "app/boxes.h"
#include "platform/exact_files.h"

namespace {

constexpr mode_t NEW_FILE_MODE = 0666;

CopyResult failedBecause(std::string_view what, std::string_view name, int reason,
                         std::string kept) {
    // strerror(0) would describe no error, so a failure that left no reason is reported as EIO.
    std::string why = std::string(": ") + std::strerror(reason != 0 ? reason : EIO);
    return {false, lineWithName(what, name, why), std::move(kept)};
}

}  // namespace

CopyResult copyScriptFile(const std::string& sourceHost, const std::string& destHost) {
    std::string_view sourceName = nameOf(sourceHost);
    std::string_view destName = nameOf(destHost);
    FileStamp existing = stampFile(destHost);
    // Settled before any work starts, because all the later failures leave the destination
    // untouched.
    std::string kept = existing.kind == FileKind::Missing
                           ? std::string(NOTHING_WRITTEN)
                           : lineWithName("", destName, LEFT_AS_IT_WAS);
    if (existing.kind == FileKind::Other) {
        return {false, lineWithName("", destName, NOT_A_SCRIPT_LEFT_ALONE), NOTHING_WRITTEN};
    }
    std::FILE* source = openRegularForReading(sourceHost);
    if (source == nullptr) {
        return failedBecause("Unable to open ", sourceName, errno, kept);
    }
    std::string tempPath;
    std::FILE* dest = createTempBeside(destHost, NEW_FILE_MODE, tempPath);
    if (dest == nullptr) {
        // Taken before fclose, which may change errno.
        int reason = errno;
        std::fclose(source);
        return failedBecause("Unable to create a file beside ", destName, reason, kept);
    }
    int reason = 0;
    bool readFailed = false;
    // An existing destination's mode goes on first; if that fails, no bytes are copied.
    bool complete = (existing.kind != FileKind::Regular || setFileMode(dest, existing.mode)) &&
                    copyFileBytes(source, dest, reason, readFailed);
    std::fclose(source);
    if (!complete) {
        // The stream still has to be closed, but its result is ignored so that the earlier reason
        // stands.
        closeSynced(dest);
    } else if (!closeSynced(dest)) {
        complete = false;
        reason = errno;
    }
    if (!complete) {
        removeFile(tempPath);
        return readFailed ? failedBecause("Unable to read ", sourceName, reason, kept)
                          : failedBecause("Unable to write the copy ", destName, reason, kept);
    }
    if (!renameFile(tempPath, destHost)) {
        reason = errno;
        removeFile(tempPath);
        return failedBecause("Unable to give the copy the name ", destName, reason, kept);
    }
    return {true, "", ""};
}

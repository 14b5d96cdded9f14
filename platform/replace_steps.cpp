#include "platform/replace_steps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/exact_files.h"

namespace {

// As many links as the kernel follows in one path before it gives up.
constexpr int LINK_HOPS = 40;
constexpr mode_t PRIVATE_MODE = 0600;

// The reasons a file system gives when it makes no (more) hard links: none
// at all (EPERM, EOPNOTSUPP, ENOSYS), not across a mount point (EXDEV), not
// to this file (EMLINK, or EPERM where links to others' files are barred).
bool linksImpossible(int reason) {
    return reason == EPERM || reason == EXDEV || reason == EMLINK || reason == EOPNOTSUPP ||
           reason == ENOSYS;
}

// True when path (not followed, if a link) is the very file already.
bool alreadyNameOf(const std::string& path, const std::string& file) {
    struct stat name {};
    struct stat target {};
    return ::lstat(path.c_str(), &name) == 0 && ::stat(file.c_str(), &target) == 0 &&
           name.st_dev == target.st_dev && name.st_ino == target.st_ino;
}

bool copyBytes(std::FILE* from, std::FILE* to) {
    int reason = 0;
    bool readFailed = false;
    return copyFileBytes(from, to, reason, readFailed);
}

// Gives the copy the original's permission bits and times, once all its
// bytes are written (a later write would move the modification time again).
bool takeOver(std::FILE* copy, const struct stat& original) {
    const timespec times[2] = {original.st_atim, original.st_mtim};
    return std::fflush(copy) == 0 && setFileMode(copy, original.st_mode & 07777) &&
           ::futimens(::fileno(copy), times) == 0;
}

// Copies file into a new hidden file beside it, made to reach the disk; its
// path goes to tempPath. On failure nothing is left behind and errno tells why.
bool copyTempBeside(const std::string& file, std::string& tempPath) {
    std::FILE* source = openRegularForReading(file);
    if (source == nullptr) {
        return false;
    }
    struct stat original {};
    std::FILE* copy = ::fstat(::fileno(source), &original) == 0
                          ? createTempBeside(file, PRIVATE_MODE, tempPath)
                          : nullptr;
    bool copied = copy != nullptr && copyBytes(source, copy) && takeOver(copy, original);
    int reason = errno;
    std::fclose(source);
    if (copy == nullptr) {
        errno = reason;
        return false;
    }
    bool closed = closeSynced(copy);
    if (copied && closed) {
        return true;
    }
    reason = copied ? errno : reason;
    removeFile(tempPath);
    errno = reason;
    return false;
}

// A second name for file, hidden beside it: a link where one can be made,
// else a copy.
bool secondNameBeside(const std::string& file, std::string& tempPath) {
    if (linkTempBeside(file, tempPath)) {
        return true;
    }
    return linksImpossible(errno) && copyTempBeside(file, tempPath);
}

}  // namespace

std::optional<std::string> followLinks(const std::string& path) {
    namespace fs = std::filesystem;
    std::string current = path;
    for (int hop = 0; hop <= LINK_HOPS; ++hop) {
        std::error_code failure;
        if (!fs::is_symlink(fs::symlink_status(current, failure))) {
            return current;  // also when nothing is there: a file still to be made
        }
        fs::path next = fs::read_symlink(current, failure);
        if (failure.value() != 0) {
            errno = failure.value();
            return std::nullopt;
        }
        current =
            next.is_absolute() ? next.string() : std::string(folderOf(current)) + next.string();
    }
    errno = ELOOP;
    return std::nullopt;
}

bool keepCopyUnder(const std::string& file, const std::string& copyPath) {
    if (alreadyNameOf(copyPath, file)) {
        return true;  // linked there by hand, or by a save that went no further
    }
    // With nothing under copyPath yet, one link is the whole work.
    if (::link(file.c_str(), copyPath.c_str()) == 0) {
        return true;
    }
    if (errno != EEXIST && !linksImpossible(errno)) {
        return false;
    }
    std::string tempPath;
    if (!secondNameBeside(file, tempPath)) {
        return false;
    }
    if (renameFile(tempPath, copyPath)) {
        return true;
    }
    int reason = errno;
    removeFile(tempPath);
    errno = reason;
    return false;
}

bool syncFolderOf(const std::string& path) {
    std::string folder(folderOf(path));
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

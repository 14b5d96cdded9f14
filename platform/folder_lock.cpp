#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <utility>

#include "platform/exact_files.h"

namespace {

// How long a waiting process sleeps between two tries: short beside a save,
// which holds the lock for the few milliseconds of its writes and renames.
constexpr std::chrono::milliseconds RETRY_PAUSE{20};

std::string folderPath(const std::string& path) {
    std::string folder(folderOf(path));
    return folder.empty() ? std::string(".") : folder;
}

}  // namespace

FolderLock::FolderLock(FolderLock&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        release();
        descriptor = std::exchange(other.descriptor, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    release();
}

void FolderLock::release() {
    if (descriptor >= 0) {
        ::close(descriptor);  // closing gives the lock back
        descriptor = -1;
    }
}

FolderLockAttempt lockFolderOf(const std::string& path, std::chrono::milliseconds wait) {
    const int folder = ::open(folderPath(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        return {};
    }
    const auto giveUp = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(folder, LOCK_EX | LOCK_NB) == 0) {
            return {FolderLock(folder), false};
        }
        const bool heldByAnother = errno == EWOULDBLOCK || errno == EINTR;
        if (!heldByAnother || std::chrono::steady_clock::now() >= giveUp) {
            ::close(folder);
            return {FolderLock(), heldByAnother};
        }
        std::this_thread::sleep_for(RETRY_PAUSE);
    }
}

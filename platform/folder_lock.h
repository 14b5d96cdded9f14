#pragma once
// An advisory lock on a folder, held by a program of ours from its look at a
// file there to the last rename that replaces it, so that of two such
// programs at once the second sees what the first did. It is taken on the
// folder itself (flock), not on the file: a save gives the name to a new
// file, and a lock on the old one would stay with the old version. A new
// file, which has nothing to lock yet, is covered the same way.
#include <chrono>
#include <string>

class FolderLock {
  public:
    FolderLock() = default;  // holds nothing
    explicit FolderLock(int openFolder) : descriptor(openFolder) {}
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    bool held() const { return descriptor >= 0; }
    // Gives the lock back before the end of its scope.
    void release();

  private:
    int descriptor = -1;  // the folder, open, with the lock on it
};

struct FolderLockAttempt {
    FolderLock lock;
    // Another process held the lock for the whole wait. When this is false
    // and the lock is not held, the folder takes no lock (it cannot be
    // opened for reading, or its file system has no locks): the work goes
    // on without one, as it did before locks were taken.
    bool busy = false;
};

// Takes the lock of the folder that holds the file at path (a host path; a
// name alone is in the current folder), trying again for up to wait while
// another process holds it.
FolderLockAttempt lockFolderOf(const std::string& path, std::chrono::milliseconds wait);

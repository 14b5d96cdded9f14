/*
 * Looks up, stamps, opens, copies and renames files through direct POSIX calls, with failure told
 * by the return value. Temporary files are made in the target's own folder, under hidden names
 * built from its name, this process's number and a counter, so a rename onto the target stays
 * within one folder. The same name pattern is later parsed back to find leftovers whose process
 * has ended. Lookups that ignore letter case scan the folder entry by entry.
 */
#include "platform/exact_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>

#include "platform/letter_case.h"

namespace {

// The longest file name the Linux file systems take.
constexpr std::size_t NAME_LIMIT = 255;
// The part of a temporary name after the script's name: ".", "." and at most
// ten digits of a process number, "." and at most three digits.
constexpr std::size_t TEMP_SUFFIX_LIMIT = 16;
// Numbers run from 0 to 999, which keeps the counter within the three digits counted above.
constexpr int TEMP_TRIES = 1000;

// A bare name such as "A.TXT" has an empty folder part, which opendir would reject, so "." stands
// in for it.
std::string folderForListing(const std::string& path) {
    std::string folder(folderOf(path));
    return folder.empty() ? "." : folder;
}

// The start of every temporary name for path: ".NAME.", NAME cut so that the
// longest suffix still fits.
std::string tempStem(const std::string& path) {
    std::string_view name = nameOf(path);
    // At most 239 bytes of the name remain (255 - 16). "dir/A.TXT" gives the stem "dir/.A.TXT.".
    name = name.substr(0, NAME_LIMIT - TEMP_SUFFIX_LIMIT);
    return std::string(folderOf(path)) + "." + std::string(name) + ".";
}

bool allDigits(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    return true;
}

// The process number of a temporary name's rest ("<process>.<n>"), or -1
// when the rest is not of that form.
pid_t processOfTempRest(std::string_view rest) {
    std::size_t dot = rest.find('.');
    // "123.0" yields 123; "1.2.3" is refused because "2.3" after the first dot is not all digits.
    if (dot == std::string_view::npos || !allDigits(rest.substr(0, dot)) ||
        !allDigits(rest.substr(dot + 1))) {
        return -1;
    }
    long pid = -1;
    // A number too large for long leaves pid at -1.
    std::from_chars(rest.data(), rest.data() + dot, pid);
    return static_cast<pid_t>(pid);
}

bool processIsGone(pid_t pid) {
    // Signal 0 sends nothing and only tests whether the process exists. Only ESRCH counts as gone:
    // EPERM means it is alive under another user. The test for a positive number comes first
    // because kill takes 0 and negative numbers as process groups.
    return pid > 0 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Tries the hidden names for path in turn until make(candidate) succeeds;
// a name in use only moves on to the next number. The name made goes to
// tempPath; false, with errno telling why, when none could be made.
template <typename Make>
bool takeFreeTempName(const std::string& path, Make make, std::string& tempPath) {
    std::string stem = tempStem(path) + std::to_string(::getpid()) + ".";
    for (int n = 0; n < TEMP_TRIES; ++n) {
        std::string candidate = stem + std::to_string(n);
        if (make(candidate)) {
            tempPath = candidate;
            return true;
        }
        // make must leave errno set when it fails, as this test decides between trying the next
        // number and giving up.
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

// Calls visit with the name of every entry of the folder.
template <typename Visit>
void forEachEntry(const std::string& folder, Visit visit) {
    DIR* stream = ::opendir(folder.c_str());
    if (stream == nullptr) {
        // A folder that cannot be opened looks like an empty one to the callers.
        return;
    }
    while (dirent* entry = ::readdir(stream)) {
        // The view points into readdir's buffer, so visit must copy a name it wants to keep.
        visit(std::string_view(entry->d_name));
    }
    ::closedir(stream);
}

}  // namespace

std::string caseMatchOf(const std::string& path) {
    std::string_view name = nameOf(path);
    struct stat info {};
    // An exact match wins over any other spelling. lstat does not follow links, so a symbolic link
    // counts as present even when its target is missing.
    if (name == "." || name == ".." || ::lstat(path.c_str(), &info) == 0) {
        return path;
    }
    std::string found = path;
    bool matched = false;
    forEachEntry(folderForListing(path), [&](std::string_view entry) {
        // The first match in directory order is taken; with none, the path comes back unchanged.
        if (!matched && equalIgnoringCase(entry, name)) {
            found = std::string(folderOf(path)) + std::string(entry);
            matched = true;
        }
    });
    return found;
}

// Keeps the trailing slash, so folderOf and nameOf joined give the path again: "a/b.txt" splits
// into "a/" and "b.txt". Both return views into the caller's text, which must outlive them.
std::string_view folderOf(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash + 1);
}

std::string_view nameOf(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

FileStamp stampFile(const std::string& path) {
    struct stat info {};
    // stat follows symbolic links, so the stamp describes the file a link leads to.
    if (::stat(path.c_str(), &info) != 0) {
        return {};
    }
    FileStamp stamp;
    stamp.kind = S_ISREG(info.st_mode) ? FileKind::Regular : FileKind::Other;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    // Widened to 64 bits before multiplying; 2 s and 5 ns become 2000000005.
    stamp.modifiedNs =
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    stamp.changedNs =
        static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1'000'000'000 + info.st_ctim.tv_nsec;
    // Keeps the permission, set-id and sticky bits and drops the file type.
    stamp.mode = info.st_mode & 07777;
    stamp.owner = info.st_uid;
    stamp.group = info.st_gid;
    return stamp;
}

bool mayWriteFile(const std::string& path) {
    struct stat info {};
    // access alone grants root writing even to a file with no write bit, so the bits are tested as
    // well.
    return ::stat(path.c_str(), &info) == 0 && (info.st_mode & 0222) != 0 &&
           ::access(path.c_str(), W_OK) == 0;
}

std::FILE* openRegularForReading(const std::string& path) {
    // O_NONBLOCK keeps the open from hanging on a FIFO that has no writer; it is cleared again
    // once the file is known to be regular.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return nullptr;
    }
    struct stat info {};
    // Checked on the open descriptor, so the file tested is the very one that will be read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        int reason = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = reason;
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr) {
        // close may overwrite errno, so fdopen's reason is kept across it.
        int reason = errno;
        ::close(fd);
        errno = reason;
    }
    return file;
}

std::FILE* createTempBeside(const std::string& path, mode_t mode, std::string& tempPath) {
    int fd = -1;
    // O_EXCL never takes over a file that is there already.
    bool created = takeFreeTempName(
        path,
        [&](const std::string& candidate) {
            fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                        mode);
            return fd >= 0;
        },
        tempPath);
    if (!created) {
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) {
        int reason = errno;
        ::close(fd);
        ::unlink(tempPath.c_str());
        // On this failure the file just created is removed, and its name is cleared so the caller
        // has nothing left to delete.
        tempPath.clear();
        errno = reason;
    }
    return file;
}

// Makes a second name for the same inode, not a copy. link fails with EEXIST on a name in use,
// which moves the search on.
bool linkTempBeside(const std::string& path, std::string& tempPath) {
    return takeFreeTempName(
        path,
        [&](const std::string& candidate) { return ::link(path.c_str(), candidate.c_str()) == 0; },
        tempPath);
}

bool setFileMode(std::FILE* file, mode_t mode) {
    // Unlike the mode given to open, this one is not reduced by the umask.
    return ::fchmod(::fileno(file), mode) == 0;
}

bool giveOwnerWherePermitted(std::FILE* file, uid_t owner, gid_t group) {
    const int fd = ::fileno(file);
    // An owner of -1 means unchanged: when giving the file away is refused, the group alone is
    // still tried.
    return ::fchown(fd, owner, group) == 0 || ::fchown(fd, static_cast<uid_t>(-1), group) == 0;
}

bool closeSynced(std::FILE* file) {
    // fflush must come first, since fsync only reaches data that has left the stdio buffer.
    bool ok = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    int reason = errno;
    // The file is closed even after a failed flush or sync, and errno then keeps that earlier
    // reason.
    bool closed = std::fclose(file) == 0;
    if (ok && !closed) {
        return false;  // errno is fclose's
    }
    errno = reason;
    return ok;
}

bool renameFile(const std::string& from, const std::string& to) {
    // An existing target is replaced in one step, so its name never goes missing in between.
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool removeFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

int removeStaleTempsBeside(const std::string& path) {
    std::string stem = tempStem(path);
    std::string folder(folderOf(path));
    std::string_view prefix = nameOf(stem);
    std::vector<std::string> stale;
    forEachEntry(folderForListing(path), [&](std::string_view entry) {
        if (entry.size() > prefix.size() && entry.substr(0, prefix.size()) == prefix &&
            processIsGone(processOfTempRest(entry.substr(prefix.size())))) {
            // Names are only collected here and deleted after the listing ends, so the folder does
            // not change while it is being read.
            stale.push_back(folder + std::string(entry));
        }
    });
    int removed = 0;
    for (const std::string& leftover : stale) {
        if (stampFile(leftover).kind == FileKind::Regular && removeFile(leftover)) {
            ++removed;
        }
    }
    return removed;
}

std::vector<std::string> caseTwinsOf(const std::string& path) {
    std::string_view name = nameOf(path);
    std::vector<std::string> twins;
    forEachEntry(folderForListing(path), [&](std::string_view entry) {
        // The exact spelling is left out, and the twins are returned as bare names without the
        // folder.
        if (entry != name && equalIgnoringCase(entry, name)) {
            twins.emplace_back(entry);
        }
    });
    return twins;
}

bool copyFileBytes(std::FILE* source, std::FILE* dest, int& reason, bool& readFailed) {
    char block[8192];
    for (;;) {
        std::size_t got = std::fread(block, 1, sizeof block, source);
        if (got == 0) {
            // fread gives 0 both at the end and on an error; ferror tells them apart. reason
            // matters only when the result is false.
            readFailed = std::ferror(source) != 0;
            reason = errno;
            return !readFailed;
        }
        // Cleared so that a short write which sets no errno reports 0 instead of an older error.
        errno = 0;
        if (std::fwrite(block, 1, got, dest) != got) {
            reason = errno;
            return false;
        }
    }
}

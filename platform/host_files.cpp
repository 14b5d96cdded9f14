/*
 * Turns DOS paths into host paths and uses the result to open files, list a directory by extension
 * and test for directories. The other public functions reach the file system through hostPath,
 * which resolves a path from left to right, matching each component inside the directory found so
 * far. No state is kept between calls, so names are looked up afresh each time.
 */
#include "platform/host_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/exact_files.h"
#include "platform/letter_case.h"

namespace {

// The entry of dir whose name equals name without regard to case, or name
// itself when it exists as written or nothing matches.
std::string matchEntry(const std::string& dir, const std::string& name) {
    // An empty dir must not add a '/', which would move the lookup to the root directory.
    return std::string(nameOf(caseMatchOf(dir.empty() ? name : dir + "/" + name)));
}

std::string_view withoutDrive(std::string_view path) {
    if (path.size() >= 2 && path[1] == ':' && isAsciiLetter(path[0])) {
        path.remove_prefix(2);
    }
    return path;
}

// The result keeps its dot: "A.TAR.GZ" gives ".GZ", "NAME." gives "." and "NAME" gives nothing.
std::string_view extensionOf(std::string_view name) {
    std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : name.substr(dot);
}

// Looks at what a DOS path names; false for an empty path or nothing there.
bool statHostPath(std::string_view dosPath, struct stat& info) {
    // The empty test comes first because hostPath turns an empty path, or a bare "C:", into ".",
    // which would be found.
    return !withoutDrive(dosPath).empty() && ::stat(hostPath(dosPath).c_str(), &info) == 0;
}

}  // namespace

std::string hostPath(std::string_view dosPath) {
    std::string_view path = withoutDrive(dosPath);
    // The root of a DOS drive stands for the current directory: only a path
    // that starts with '/' is absolute.
    bool absolute = !path.empty() && path[0] == '/';
    std::string result = absolute ? "/" : "";
    std::string component;
    auto flush = [&]() {
        // Leading and doubled separators add nothing, so "C:\SUB\\A.TXT" passes through "SUB" to
        // "SUB/A.TXT", if the names exist as written.
        if (component.empty()) {
            return;
        }
        std::string dir = result;
        if (dir.size() > 1 && dir.back() == '/') {
            dir.pop_back();
        }
        std::string entry = matchEntry(dir, component);
        if (!result.empty() && result.back() != '/') {
            result += '/';
        }
        result += entry;
        component.clear();
    };
    for (char c : path) {
        if (c == '\\' || c == '/') {
            flush();
        } else {
            component += c;
        }
    }
    flush();
    return result.empty() ? "." : result;
}

std::FILE* openHostFile(std::string_view dosPath, const char* mode) {
    std::string_view wanted(mode);
    bool reads = wanted.find('r') != std::string_view::npos;
    bool both = wanted.find('+') != std::string_view::npos;
    // '+' outranks the letter: "r+" opens for both without creating, while "w+" also creates and
    // truncates.
    int flags = both ? O_RDWR : reads ? O_RDONLY : O_WRONLY;
    if (!reads) {
        flags |= O_CREAT | (wanted.find('a') != std::string_view::npos ? O_APPEND : O_TRUNC);
    }
    if (wanted.find('x') != std::string_view::npos) {
        flags |= O_EXCL;
    }
    // O_NONBLOCK: opening a named pipe must not wait for its other end.
    int fd = ::open(hostPath(dosPath).c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // open has already enforced 'x', so fdopen gets the mode without it.
    std::string streamMode;
    for (char c : wanted) {
        if (c != 'x') {
            streamMode += c;
        }
    }
    std::FILE* file = ::fdopen(fd, streamMode.c_str());
    if (file == nullptr) {
        // close may overwrite errno, and the caller should see why fdopen failed.
        int reason = errno;
        ::close(fd);
        errno = reason;
    }
    return file;
}

std::vector<std::string> findHostFiles(std::string_view dosPattern, std::size_t limit) {
    std::size_t cut = dosPattern.find_last_of("\\/");
    std::string_view dir = cut == std::string_view::npos ? "" : dosPattern.substr(0, cut);
    std::string_view mask = cut == std::string_view::npos ? dosPattern : dosPattern.substr(cut + 1);
    // Only the extension selects files; the mask's text before its last dot is ignored.
    std::string_view wantedExtension = extensionOf(mask);
    std::string hostDir = hostPath(dir);
    std::vector<std::string> names;
    DIR* stream = ::opendir(hostDir.c_str());
    // A directory that cannot be opened looks the same to the caller as one without matches.
    if (stream == nullptr) {
        return names;
    }
    while (names.size() < limit) {
        dirent* entry = ::readdir(stream);
        if (entry == nullptr) {
            break;
        }
        std::string name = entry->d_name;
        struct stat info;
        std::string entryPath = hostDir;
        entryPath += '/';
        entryPath += name;
        // stat follows links, so a link to a regular file counts and a dangling one is skipped.
        bool ordinary = ::stat(entryPath.c_str(), &info) == 0 && S_ISREG(info.st_mode);
        if (ordinary && name[0] != '.' && equalIgnoringCase(extensionOf(name), wantedExtension)) {
            names.push_back(name);
        }
    }
    ::closedir(stream);
    return names;
}

bool hostDirectoryExists(std::string_view dosPath) {
    struct stat info;
    return statHostPath(dosPath, info) && S_ISDIR(info.st_mode);
}

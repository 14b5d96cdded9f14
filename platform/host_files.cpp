#include "platform/host_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>

namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

bool exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

// The entry of dir whose name equals name without regard to case, or name
// itself when it exists as written or nothing matches.
std::string matchEntry(const std::string& dir, const std::string& name) {
    std::string exact = dir.empty() ? name : dir + "/" + name;
    if (name == "." || name == ".." || exists(exact)) {
        return name;
    }
    DIR* stream = ::opendir(dir.empty() ? "." : dir.c_str());
    if (stream == nullptr) {
        return name;
    }
    std::string found = name;
    while (dirent* entry = ::readdir(stream)) {
        if (sameIgnoringCase(entry->d_name, name)) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(stream);
    return found;
}

std::string_view withoutDrive(std::string_view path) {
    if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) {
        path.remove_prefix(2);
    }
    return path;
}

std::string_view extensionOf(std::string_view name) {
    std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : name.substr(dot);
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

bool hostPathExists(std::string_view dosPath) {
    if (withoutDrive(dosPath).empty()) {
        return false;
    }
    return exists(hostPath(dosPath));
}

std::FILE* openHostFile(std::string_view dosPath, const char* mode) {
    return std::fopen(hostPath(dosPath).c_str(), mode);
}

bool removeHostFile(std::string_view dosPath) {
    return std::remove(hostPath(dosPath).c_str()) == 0;
}

bool renameHostFile(std::string_view fromDosPath, std::string_view toDosPath) {
    return std::rename(hostPath(fromDosPath).c_str(), hostPath(toDosPath).c_str()) == 0;
}

std::vector<std::string> findHostFiles(std::string_view dosPattern, std::size_t limit) {
    std::size_t cut = dosPattern.find_last_of("\\/");
    std::string_view dir = cut == std::string_view::npos ? "" : dosPattern.substr(0, cut);
    std::string_view mask = cut == std::string_view::npos ? dosPattern : dosPattern.substr(cut + 1);
    std::string_view wantedExtension = extensionOf(mask);
    std::string hostDir = hostPath(dir);
    std::vector<std::string> names;
    DIR* stream = ::opendir(hostDir.c_str());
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
        bool ordinary = ::stat((hostDir + "/" + name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
        if (ordinary && name[0] != '.' && sameIgnoringCase(extensionOf(name), wantedExtension)) {
            names.push_back(name);
        }
    }
    ::closedir(stream);
    return names;
}

std::FILE* createHostFileBeside(std::string_view dosPath, std::string& tempDosPath) {
    std::size_t cut = dosPath.find_last_of("\\/");
    std::string_view folder = cut == std::string_view::npos ? "" : dosPath.substr(0, cut + 1);
    std::string_view name = cut == std::string_view::npos ? dosPath : dosPath.substr(cut + 1);
    std::string stem =
        std::string(folder) + "." + std::string(name) + "." + std::to_string(::getpid()) + ".";
    // O_EXCL never takes over a file that is there already; a name in use
    // only moves on to the next number.
    for (int n = 0; n < 1000; ++n) {
        std::string candidate = stem + std::to_string(n);
        int fd = ::open(hostPath(candidate).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            std::FILE* file = ::fdopen(fd, "wb");
            if (file == nullptr) {
                int reason = errno;
                ::close(fd);
                ::unlink(hostPath(candidate).c_str());
                errno = reason;
                return nullptr;
            }
            tempDosPath = candidate;
            return file;
        }
        if (errno != EEXIST) {
            return nullptr;
        }
    }
    return nullptr;
}

bool closeHostFileSynced(std::FILE* file) {
    bool ok = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    int reason = errno;
    bool closed = std::fclose(file) == 0;
    if (ok && !closed) {
        return false;  // errno is fclose's
    }
    errno = reason;
    return ok;
}

bool sameHostFile(std::string_view dosPathA, std::string_view dosPathB) {
    struct stat a;
    struct stat b;
    return ::stat(hostPath(dosPathA).c_str(), &a) == 0 &&
           ::stat(hostPath(dosPathB).c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

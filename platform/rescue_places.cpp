#include "platform/rescue_places.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/exact_files.h"

namespace {

constexpr int RESCUE_NAMES = 99;
constexpr mode_t MODE_BESIDE = 0666;  // less the umask, as for any new file
constexpr mode_t MODE_ELSEWHERE = 0600;

struct Place {
    std::string folder;
    mode_t mode;
};

// The value of an environment variable; empty when it is not set.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::vector<Place> placesFor(const std::string& hostPath) {
    std::size_t slash = hostPath.rfind('/');
    std::string ownFolder = slash == std::string::npos ? "." : hostPath.substr(0, slash + 1);
    std::string temporary = variable("TMPDIR");
    std::vector<Place> places = {{ownFolder, MODE_BESIDE}, {".", MODE_ELSEWHERE}};
    if (std::string home = variable("HOME"); !home.empty()) {
        places.push_back({home, MODE_ELSEWHERE});
    }
    places.push_back({temporary.empty() ? "/tmp" : temporary, MODE_ELSEWHERE});
    return places;
}

std::string joined(const std::string& folder, const std::string& name) {
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// NAME.save, NAME.save2 ...; a name at the file system's limit is cut so
// that the longest of them still fits.
std::string rescueName(std::string_view name, int n) {
    constexpr std::size_t NAME_LIMIT = 255;
    constexpr std::size_t SUFFIX_LIMIT = 7;  // ".save99"
    std::string base(name.substr(0, NAME_LIMIT - SUFFIX_LIMIT));
    return n == 1 ? base + ".save" : base + ".save" + std::to_string(n);
}

// A folder seen before under another name (the script's folder may be the
// current directory, the home directory the current one).
bool triedBefore(const std::string& folder, std::vector<struct stat>& tried) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        return false;  // nothing to compare; trying it again costs a failed open
    }
    for (const struct stat& earlier : tried) {
        if (earlier.st_dev == info.st_dev && earlier.st_ino == info.st_ino) {
            return true;
        }
    }
    tried.push_back(info);
    return false;
}

// Creates the first free rescue name in the folder; -1 with errno when
// none can be created.
int createRescue(const Place& place, std::string_view name, std::string& path) {
    for (int n = 1; n <= RESCUE_NAMES; ++n) {
        path = joined(place.folder, rescueName(name, n));
        int fd =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, place.mode);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;  // errno is EEXIST: every name is taken
}

// Writes the contents into the new file; false, with errno, when that fails.
bool fill(int fd, RescueWriter write) {
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) {
        ::close(fd);
        return false;
    }
    errno = 0;
    bool written = write(file);
    int writeErrno = errno != 0 ? errno : EIO;
    if (!closeSynced(file)) {
        return false;
    }
    errno = writeErrno;
    return written;
}

// The path of a file just created in folder, made absolute and free of
// links in its folders, so that it can be found from anywhere.
std::string absolutePath(const std::string& folder, const std::string& path) {
    char resolved[PATH_MAX];
    if (::realpath(folder.c_str(), resolved) == nullptr) {
        return path;
    }
    return joined(resolved, std::string(nameOf(path)));
}

}  // namespace

RescueFile writeRescueFile(const std::string& hostPath, RescueWriter write) {
    std::string_view name = nameOf(hostPath);
    RescueFile rescue;
    std::vector<struct stat> tried;
    for (const Place& place : placesFor(hostPath)) {
        if (triedBefore(place.folder, tried)) {
            continue;
        }
        std::string path;
        int fd = createRescue(place, name, path);
        if (fd >= 0 && fill(fd, write)) {
            rescue.path = absolutePath(place.folder, path);
            rescue.problem.clear();
            return rescue;
        }
        int failure = errno;
        if (fd >= 0) {
            ::unlink(path.c_str());
        }
        if (rescue.problem.empty()) {
            rescue.problem = std::strerror(failure);
        }
    }
    return rescue;
}

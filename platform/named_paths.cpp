#include "platform/named_paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace {

NamedKind kindOf(mode_t mode) {
    if (S_ISREG(mode)) {
        return NamedKind::Regular;
    }
    if (S_ISDIR(mode)) {
        return NamedKind::Folder;
    }
    if (S_ISFIFO(mode)) {
        return NamedKind::Pipe;
    }
    return S_ISCHR(mode) ? NamedKind::CharacterDevice : NamedKind::Other;
}

NamedFile fromStat(const struct stat& info) {
    NamedFile file;
    file.kind = kindOf(info.st_mode);
    file.device = info.st_dev;
    file.inode = info.st_ino;
    return file;
}

// The path from the root, through every link that exists: a name that does
// not exist yet gets the place it would have.
std::string placeOf(const std::string& path) {
    std::error_code failed;
    std::filesystem::path absolute = std::filesystem::absolute(path, failed);
    if (failed) {
        return path;
    }
    std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, failed);
    return (failed ? absolute.lexically_normal() : resolved).string();
}

// Why a new file may not be made under path, which names nothing yet; empty
// when its folder is there to hold it.
std::string newNameProblem(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    NamedFile holder = namedFile(folder.empty() ? std::string(".") : folder.string());
    if (holder.kind == NamedKind::Folder) {
        return {};
    }
    if (holder.kind != NamedKind::Missing) {
        return "a part of its path is not a folder";
    }
    return holder.error == ENOENT ? "its folder does not exist" : readProblem(holder.error);
}

// What is left of a descriptor that cannot be used: it is closed and the
// problem kept.
NamedOpen refused(NamedOpen result, int descriptor, std::string problem) {
    ::close(descriptor);
    result.problem = std::move(problem);
    return result;
}

// The problem of an input by what it is; empty for what a run may read.
std::string inputKindProblem(const NamedFile& file) {
    switch (file.kind) {
        case NamedKind::Missing:
            return readProblem(file.error);
        case NamedKind::Folder:
            return "is a folder";
        case NamedKind::Other:
            return "is not a file a run can read";
        default:
            return {};
    }
}

}  // namespace

NamedFile namedFile(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0) {
        NamedFile missing;
        missing.error = path.empty() ? ENOENT : errno;
        missing.place = path.empty() ? std::string() : placeOf(path);
        return missing;
    }
    NamedFile file = fromStat(info);
    file.place = placeOf(path);
    return file;
}

NamedFile openedFile(int descriptor) {
    struct stat info {};
    if (::fstat(descriptor, &info) != 0) {
        NamedFile missing;
        missing.error = errno;
        return missing;
    }
    return fromStat(info);
}

bool sameFile(const NamedFile& a, const NamedFile& b) {
    if (a.kind == NamedKind::CharacterDevice || b.kind == NamedKind::CharacterDevice) {
        return false;
    }
    if (a.kind != NamedKind::Missing && b.kind != NamedKind::Missing) {
        return a.device == b.device && a.inode == b.inode;
    }
    return !a.place.empty() && a.place == b.place;
}

NamedStream::NamedStream(NamedStream&& other) noexcept
    : stream(std::exchange(other.stream, nullptr)), owned(other.owned) {}

NamedStream& NamedStream::operator=(NamedStream&& other) noexcept {
    if (this != &other) {
        finish();
        stream = std::exchange(other.stream, nullptr);
        owned = other.owned;
    }
    return *this;
}

NamedStream::~NamedStream() {
    finish();
}

std::FILE* NamedStream::release() {
    return std::exchange(stream, nullptr);
}

bool NamedStream::finish() {
    if (stream == nullptr) {
        return true;
    }
    const bool failedBefore = std::ferror(stream) != 0;
    errno = 0;
    // Standard input is left as it is: a flush would drop what it holds.
    const bool done = owned             ? std::fclose(stream) == 0
                      : stream == stdin ? true
                                        : std::fflush(stream) == 0;
    stream = nullptr;
    if (failedBefore && errno == 0) {
        errno = EIO;
    }
    return done && !failedBefore;
}

NamedOpen openNamedInput(const std::string& path) {
    NamedOpen result;
    result.file = namedFile(path);
    if (std::string problem = inputKindProblem(result.file); !problem.empty()) {
        result.problem = std::move(problem);
        return result;
    }
    // No O_NONBLOCK: a named pipe is read once its writer comes.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        result.problem = readProblem(errno);
        return result;
    }
    NamedFile opened = openedFile(descriptor);
    opened.place = result.file.place;
    result.file = opened;
    if (std::string problem = inputKindProblem(opened); !problem.empty()) {
        return refused(std::move(result), descriptor, problem);
    }
    std::FILE* file = ::fdopen(descriptor, "rb");
    if (file == nullptr) {
        return refused(std::move(result), descriptor, readProblem(errno));
    }
    result.stream = NamedStream(file, true);
    return result;
}

NamedOpen openedStandardStream(int descriptor) {
    NamedOpen result;
    result.file = openedFile(descriptor);
    std::FILE* streams[] = {stdin, stdout, stderr};
    result.stream = NamedStream(streams[descriptor], false);
    return result;
}

std::string outputProblem(const std::string& path, const NamedFile& file) {
    switch (file.kind) {
        case NamedKind::Missing:
            if (path.empty()) {
                return "no such file or folder";
            }
            return file.error == ENOENT ? newNameProblem(path) : writeProblem(file.error);
        case NamedKind::Folder:
            return "is a folder";
        case NamedKind::Other:
            return "is not a file a run can write";
        default:
            return {};
    }
}

NamedOpen openNamedOutput(const std::string& path) {
    NamedOpen result;
    result.file = namedFile(path);
    if (std::string problem = outputProblem(path, result.file); !problem.empty()) {
        result.problem = std::move(problem);
        return result;
    }
    // No O_TRUNC: only an ordinary file is emptied, once it is known to be
    // one. No O_NONBLOCK: a named pipe is written once its reader comes.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
    if (descriptor < 0) {
        result.problem = writeProblem(errno);
        return result;
    }
    NamedFile opened = openedFile(descriptor);
    opened.place = result.file.place;
    result.file = opened;
    if (opened.kind == NamedKind::Folder || opened.kind == NamedKind::Other ||
        opened.kind == NamedKind::Missing) {
        return refused(std::move(result), descriptor, "is not a file a run can write");
    }
    if (opened.kind == NamedKind::Regular && ::ftruncate(descriptor, 0) != 0) {
        return refused(std::move(result), descriptor, writeProblem(errno));
    }
    std::FILE* file = ::fdopen(descriptor, "wb");
    if (file == nullptr) {
        return refused(std::move(result), descriptor, writeProblem(errno));
    }
    result.stream = NamedStream(file, true);
    return result;
}

std::string replaceableFileProblem(const std::string& path) {
    NamedFile file = namedFile(path);
    switch (file.kind) {
        case NamedKind::Regular:
            return {};
        case NamedKind::Missing:
            return file.error == ENOENT ? newNameProblem(path) : readProblem(file.error);
        case NamedKind::Folder:
            return "is a folder";
        default:
            return "is not a regular file";
    }
}

std::string editableScriptProblem(const std::string& path) {
    return replaceableFileProblem(path);
}

namespace {

// The words of the errors that reading and writing share; empty for others.
std::string commonProblem(int error) {
    switch (error) {
        case ENOTDIR:
            return "a part of its path is not a folder";
        case EISDIR:
            return "is a folder";
        case ELOOP:
            return "has too many levels of symbolic links";
        case ENAMETOOLONG:
            return "is too long a name";
        case EMFILE:
        case ENFILE:
            return "cannot be opened: too many files are open";
        case ENOMEM:
            return "cannot be opened: there is no memory left";
        case EINTR:
            return "was not opened: a signal came first";
        default:
            return {};
    }
}

}  // namespace

std::string readProblem(int error) {
    if (std::string common = commonProblem(error); !common.empty()) {
        return common;
    }
    switch (error) {
        case ENOENT:
            return "no such file or folder";
        case EACCES:
        case EPERM:
            return "may not be read by this user";
        case ENXIO:
        case EOPNOTSUPP:
        case EINVAL:
            return "is not a file a run can read";
        case EIO:
            return "the device failed while it was read";
        default:
            return std::string("cannot be read (") + std::strerror(error) + ")";
    }
}

std::string writeProblem(int error) {
    if (std::string common = commonProblem(error); !common.empty()) {
        return common;
    }
    switch (error) {
        case ENOENT:
            return "its folder does not exist";
        case EACCES:
        case EPERM:
            return "may not be written by this user";
        case EROFS:
            return "is on a file system that is read-only";
        case ENOSPC:
        case EDQUOT:
            return "the disk is full";
        case EFBIG:
            return "would grow beyond the largest file the system allows";
        case ETXTBSY:
            return "is a program that is running";
        case EPIPE:
            return "its reader went away";
        case ENXIO:
        case EOPNOTSUPP:
        case EINVAL:
            return "is not a file a run can write";
        case EIO:
            return "the device failed while it was written";
        default:
            return std::string("cannot be written (") + std::strerror(error) + ")";
    }
}

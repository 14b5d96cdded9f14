#include "cli/paths_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "cli/run_files.h"
#include "platform/exact_files.h"

namespace {

// A new path file gets the permission bits a new output gets, less the umask.
constexpr mode_t NEW_FILE_MODE = 0666;

// Why files cannot be made in a folder that exists; empty when they can.
std::string folderWriteProblem(const std::string& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0 ? std::string() : writeProblem(errno);
}

// Why the file may not be written; empty when it may.
std::string pathFileProblem(const PathFile& file, const NamedFile& script) {
    if (sameFile(script, namedFile(file.path))) {
        return std::string("is also the script; ") + file.role + " may not be written over it";
    }
    return replaceableFileProblem(file.path);
}

// The file made whole under a hidden name and renamed over its own, keeping
// the permission bits of the file it replaces. False, with errno telling
// why, when that fails; the name then holds what it held before. The rename
// is what another run sees whole, so the data is not made to reach the disk
// first: path files are made again by running paths again, and a run writes
// dozens of them.
bool replaceWhole(const PathFile& file) {
    const FileStamp replaced = stampFile(file.path);
    std::string temp;
    std::FILE* stream = createTempBeside(file.path, NEW_FILE_MODE, temp);
    if (stream == nullptr) {
        return false;
    }
    bool done = std::fwrite(file.bytes.data(), 1, file.bytes.size(), stream) == file.bytes.size() &&
                (replaced.kind != FileKind::Regular || setFileMode(stream, replaced.mode));
    int reason = errno;
    if (std::fclose(stream) != 0 && done) {
        done = false;
        reason = errno;
    }
    if (done && !renameFile(temp, file.path)) {
        done = false;
        reason = errno;
    }
    if (!done) {
        removeFile(temp);
        errno = reason;
    }
    return done;
}

}  // namespace

std::string preparePathsFolder(const std::string& folder) {
    NamedFile found = namedFile(folder);
    if (found.kind == NamedKind::Missing && found.error == ENOENT) {
        if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
            return problemWith(folder, writeProblem(errno));
        }
        found = namedFile(folder);  // made here, or by another run at the same moment
    }
    if (found.kind == NamedKind::Folder) {
        const std::string problem = folderWriteProblem(folder);
        return problem.empty() ? problem : problemWith(folder, problem);
    }
    // Still missing after the mkdir: a link that leads nowhere.
    if (found.kind != NamedKind::Missing || found.error == ENOENT) {
        return problemWith(folder, "is not a folder");
    }
    return problemWith(folder, writeProblem(found.error));
}

bool keepPathFiles(const std::vector<PathFile>& files, const NamedFile& script,
                   std::string& errors) {
    const std::size_t errorsBefore = errors.size();
    for (const PathFile& file : files) {
        if (const std::string problem = pathFileProblem(file, script); !problem.empty()) {
            errors += problemWith(file.path, problem);
        }
    }
    if (errors.size() != errorsBefore) {
        return false;
    }
    for (const PathFile& file : files) {
        if (!replaceWhole(file)) {
            errors += problemWith(file.path, writeProblem(errno));
            return false;
        }
    }
    return true;
}

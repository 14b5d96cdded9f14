/*
 * Settles how a path of the command line is opened: "-" is a standard stream, an output that
 * stdout or stderr already has open goes through that stream, and other paths are opened by name.
 * openRunOutput asks placeOfOutput first, so looking at an output and opening it follow the same
 * rules. The messages for standard error are built on problemWith.
 */
#include "cli/run_files.h"

#include <unistd.h>

namespace {

// True when file is what the descriptor has open, a terminal included.
bool isOpenAs(const NamedFile& file, int descriptor) {
    const NamedFile open = openedFile(descriptor);
    // Device and inode together identify a file whatever name led to it, but only for files that
    // exist, so Missing is ruled out on both sides.
    return file.kind != NamedKind::Missing && open.kind != NamedKind::Missing &&
           file.device == open.device && file.inode == open.inode;
}

}  // namespace

NamedOpen openRunInput(const std::string& path) {
    return path == STANDARD_STREAM_NAME ? openedStandardStream(STDIN_FILENO) : openNamedInput(path);
}

OutputPlace placeOfOutput(const std::string& path) {
    OutputPlace place;
    if (path == STANDARD_STREAM_NAME) {
        place.file = openedFile(STDOUT_FILENO);
        place.standardStream = STDOUT_FILENO;
        return place;
    }
    place.file = namedFile(path);
    // Standard output is tried first, so it is chosen when both streams write to one file, as
    // after "2>&1".
    for (int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        if (isOpenAs(place.file, stream)) {
            place.standardStream = stream;
            return place;
        }
    }
    place.problem = outputProblem(path, place.file);
    return place;
}

NamedOpen openRunOutput(const std::string& path) {
    OutputPlace place = placeOfOutput(path);
    if (place.standardStream >= 0) {
        return openedStandardStream(place.standardStream);
    }
    // openNamedOutput refuses a path that cannot be written with the very
    // problem placeOfOutput found.
    return openNamedOutput(path);
}

std::string problemWith(const std::string& path, const std::string& what) {
    return "zemlor: " + path + ": " + what + "\n";
}

std::string loadNotice(const std::string& path, int linesLoaded, const ScriptFit& fit) {
    if (fit.complete()) {
        return {};
    }
    std::string notice = problemWith(path, loadSummary(linesLoaded, fit));
    for (const std::string& sentence : leftOutSentences(fit)) {
        notice += problemWith(path, sentence);
    }
    return notice;
}

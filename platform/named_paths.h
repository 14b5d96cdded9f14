#pragma once
// Paths that a user names on the command line, used exactly as given: no
// letter-case matching, no drive letters, no backslashes read as slashes
// (that is for the names the program builds itself, host_files.h). An input
// may be an ordinary file, a pipe or a character device, read to its end; an
// output may be an ordinary file, a new name, a pipe or a character device.
// What cannot be used is said in words, for a message "zemlor: PATH: reason".
#include <cstdint>
#include <cstdio>
#include <string>

enum class NamedKind {
    Missing,          // nothing there (or it cannot be looked at: error says why)
    Regular,          // an ordinary file, or a link to one
    Folder,           // a folder, or a link to one
    Pipe,             // a named pipe, or the pipe of a process substitution
    CharacterDevice,  // a terminal, /dev/null, /dev/zero...
    Other,            // a socket or a block device: never read or written here
};

// What a path names at one moment, or what an open file is.
struct NamedFile {
    NamedKind kind = NamedKind::Missing;
    int error = 0;  // for Missing: the errno of the look-up
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    // The path made absolute and resolved through its links as far as they
    // exist, so that two spellings of one name ("x", "./x", "a/../x") meet;
    // empty for a stream that came open.
    std::string place;
};

// What path names, following links.
NamedFile namedFile(const std::string& path);

// What the open file descriptor is (standard input, output or error among them).
NamedFile openedFile(int descriptor);

// True when a and b are one file: the same device and inode, or the same
// place. A character device is never counted, since a run may read and write
// one terminal, or /dev/null, under several names without harm.
bool sameFile(const NamedFile& a, const NamedFile& b);

// A stream of the command line: one opened here, closed at the end, or a
// standard stream, only flushed.
class NamedStream {
  public:
    NamedStream() = default;
    NamedStream(std::FILE* file, bool closeWhenDone) : stream(file), owned(closeWhenDone) {}
    NamedStream(NamedStream&& other) noexcept;
    NamedStream& operator=(NamedStream&& other) noexcept;
    NamedStream(const NamedStream&) = delete;
    NamedStream& operator=(const NamedStream&) = delete;
    ~NamedStream();

    std::FILE* get() const { return stream; }
    bool closesWhenDone() const { return owned; }
    // Hands the stream over; the one who takes it closes or flushes it as
    // closesWhenDone says.
    std::FILE* release();
    // Flushes and, for a stream opened here, closes. False, errno telling
    // why, when a write failed then or before.
    bool finish();

  private:
    std::FILE* stream = nullptr;
    bool owned = false;
};

// A path opened, or why it could not be.
struct NamedOpen {
    NamedStream stream;   // empty when the path cannot be used
    NamedFile file;       // what it names
    std::string problem;  // why it cannot be used, in words ("is a folder")

    explicit operator bool() const { return stream.get() != nullptr; }
};

// Opens an input for reading in binary mode. A named pipe waits for its
// writer. A folder, a socket or a block device is refused.
NamedOpen openNamedInput(const std::string& path);

// A standard stream (0, 1 or 2) as a NamedOpen that only flushes it.
NamedOpen openedStandardStream(int descriptor);

// Why output may not be written to what path names (file, as namedFile gives
// it); empty when it may: an ordinary file, a new name in a folder that
// exists, a pipe or a character device.
std::string outputProblem(const std::string& path, const NamedFile& file);

// Opens an output for writing in binary mode. An ordinary file is emptied, a
// new name is created (its permission bits 0666 less the umask); a pipe or a
// device is written as it is, never truncated, and a named pipe waits for
// its reader.
NamedOpen openNamedOutput(const std::string& path);

// Why path cannot be written by a new file renamed over it; empty when it
// can: an ordinary file, or a new name in a folder that exists. A pipe, a
// device or a folder under the name is refused, never opened.
std::string replaceableFileProblem(const std::string& path);

// Why the editor cannot take path as the script it opens and saves back:
// the problems of replaceableFileProblem, since a save replaces it.
std::string editableScriptProblem(const std::string& path);

// An errno of reading or of writing, in words ("no such file or folder").
std::string readProblem(int error);
std::string writeProblem(int error);

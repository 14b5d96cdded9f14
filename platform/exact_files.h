#pragma once
// Files named by host paths taken exactly as given: no letter-case matching.
// An operation resolves its DOS path once (hostPath) and then does every step
// here, so that it acts on the very file the user chose and never on a case
// twin that a second resolution could find in the middle of it.
#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

enum class FileKind {
    Missing,  // nothing under the path (or it cannot be looked at)
    Regular,  // an ordinary file, or a link to one
    Other,    // a folder, pipe, device or socket: never a script
};

// What a path held at one moment: enough to tell whether the file was
// replaced or changed since.
struct FileStamp {
    FileKind kind = FileKind::Missing;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;  // the time of the last change of its data
    // The time of the last change of its data or its attributes. Unlike the
    // modification time, no program can set it back, so a change that keeps
    // the size and puts the modification time back (touch -d) still shows.
    std::int64_t changedNs = 0;
    mode_t mode = 0;  // the permission bits
    uid_t owner = 0;
    gid_t group = 0;

    // The same file with the same size and modification time; its change
    // time may differ (a new link to it, a rename or a chmod moves it).
    bool sameFileAndData(const FileStamp& other) const {
        return kind == other.kind && device == other.device && inode == other.inode &&
               size == other.size && modifiedNs == other.modifiedNs;
    }
    // Nothing at all was done to the file in between.
    bool sameFileAndContent(const FileStamp& other) const {
        return sameFileAndData(other) && changedNs == other.changedNs;
    }
};

FileStamp stampFile(const std::string& path);

// True when the process may replace the file's contents: it has write access,
// and some write permission bit is set (so a file made read-only with chmod
// counts as read-only for root too).
bool mayWriteFile(const std::string& path);

// Opens an ordinary file for reading in binary mode. The open never blocks
// (a named pipe does not wait for a writer); anything but an ordinary file is
// refused with errno EISDIR for a folder and EINVAL for the rest.
std::FILE* openRegularForReading(const std::string& path);

// A new, empty file beside path under a hidden name of its own (".NAME.<process>.<n>",
// NAME cut so that the whole always fits a file name), open for writing with
// the permission bits mode (before the umask). Its path goes to tempPath.
// Null, with errno telling why, when no such file can be created.
std::FILE* createTempBeside(const std::string& path, mode_t mode, std::string& tempPath);

// Another name for the existing file at path (a hard link), hidden beside it
// under a name of the same form as createTempBeside's. Its path goes to
// tempPath. False, with errno telling why, when no link can be made (EPERM,
// EXDEV or EMLINK where the file system or the file takes no more links).
bool linkTempBeside(const std::string& path, std::string& tempPath);

// Gives the open file exactly the permission bits mode, whatever the umask.
bool setFileMode(std::FILE* file, mode_t mode);

// Gives the open file the owner and group where the process may (root may
// give both; the owner of the file may give it any group it is a member of),
// else the group alone where it may, else leaves them: false when even the
// group was refused. Run it before setFileMode, since a change of owner may
// clear the set-user-ID and set-group-ID bits.
bool giveOwnerWherePermitted(std::FILE* file, uid_t owner, gid_t group);

// Writes what is buffered, makes the data reach the disk and closes the file.
// False, with errno telling why, when any step fails; the file is closed in
// every case.
bool closeSynced(std::FILE* file);

bool renameFile(const std::string& from, const std::string& to);
bool removeFile(const std::string& path);

// Removes the hidden files that createTempBeside and linkTempBeside made for
// path in processes that no longer run (left behind when a save was killed).
// Files of running processes stay. Returns how many were removed.
int removeStaleTempsBeside(const std::string& path);

// The path itself when something exists under it; otherwise the entry of its
// folder whose name equals its name without regard to letter case (the first
// the folder lists); otherwise the path as given.
std::string caseMatchOf(const std::string& path);

// The names in the folder of path that equal its own name without regard to
// letter case, its own name excluded.
std::vector<std::string> caseTwinsOf(const std::string& path);

// The folder part of a host path with its trailing slash ("" for a name
// alone), and the name after it.
std::string_view folderOf(std::string_view path);
std::string_view nameOf(std::string_view path);

// Copies every byte from source to dest; the errno of the first failure is
// left in reason, and readFailed tells whether it was the source's.
bool copyFileBytes(std::FILE* source, std::FILE* dest, int& reason, bool& readFailed);

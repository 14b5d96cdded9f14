#pragma once
// Edits of a script file, placed as findings are: a line of the file from 1,
// counted by its line feeds, and a column from 1, counted in bytes of that
// line. An editor maps them onto its own positions; a tool applies them to
// the bytes of the file.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The place before a byte of the file: column 1 begins a line, and one past
// its last byte is its end.
struct FilePosition {
    int line = 1;
    int column = 1;

    bool operator==(const FilePosition&) const = default;
};

// The bytes from start up to, but not with, end.
struct FileRange {
    FilePosition start;
    FilePosition end;

    bool operator==(const FileRange&) const = default;
};

// Replaces the bytes of a range (none, for an insert) by text.
struct FileEdit {
    FileRange range;
    std::string text;

    bool operator==(const FileEdit&) const = default;
};

// The bytes of a file with the offsets where its lines begin, to turn
// positions into offsets and back.
class FileLines {
  public:
    explicit FileLines(std::string_view bytes);

    std::string_view bytes() const { return fileBytes; }
    // The offset of a position. A column beyond the end of its line stands
    // for the line's end (before its line feed), and a line beyond the last
    // for the end of the file.
    std::size_t offsetOf(FilePosition position) const;
    // The place just after the last byte.
    FilePosition end() const;
    std::string_view textOf(FileRange range) const;

  private:
    std::string_view fileBytes;
    std::vector<std::size_t> lineStarts;
};

// The line end a file uses, by its first: CR LF, or LF (also for a file of
// one line).
std::string_view lineEndOf(std::string_view bytes);

// The bytes after the edits, each placed in the file as it was before any
// of them. Inserts at one place go in the order given, and before an edit
// that replaces bytes from there; edits whose ranges overlap cannot be
// applied together (std::invalid_argument).
std::string applyEdits(std::string_view bytes, const std::vector<FileEdit>& edits);

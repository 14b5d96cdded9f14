/*
 * Turns line and column positions into byte offsets and applies edits placed by them. FileLines
 * notes where each line begins, and offsetOf brings any position inside the file. applyEdits
 * resolves every edit against the unchanged bytes, sorts them, and copies once from front to back.
 * FileLines only views the bytes, which must outlive it.
 */
#include "analysis/file_edit.h"

#include <algorithm>
#include <stdexcept>

FileLines::FileLines(std::string_view bytes) : fileBytes(bytes) {
    lineStarts.push_back(0);
    for (std::size_t feed = bytes.find('\n'); feed != std::string_view::npos;
         feed = bytes.find('\n', feed + 1)) {
        lineStarts.push_back(feed + 1);
    }
}

std::size_t FileLines::offsetOf(FilePosition position) const {
    if (position.line < 1) {
        return 0;
    }
    const auto index = static_cast<std::size_t>(position.line - 1);
    if (index >= lineStarts.size()) {
        return fileBytes.size();
    }
    const std::size_t start = lineStarts[index];
    const std::size_t lineEnd =
        index + 1 < lineStarts.size() ? lineStarts[index + 1] - 1 : fileBytes.size();
    const auto skipped = static_cast<std::size_t>(std::max(position.column, 1) - 1);
    return std::min(start + skipped, lineEnd);
}

FilePosition FileLines::end() const {
    return {static_cast<int>(lineStarts.size()),
            static_cast<int>(fileBytes.size() - lineStarts.back()) + 1};
}

std::string_view FileLines::textOf(FileRange range) const {
    const std::size_t from = offsetOf(range.start);
    // An end before the start gives an empty text; the plain difference would wrap around.
    return fileBytes.substr(from, std::max(from, offsetOf(range.end)) - from);
}

std::string_view lineEndOf(std::string_view bytes) {
    const std::size_t feed = bytes.find('\n');
    return feed != std::string_view::npos && feed > 0 && bytes[feed - 1] == '\r' ? "\r\n" : "\n";
}

std::string applyEdits(std::string_view bytes, const std::vector<FileEdit>& edits) {
    const FileLines file(bytes);
    struct Placed {
        std::size_t from;
        std::size_t to;
        const std::string* text;
    };
    std::vector<Placed> placed;
    for (const FileEdit& edit : edits) {
        const std::size_t from = file.offsetOf(edit.range.start);
        placed.push_back({from, std::max(from, file.offsetOf(edit.range.end)), &edit.text});
    }
    // An insert and a replacement at one place do not overlap: the insert
    // goes first.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        // An insert has to equal to from, so it sorts before a replacement there.
        return a.from != b.from ? a.from < b.from : a.to < b.to;
    });
    std::string out;
    std::size_t copied = 0;
    for (const Placed& edit : placed) {
        // Ranges 2 to 5 and 4 to 6 throw; 2 to 5 and 5 to 6 only touch and pass.
        if (edit.from < copied) {
            throw std::invalid_argument("edits of a file overlap");
        }
        out.append(bytes.substr(copied, edit.from - copied));
        out += *edit.text;
        copied = edit.to;
    }
    out.append(bytes.substr(copied));
    return out;
}

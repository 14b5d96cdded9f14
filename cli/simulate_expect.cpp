#include "cli/simulate_expect.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "run/text_caller.h"
#include "script/field_limits.h"
#include "script/script_line.h"
#include "script/script_loader.h"

namespace {

constexpr std::size_t CONTEXT = 3;  // unchanged lines around a change, as diff -u shows

// The most characters of a statement the first line quotes: it names the
// statement, and the diff below it shows the line.
constexpr std::size_t QUOTED_MOST = 80;

// The longest line a run writes: a statement's whole argument text and the
// longest answer. The diff cuts an expected line there, since no written
// line can match more of it (an expected file of /dev/zero is one line of
// megabytes).
constexpr std::size_t LINE_MOST = SCRIPT_TEXT_SIZE + ANSWER_MAX;

using Lines = std::vector<std::string_view>;

// One line of the diff: ' ' kept, '-' only expected, '+' only written.
struct DiffLine {
    char mark;
    std::size_t expectedAt;  // the line of each file it stands at, from 0
    std::size_t writtenAt;
};

// The most cells the table of common lengths may have; past it the lines
// that differ are shown as all taken out and all put in, which is still a
// true diff, only not the shortest.
constexpr std::size_t TABLE_MOST = std::size_t{1} << 22;

// The lines of a[from..a.size()-tail) and b[from..b.size()-tail) in order,
// by a longest common subsequence.
void diffMiddle(const Lines& a, const Lines& b, std::size_t from, std::size_t tail,
                std::vector<DiffLine>& lines) {
    const std::size_t n = a.size() - tail;
    const std::size_t m = b.size() - tail;
    const std::size_t rows = n - from + 1;
    const std::size_t cols = m - from + 1;
    if (rows * cols > TABLE_MOST) {
        for (std::size_t i = from; i < n; ++i) {
            lines.push_back({'-', i, from});
        }
        for (std::size_t j = from; j < m; ++j) {
            lines.push_back({'+', n, j});
        }
        return;
    }
    std::vector<std::uint32_t> common(rows * cols, 0);
    auto at = [&](std::size_t i, std::size_t j) { return (i - from) * cols + (j - from); };
    for (std::size_t i = n; i-- > from;) {
        for (std::size_t j = m; j-- > from;) {
            common[at(i, j)] = a[i] == b[j] ? common[at(i + 1, j + 1)] + 1
                                            : std::max(common[at(i + 1, j)], common[at(i, j + 1)]);
        }
    }
    std::size_t i = from;
    std::size_t j = from;
    while (i < n || j < m) {
        if (i < n && j < m && a[i] == b[j]) {
            lines.push_back({' ', i++, j++});
        } else if (j == m || (i < n && common[at(i + 1, j)] >= common[at(i, j + 1)])) {
            lines.push_back({'-', i++, j});
        } else {
            lines.push_back({'+', i, j++});
        }
    }
}

// The lines of both in order: the lines they begin and end with alike, and
// the middle by diffMiddle.
std::vector<DiffLine> diffLines(const Lines& a, const Lines& b) {
    std::size_t from = 0;
    while (from < a.size() && from < b.size() && a[from] == b[from]) {
        ++from;
    }
    std::size_t tail = 0;
    while (tail < a.size() - from && tail < b.size() - from &&
           a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) {
        ++tail;
    }
    std::vector<DiffLine> lines;
    for (std::size_t k = 0; k < from; ++k) {
        lines.push_back({' ', k, k});
    }
    diffMiddle(a, b, from, tail, lines);
    for (std::size_t k = tail; k-- > 0;) {
        lines.push_back({' ', a.size() - 1 - k, b.size() - 1 - k});
    }
    return lines;
}

// "start,count" of a hunk's lines in one file, as diff -u counts them.
std::string hunkRange(std::size_t start, std::size_t count) {
    return std::to_string(count == 0 ? start : start + 1) + "," + std::to_string(count);
}

// Where the hunk that holds the change at first ends: after the last change
// that no more than 2 x CONTEXT kept lines part from the one before it, and
// CONTEXT kept lines after that.
std::size_t hunkEnd(const std::vector<DiffLine>& lines, std::size_t first) {
    std::size_t lastChange = first;
    for (std::size_t scan = first + 1; scan < lines.size();) {
        if (lines[scan].mark != ' ') {
            lastChange = scan++;
            continue;
        }
        std::size_t kept = scan;
        while (kept < lines.size() && lines[kept].mark == ' ') {
            ++kept;
        }
        if (kept == lines.size() || kept - scan > 2 * CONTEXT) {
            break;
        }
        scan = kept;
    }
    return std::min(lines.size(), lastChange + 1 + CONTEXT);
}

// A line cut after most characters (one byte is one character of code page
// 437) with an ellipsis: "…", or "..." in a charset that has none.
std::string cutLine(std::string_view line, std::size_t most, OutputCharset charset) {
    if (line.size() <= most) {
        return scriptTextIn(line, charset);
    }
    const char* ellipsis = charset == OutputCharset::Utf8 ? "\u2026" : "...";
    return scriptTextIn(line.substr(0, most), charset) + ellipsis;
}

std::string quotedStatement(std::string_view statement, OutputCharset charset) {
    return "\"" + cutLine(statement, QUOTED_MOST, charset) + "\"";
}

// The hunks: each change with CONTEXT kept lines around it, changes close
// together in one hunk.
std::string unifiedHunks(const std::vector<DiffLine>& lines, const Lines& a, const Lines& b,
                         OutputCharset charset) {
    std::string out;
    for (std::size_t k = 0; k < lines.size();) {
        if (lines[k].mark == ' ') {
            ++k;
            continue;
        }
        const std::size_t begin = k >= CONTEXT ? k - CONTEXT : 0;
        const std::size_t end = hunkEnd(lines, k);
        std::size_t expectedCount = 0;
        std::size_t writtenCount = 0;
        std::string body;
        for (std::size_t h = begin; h < end; ++h) {
            const DiffLine& line = lines[h];
            std::string_view text = line.mark == '+' ? b[line.writtenAt] : a[line.expectedAt];
            expectedCount += line.mark != '+' ? 1 : 0;
            writtenCount += line.mark != '-' ? 1 : 0;
            body += line.mark + cutLine(text, LINE_MOST, charset) + "\n";
        }
        out += "@@ -" + hunkRange(lines[begin].expectedAt, expectedCount) + " +" +
               hunkRange(lines[begin].writtenAt, writtenCount) + " @@\n" + body;
        k = end;
    }
    return out;
}

}  // namespace

std::optional<std::string> readExpected(std::FILE* input) {
    std::string bytes;
    char block[8192];
    std::size_t got = 0;
    while (bytes.size() < static_cast<std::size_t>(SCRIPT_READ_LIMIT) &&
           (got = std::fread(block, 1, sizeof block, input)) > 0) {
        bytes.append(block, got);
    }
    if (std::ferror(input) != 0) {
        return std::nullopt;
    }
    return bytes;
}

std::string answerFileDifference(const std::string& expectedName, std::string_view expected,
                                 const std::string& writtenName, std::string_view written,
                                 OutputCharset charset) {
    if (expected == written) {
        return {};
    }
    // The statements of the answer files: their lines.
    const Lines a = textLines(expected);
    const Lines b = textLines(written);
    const std::string head =
        "zemlor: " + writtenName + ": the answer file differs from " + expectedName;
    auto first = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (first.first == a.end() && first.second == b.end()) {
        return head + " in its line ends only\n";
    }
    const std::size_t statement = static_cast<std::size_t>(first.first - a.begin()) + 1;
    std::string said = head + " from statement " + std::to_string(statement) + " on: ";
    said +=
        first.second == b.end() ? "the run wrote no more" : quotedStatement(*first.second, charset);
    said += first.first == a.end()
                ? ", where none was expected\n"
                : " where " + quotedStatement(*first.first, charset) + " was expected\n";
    return said + "--- " + expectedName + "\n+++ " + writtenName + "\n" +
           unifiedHunks(diffLines(a, b), a, b, charset);
}

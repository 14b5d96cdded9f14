// The most the reader takes of one file: a stream that never ends, or never
// ends a line, still ends the read, and what lies beyond is a not-loaded
// finding. The limit is the same for a file read from the disk (or a pipe)
// and for bytes held in memory, to the byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/check_script.h"
#include "finding_lines.h"
#include "script/script_loader.h"
#include "script/script_reader.h"

namespace {

using analysis_tests::findingLine;

// The not-loaded findings of the bytes, loaded from memory and from a file.
std::vector<std::string> notLoaded(const std::vector<Finding>& findings) {
    std::vector<std::string> lines;
    for (const Finding& finding : findings) {
        if (finding.code == FindingCode::NotLoaded) {
            lines.push_back(findingLine(finding));
        }
    }
    return lines;
}

std::vector<Finding> checkedFromAFile(const std::string& bytes, ScriptFit& fit) {
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    LineStore store;
    ScriptLoad load = loadScriptFrom(file, store);
    std::fclose(file);
    fit = load.fit;
    return checkLoadedScript(store, load);
}

const std::string LIMIT = std::to_string(SCRIPT_READ_LIMIT);
const std::string BEYOND = " error not-loaded: the file goes on beyond " + LIMIT +
                           " bytes, more than the editor could ever load; the rest is not read";
const std::string NUL = " error not-loaded: NUL bytes are dropped";

// Only bytes the reader drops, or those after a Ctrl-Z, can come near the
// limit: lines fill the store first.
TEST(ReadLimit, WhatGoesOnBeyondTheLimitIsNotLoadedAndSaidWhereItBegins) {
    const auto size = static_cast<std::size_t>(SCRIPT_READ_LIMIT);
    const std::string quit = "Quit\n";
    auto at = [](int line, std::size_t column) {
        return std::to_string(line) + ":" + std::to_string(column) + "-" + std::to_string(column);
    };
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> findings;
        bool beyond;  // the file went on beyond the limit
        std::int64_t afterCtrlZ = 0;
    };
    const Case cases[] = {
        {"NULs up to the limit",
         quit + std::string(size - quit.size(), '\0'),
         {at(2, 1) + NUL},
         false},
        {"one NUL beyond it",
         quit + std::string(size - quit.size() + 1, '\0'),
         {at(2, 1) + NUL, at(2, size - quit.size() + 1) + BEYOND},
         true},
        {"carriage returns, then a line beyond them",
         std::string(size, '\r') + quit,
         {at(1, size + 1) + BEYOND},
         true},
        {"a Ctrl-Z and more than the limit after it",
         quit + "\x1A" + std::string(size, 'x'),
         {at(2, 1) + " error not-loaded: the bytes after the Ctrl-Z are not loaded",
          at(2, 1) + BEYOND},
         true,
         SCRIPT_READ_LIMIT - static_cast<std::int64_t>(quit.size()) - 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(notLoaded(checkScriptText(c.bytes)), c.findings) << c.name << " (in memory)";
        ScriptFit fit;
        EXPECT_EQ(notLoaded(checkedFromAFile(c.bytes, fit)), c.findings) << c.name << " (a file)";
        EXPECT_EQ(fit.bytesAfterCtrlZ, c.afterCtrlZ) << c.name;
        EXPECT_EQ(fit.readStoppedAt, c.beyond ? SCRIPT_READ_LIMIT : 0) << c.name;
    }
}

}  // namespace

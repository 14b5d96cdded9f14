// A standard stream of a command, here on files that fail as a full disk or
// a file-size limit makes them fail: the first failure is kept and named in
// words, nothing more is written after it, and an ostream over the stream
// goes bad with it.
#include "platform/standard_streams.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <ostream>
#include <string>

#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace {

struct FailingCase {
    const char* name;
    std::string path;
    rlim_t sizeLimit;     // RLIM_INFINITY: none
    bool unbuffered;      // the write itself fails, not only the flush after it
    const char* problem;  // after "zemlor: standard output: "
};

TEST(StandardStream, TheFirstFailureIsNamedInWordsAndEndsTheWriting) {
    TempDirectory directory;
    const std::string limited = (directory.path() / "limited").string();
    const FailingCase cases[] = {
        {"a full disk, found at the flush", "/dev/full", RLIM_INFINITY, false, "the disk is full"},
        {"a full disk, found at the write", "/dev/full", RLIM_INFINITY, true, "the disk is full"},
        {"a file that may grow no more", limited, 8, true,
         "would grow beyond the largest file the system allows"},
    };
    for (const FailingCase& c : cases) {
        std::FILE* file = std::fopen(c.path.c_str(), "wb");
        ASSERT_NE(file, nullptr) << c.name;
        if (c.unbuffered) {
            std::setvbuf(file, nullptr, _IONBF, 0);
        }
        FileSizeLimit limit(c.sizeLimit);
        StandardStream stream(file, "standard output");
        EXPECT_TRUE(stream.problem().empty()) << c.name;
        const bool wrote = stream.write("0123456789abcdef");
        EXPECT_EQ(wrote, !c.unbuffered) << c.name;
        EXPECT_FALSE(stream.flush()) << c.name;
        EXPECT_FALSE(stream.write("more")) << c.name;
        EXPECT_FALSE(stream.close()) << c.name;
        EXPECT_EQ(stream.problem(), "zemlor: standard output: " + std::string(c.problem) + "\n")
            << c.name;
    }
    // Only what went through before the limit is there, and nothing of what
    // was given after the failure.
    EXPECT_EQ(readFile(limited), "01234567");
}

TEST(StandardStream, AStreamThatTakesEverythingCloses) {
    TempDirectory directory;
    const std::string path = (directory.path() / "out").string();
    StandardStream stream(std::fopen(path.c_str(), "wb"), "standard output");
    EXPECT_TRUE(stream.write(std::string("a\0b", 3)));
    EXPECT_TRUE(stream.close());
    EXPECT_TRUE(stream.close());
    EXPECT_FALSE(stream.failed());
    EXPECT_EQ(stream.problem(), "");
    EXPECT_EQ(readFile(path), std::string("a\0b", 3));
}

// The lsp writes to the descriptor itself and hands the failure over; only
// the first counts, and an errno of 0 is still a failure.
TEST(StandardStream, AFailureMetElsewhereIsKeptAsTheFirst) {
    StandardStream stream(stderr, "standard error");
    EXPECT_EQ(stream.descriptor(), 2);
    stream.failedWith(EPIPE);
    stream.failedWith(ENOSPC);
    EXPECT_EQ(stream.problem(), "zemlor: standard error: its reader went away\n");
    StandardStream unknown(stdout, "standard output");
    unknown.failedWith(0);
    EXPECT_TRUE(unknown.failed());
    EXPECT_FALSE(unknown.write("x"));
}

TEST(StandardStreamBuffer, AnOstreamOverAFailedStreamGoesBad) {
    std::FILE* file = std::fopen("/dev/full", "wb");
    ASSERT_NE(file, nullptr);
    StandardStream stream(file, "standard output");
    StandardStreamBuffer buffer(stream);
    std::ostream out(&buffer);
    out << "a line\n" << 'c';
    EXPECT_TRUE(out.good()) << "stdio holds it so far";
    EXPECT_FALSE(out.flush());
    out.clear();
    EXPECT_FALSE(out << "after");
    EXPECT_FALSE(stream.close());
    EXPECT_EQ(stream.problem(), "zemlor: standard output: the disk is full\n");
}

}  // namespace

// Writing real files: write errors.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "script/script_writer.h"
#include "script_lines.h"

namespace {

using namespace script_tests;

TEST(WriteScript, ReportsAFileThatRefusesTheBytes) {
    LineStore store = storeOf({{CMD_QUIT, " "}});
    // Opening /dev/full succeeds, and a write to it fails only once the stream's buffer is
    // flushed, so these six bytes give false only if the writer flushes before it returns.
    std::FILE* full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    EXPECT_FALSE(writeScript(full, store));
    std::fclose(full);

    // A stream opened for reading refuses the write itself, before any device is reached.
    std::FILE* readOnly = std::fopen("/dev/null", "rb");
    ASSERT_NE(readOnly, nullptr);
    EXPECT_FALSE(writeScript(readOnly, store));
    std::fclose(readOnly);

    std::FILE* good = std::tmpfile();
    EXPECT_TRUE(writeScript(good, store));
    std::rewind(good);
    char bytes[16] = {};
    // Four letters plus CR and LF; the stored blank is not written.
    EXPECT_EQ(std::fread(bytes, 1, sizeof bytes, good), 6u);
    EXPECT_STREQ(bytes, "Quit\r\n");
    std::fclose(good);
}

TEST(WriteScript, EmptyStoreWritesNothingAndSucceeds) {
    LineStore store = storeOf({});
    std::FILE* good = std::tmpfile();
    EXPECT_TRUE(writeScript(good, store));
    EXPECT_EQ(std::ftell(good), 0);
    std::fclose(good);
}

}  // namespace

#include "platform/host_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/temp_dir.h"

namespace fs = std::filesystem;

class HostFiles : public ::testing::Test {
  protected:
    static void touch(const fs::path& path) { writeFile(path, "x"); }

    WorkingTempDirectory directory;
};

TEST_F(HostFiles, DosPathsBecomeHostPaths) {
    fs::create_directories("BBS/QA");
    struct Case {
        const char* dos;
        std::string host;
    } cases[] = {
        {"\\FOO.Q-A", "FOO.Q-A"},  // empty directory: the current one
        {"BBS\\QA\\NEW.Q-A", "BBS/QA/NEW.Q-A"},
        {"C:\\BBS\\QA", "BBS/QA"},  // the drive letter is dropped
        {"c:bbs\\qa", "BBS/QA"},    // and case is found
        {"bbs/qa", "BBS/QA"},
        {"/tmp", "/tmp"},  // a Linux absolute path stays one
        {"", "."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hostPath(c.dos), c.host) << c.dos;
    }
}

TEST_F(HostFiles, ExistingNamesAreFoundWithoutRegardToCase) {
    touch("Sub/Foo.Q-A");
    struct Case {
        const char* dos;
        std::string host;
    } cases[] = {
        {"\\SUB\\FOO.Q-A", "Sub/Foo.Q-A"},
        {"sub\\foo.q-a", "Sub/Foo.Q-A"},
        {"SUB\\BAR.Q-A", "Sub/BAR.Q-A"},  // nothing there: the name as built
        {"NEW\\foo.q-a", "NEW/foo.q-a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hostPath(c.dos), c.host) << c.dos;
    }
    EXPECT_TRUE(hostDirectoryExists("SUB"));
    EXPECT_TRUE(hostDirectoryExists("."));
    EXPECT_FALSE(hostDirectoryExists("sub\\foo.q-a")) << "a file is no directory";
    EXPECT_FALSE(hostDirectoryExists("NEW"));
    EXPECT_FALSE(hostDirectoryExists(""));
}

TEST_F(HostFiles, ExactNameWinsOverOtherCase) {
    touch("a.q-a");
    touch("A.Q-A");
    EXPECT_EQ(hostPath("\\A.Q-A"), "A.Q-A");
    EXPECT_EQ(hostPath("\\a.q-a"), "a.q-a");
}

TEST_F(HostFiles, NewFilesTakeTheNameAsBuilt) {
    std::FILE* file = openHostFile("\\New.q-a", "wb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    EXPECT_TRUE(fs::exists("New.q-a"));
}

TEST_F(HostFiles, SearchListsOrdinaryFilesWithTheExtensionInAnyCase) {
    fs::create_directories("qa/DIR.Q-A");
    touch("qa/ONE.Q-A");
    touch("qa/two.q-a");
    touch("qa/Three.Q-a");
    touch("qa/four.txt");
    touch("qa/fiveq-a");
    std::vector<std::string> names = findHostFiles("QA\\*.q-a", 100);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ONE.Q-A", "Three.Q-a", "two.q-a"}));
    EXPECT_EQ(findHostFiles("QA\\*.q-a", 2).size(), 2u);
    EXPECT_TRUE(findHostFiles("missing\\*.q-a", 100).empty());
}

TEST_F(HostFiles, SearchInTheCurrentDirectory) {
    touch("HERE.Q-A");
    EXPECT_EQ(findHostFiles("\\*.q-a", 100), std::vector<std::string>{"HERE.Q-A"});
}

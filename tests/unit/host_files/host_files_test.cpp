#include "platform/host_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/letter_case.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

class HostFiles : public ::testing::Test {
  protected:
    static void touch(const fs::path& path) { writeFile(path, "x"); }

    // Google Test builds a new fixture object for each test, so this member is made before the
    // body runs and destroyed after it. The relative names below depend on the working directory
    // it sets.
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
    // A directory whose name fits the pattern must stay out of the result, as must fiveq-a, which
    // lacks the dot.
    fs::create_directories("qa/DIR.Q-A");
    touch("qa/ONE.Q-A");
    touch("qa/two.q-a");
    touch("qa/Three.Q-a");
    touch("qa/four.txt");
    touch("qa/fiveq-a");
    std::vector<std::string> names = findHostFiles("QA\\*.q-a", 100);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ONE.Q-A", "Three.Q-a", "two.q-a"}));
    // Three files match, but just the count is checked, since which two come first depends on the
    // directory's order.
    EXPECT_EQ(findHostFiles("QA\\*.q-a", 2).size(), 2u);
    EXPECT_TRUE(findHostFiles("missing\\*.q-a", 100).empty());
}

TEST_F(HostFiles, SearchInTheCurrentDirectory) {
    touch("HERE.Q-A");
    EXPECT_EQ(findHostFiles("\\*.q-a", 100), std::vector<std::string>{"HERE.Q-A"});
}

// Names match by the one letter-case rule, A to Z only, whatever locale the
// program runs under: a byte above 0x7F stands for itself even where the
// locale's tolower would give it another case, as a Latin-1 locale does for
// 0xC9 and 0xE9 (É and é). The locales tried are the ones installed here.
TEST_F(HostFiles, NamesMatchByTheAsciiRuleUnderEveryLocale) {
    touch("\xC9T\xC9.Q-A");  // É and é in Latin-1; in code page 437 they are ╔ and Θ
    touch("\x90T\x90.q-a");  // É in code page 437
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    int tried = 0;
    for (const char* locale : {"C", "POSIX", "C.UTF-8", "en_US.ISO-8859-1", "de_DE.ISO-8859-1",
                               "en_US.UTF-8", "tr_TR.UTF-8"}) {
        if (std::setlocale(LC_ALL, locale) == nullptr) {
            continue;
        }
        ++tried;
        for (int high = 0x80; high <= 0xFF; ++high) {
            const char c = static_cast<char>(high);
            EXPECT_EQ(lowerLetter(c), c) << locale << " 0x" << std::hex << high;
            EXPECT_EQ(upperLetter(c), c) << locale << " 0x" << std::hex << high;
            EXPECT_FALSE(isAsciiLetter(c)) << locale << " 0x" << std::hex << high;
        }
        struct Case {
            const char* dos;
            std::string host;
        } cases[] = {
            {"\\\xC9t\xC9.q-a", "\xC9T\xC9.Q-A"},  // only the ASCII letters fold
            {"\\\xE9t\xE9.q-a", "\xE9t\xE9.q-a"},  // é is not É: the name as built
            {"\\\x82T\x82.Q-A", "\x82T\x82.Q-A"},  // nor in code page 437
            {"\\\x90t\x90.Q-A", "\x90T\x90.q-a"},
            {"\xC9:FOO", "\xC9:FOO"},  // a drive letter is A to Z
        };
        for (const Case& c : cases) {
            EXPECT_EQ(hostPath(c.dos), c.host) << locale << " " << c.dos;
        }
        std::vector<std::string> names = findHostFiles("\\*.Q-A", 100);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"\x90T\x90.q-a", "\xC9T\xC9.Q-A"})) << locale;
    }
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_GE(tried, 3) << "C, POSIX and C.UTF-8 are always there";
}

// Copies are made beside their destination and moved into place whole: a
// copy that fails leaves the destination as it was, and says why.
#include <filesystem>
#include <string>

#include "app/copy_script.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

using namespace std::string_literals;

namespace {

namespace fs = std::filesystem;

// The tests copy small files inside a folder QA and then look at the result, the bytes and the
// number of entries in the folder. The count matters as much as the contents, because a copy is
// first written under another name and a failed one must take that file away again. Failures are
// brought about by wrong paths and by a limit on file size that stops a write half way.
std::size_t entriesIn(const fs::path& folder) {
    // The empty braces become the end iterator. Names beginning with a dot are counted too, so a
    // hidden temporary file would show.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

class CopyScript : public ::testing::Test {
  protected:
    void SetUp() override { fs::create_directories("QA"); }
    // As a member it is constructed before SetUp runs, which creates QA by a relative path.
    WorkingTempDirectory directory;
};

}  // namespace

TEST_F(CopyScript, CopiesExactlyAndLeavesNothingElse) {
    // The s suffix keeps the NUL in the string. The script reader drops NULs and stops at a
    // Ctrl-Z, so equal bytes show that the copy does not pass through it.
    std::string bytes = "Ask 40 1\r\n\x1A\0binary"s;
    writeFile("QA/A.Q-A", bytes);
    CopyResult result = copyScriptFile("QA/A.Q-A", "QA/b.q-a");
    EXPECT_TRUE(result.copied) << result.problem;
    EXPECT_EQ(readFile("QA/b.q-a"), bytes);
    EXPECT_EQ(entriesIn("QA"), 2u);
}

// Each row names the file without its folder in the expected message. What was kept depends on the
// destination: an existing script is said to be as it was, otherwise nothing was written.
TEST_F(CopyScript, FailuresSayWhyAndLeaveTheDestination) {
    struct Case {
        const char* what;
        const char* source;
        const char* dest;
        std::string problem;
        std::string kept;
    } cases[] = {
        {"no source", "QA/MISSING.Q-A", "QA/OLD.q-a",
         "Unable to open MISSING.Q-A: No such file or directory",
         "OLD.q-a on the disk is as it was."},
        {"source is a folder", "QA/DIR.Q-A", "QA/new.q-a", "Unable to open DIR.Q-A: Is a directory",
         "Nothing was written."},
        {"no folder for the copy", "QA/A.Q-A", "QA/NO/new.q-a",
         "Unable to create a file beside new.q-a: No such file or directory",
         "Nothing was written."},
        {"destination is a folder", "QA/A.Q-A", "QA/DIR.Q-A",
         "DIR.Q-A is not a script file: it was left alone.", "Nothing was written."},
    };
    // These three entries are what the count in the loop expects after each case. MISSING.Q-A is
    // left out on purpose.
    writeFile("QA/A.Q-A", "Quit\r\n");
    writeFile("QA/OLD.q-a", "the old one");
    fs::create_directories("QA/DIR.Q-A");
    for (const Case& c : cases) {
        CopyResult result = copyScriptFile(c.source, c.dest);
        EXPECT_FALSE(result.copied) << c.what;
        EXPECT_EQ(result.problem, c.problem) << c.what;
        EXPECT_EQ(result.kept, c.kept) << c.what;
        EXPECT_EQ(entriesIn("QA"), 3u) << c.what << ": nothing is left behind";
    }
    EXPECT_EQ(readFile("QA/OLD.q-a"), "the old one");
}

TEST_F(CopyScript, CopyThatFailsPartWayLeavesTheOldDestinationWhole) {
    writeFile("QA/BIG.Q-A", std::string(100000, 'x'));
    writeFile("QA/OLD.q-a", "the old one");
    CopyResult result;
    {
        // The limit lasts only for this block and starts after BIG.Q-A is written, since its
        // 100000 bytes would not fit under 50000. The result is declared outside so that it
        // outlives the block.
        FileSizeLimit full(50000);
        result = copyScriptFile("QA/BIG.Q-A", "QA/OLD.q-a");
    }
    EXPECT_FALSE(result.copied);
    EXPECT_EQ(result.problem, "Unable to write the copy OLD.q-a: File too large");
    EXPECT_EQ(result.kept, "OLD.q-a on the disk is as it was.");
    EXPECT_EQ(readFile("QA/OLD.q-a"), "the old one");
    EXPECT_EQ(entriesIn("QA"), 2u) << "the part-way copy is gone";
}

TEST_F(CopyScript, ExistingDestinationKeepsItsPermissionBits) {
    writeFile("QA/A.Q-A", "Quit\r\n");
    writeFile("QA/OLD.q-a", "the old one");
    // The copy arrives as a new file, so these bits survive only if they are carried over from the
    // file it replaces.
    fs::permissions("QA/OLD.q-a", fs::perms(0600));
    ASSERT_TRUE(copyScriptFile("QA/A.Q-A", "QA/OLD.q-a").copied);
    EXPECT_EQ(fs::status("QA/OLD.q-a").permissions(), fs::perms(0600));
    EXPECT_EQ(readFile("QA/OLD.q-a"), "Quit\r\n");
}

TEST_F(CopyScript, LinkAtTheDestinationIsReplacedNotWrittenThrough) {
    writeFile("QA/A.Q-A", "Quit\r\n");
    writeFile("elsewhere.txt", "outside the folder");
    // A link's target is read from the link's own folder, so this points to the file beside QA.
    fs::create_symlink("../elsewhere.txt", "QA/link.q-a");
    ASSERT_TRUE(copyScriptFile("QA/A.Q-A", "QA/link.q-a").copied);
    EXPECT_EQ(readFile("elsewhere.txt"), "outside the folder");
    // Checks the name itself, as is_symlink does not follow links. Writing through the link would
    // have changed elsewhere.txt and left the link in place.
    EXPECT_FALSE(fs::is_symlink("QA/link.q-a"));
    EXPECT_EQ(readFile("QA/link.q-a"), "Quit\r\n");
}

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/hangup_rescue.h"
#include "app/script_store.h"
#include "editor/session_store.h"
#include "script/script_writer.h"
#include "support/program_state.h"
#include "support/scoped_variable.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

bool realWriter(std::FILE* file) {
    return writeScript(file, lineStore);
}

// Fails its first write (after writing part of the script), then writes
// as the real writer does: a disk that filled up in one place.
int writesToFail = 0;
bool failingOnce(std::FILE* file) {
    if (writesToFail > 0) {
        --writesToFail;
        std::fputs("Qu", file);
        errno = ENOSPC;
        return false;
    }
    return writeScript(file, lineStore);
}

// Where a file below the current directory is, as the notice names it.
std::string absolute(const fs::path& path) {
    fs::path full = fs::absolute(path);
    return (fs::canonical(full.parent_path()) / full.filename()).string();
}

int permissionsOf(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return static_cast<int>(info.st_mode & 0777);
}

class HangupRescue : public ::testing::Test {
  protected:
    void SetUp() override {
        writeFile("QA/FOO.Q-A", "ask 40 1\r\n");
        writeFile("QA/FOO.bak", "older");
        createScriptStore(lineStore);
        setLine(lineStore.lines[0], CMD_QUIT, " ");
        lineStore.count = 1;
    }
    void TearDown() override {
        resetProgramState();
        writesToFail = 0;
    }

    WorkingTempDirectory directory;
};

}  // namespace

// The rescue acts on the script's own name only: a case twin of a rescue
// name is another file, and a link standing under a rescue name is a name
// taken, not a way to write elsewhere.
TEST_F(HangupRescue, WritesTheOpenScriptBesideItAndNeverOverAFile) {
    writeFile("QA/foo.q-a.SAVE", "a twin's rescue");
    writeFile("elsewhere", "not to be written");
    fs::create_symlink("../elsewhere", "QA/FOO.Q-A.save2");
    noteScriptOpen("QA/FOO.Q-A");
    EXPECT_EQ(rescueOpenScript(realWriter)->path, absolute("QA/FOO.Q-A.save"));
    EXPECT_EQ(rescueOpenScript(realWriter)->path, absolute("QA/FOO.Q-A.save3"));
    EXPECT_EQ(readFile("QA/FOO.Q-A.save"), "Quit\r\n");
    EXPECT_EQ(readFile("QA/FOO.Q-A.save3"), "Quit\r\n");
    EXPECT_EQ(readFile("QA/foo.q-a.SAVE"), "a twin's rescue");
    EXPECT_EQ(readFile("elsewhere"), "not to be written");
    EXPECT_EQ(readFile("QA/FOO.Q-A"), "ask 40 1\r\n");
    EXPECT_EQ(readFile("QA/FOO.bak"), "older");
    EXPECT_EQ(std::distance(fs::directory_iterator("QA"), {}), 6);
}

TEST_F(HangupRescue, ScriptWithTheLongestNameIsRescuedUnderANameThatFits) {
    std::string name = std::string(251, 'n') + ".q-a";
    noteScriptOpen("QA/" + name);
    std::string expected = std::string(248, 'n') + ".save";
    EXPECT_EQ(rescueOpenScript(realWriter)->path, absolute("QA/" + expected));
    EXPECT_EQ(readFile("QA/" + expected), "Quit\r\n");
}

TEST_F(HangupRescue, WritesNothingWhileNoScriptIsOpen) {
    noteScriptOpen("QA/FOO.Q-A");
    noteScriptClosed();
    std::optional<RescueFile> rescue = rescueOpenScript(realWriter);
    EXPECT_FALSE(rescue.has_value());
    EXPECT_EQ(rescueNotice(rescue), "");
    EXPECT_EQ(std::distance(fs::directory_iterator("QA"), {}), 2);
}

TEST_F(HangupRescue, NewScriptIsRescuedToo) {
    noteScriptOpen("QA/new.q-a");
    EXPECT_EQ(rescueOpenScript(realWriter)->path, absolute("QA/new.q-a.save"));
    EXPECT_EQ(readFile("QA/new.q-a.save"), "Quit\r\n");
    EXPECT_FALSE(fs::exists("QA/new.q-a"));
}

// The places in their order: the script's folder, the current directory,
// $HOME, $TMPDIR. Each case takes away the first few of them (removed, the
// one way that keeps even root from writing there) and expects the next.
TEST_F(HangupRescue, FallsBackPlaceByPlaceWhenAFolderTakesNoFile) {
    const std::vector<std::string> places = {"qa", "run", "home", "tmp"};
    for (std::size_t gone = 0; gone <= places.size(); ++gone) {
        fs::path root = fs::canonical(directory.path()) / ("case" + std::to_string(gone));
        for (const std::string& place : places) {
            fs::create_directories(root / place);
        }
        writeFile(root / "qa/FOO.Q-A", "ask 40 1\r\n");
        ScopedVariable home("HOME", (root / "home").string());
        ScopedVariable temporary("TMPDIR", (root / "tmp").string());
        fs::current_path(root / "run");
        noteScriptOpen((root / "qa/FOO.Q-A").string());
        for (std::size_t i = 0; i < gone; ++i) {
            fs::remove_all(root / places[i]);
        }

        std::optional<RescueFile> rescue = rescueOpenScript(realWriter);
        fs::current_path(directory.path());
        ASSERT_TRUE(rescue.has_value());
        if (gone == places.size()) {
            EXPECT_EQ(rescue->path, "");
            EXPECT_EQ(rescue->problem, std::strerror(ENOENT));
            EXPECT_EQ(rescueNotice(rescue),
                      "zemlor: the open script could not be written anywhere: " +
                          std::string(std::strerror(ENOENT)) + "\n");
            continue;
        }
        fs::path expected = root / places[gone] / "FOO.Q-A.save";
        EXPECT_EQ(rescue->path, expected.string()) << gone << " places gone";
        EXPECT_EQ(readFile(expected), "Quit\r\n") << gone << " places gone";
        EXPECT_EQ(rescueNotice(rescue),
                  "zemlor: the open script was written to " + expected.string() + "\n");
        if (gone > 0) {
            EXPECT_EQ(permissionsOf(expected), 0600) << "others may look in " << places[gone];
        }
    }
}

// A fallback place is numbered as the script's folder is: an earlier rescue
// there stays as it is.
TEST_F(HangupRescue, AFallbackPlaceNeverTakesAFileThatIsThere) {
    writeFile("FOO.Q-A.save", "an earlier rescue");
    noteScriptOpen("gone/FOO.Q-A");
    EXPECT_EQ(rescueOpenScript(realWriter)->path, absolute("FOO.Q-A.save2"));
    EXPECT_EQ(readFile("FOO.Q-A.save"), "an earlier rescue");
    EXPECT_EQ(readFile("FOO.Q-A.save2"), "Quit\r\n");
}

// A place where the write fails keeps no half-written file; the next place
// gets the script whole.
TEST_F(HangupRescue, AFailedWriteLeavesNoTraceAndTheNextPlaceIsTried) {
    fs::create_directories("run");
    fs::current_path("run");
    noteScriptOpen("../QA/FOO.Q-A");
    writesToFail = 1;
    std::optional<RescueFile> rescue = rescueOpenScript(failingOnce);
    fs::current_path(directory.path());
    EXPECT_FALSE(fs::exists("QA/FOO.Q-A.save"));
    EXPECT_EQ(rescue->path, absolute("run/FOO.Q-A.save"));
    EXPECT_EQ(readFile("run/FOO.Q-A.save"), "Quit\r\n");
}

TEST(HangupRescueNotice, SaysWhereTheScriptWentOrWhyItWentNowhere) {
    EXPECT_EQ(rescueNotice(RescueFile{"/home/sysop/qa/FOO.Q-A.save", ""}),
              "zemlor: the open script was written to /home/sysop/qa/FOO.Q-A.save\n");
    EXPECT_EQ(rescueNotice(RescueFile{"", "Permission denied"}),
              "zemlor: the open script could not be written anywhere: Permission denied\n");
    EXPECT_EQ(rescueNotice(std::nullopt), "");
}

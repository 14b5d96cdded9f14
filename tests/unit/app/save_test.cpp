/*
 * Runs saves and the save question against real files in a scratch QA folder and compares the
 * folder's whole contents, names and bytes, with what each case expects. The script text comes
 * from the shared lineStore, which a test fills first. The writer function handed to saveScript
 * decides whether the write succeeds, fails at once or fails only after it has reported success.
 * Screen checks read the scripted terminal, whose queued keys answer the prompt; when they run
 * out, KeysExhausted ends the prompt with its boxes still up to be examined.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <map>
#include <string>

#include "app/save_prompt.h"
#include "app/script_directory.h"
#include "app/script_save.h"
#include "app/script_store.h"
#include "editor/session_store.h"
#include "screen/windows.h"
#include "script/script_writer.h"
#include "unit/app/script_folder_fixture.h"

namespace {

using Files = std::map<std::string, std::string>;

// Every file of a folder with its bytes.
Files filesIn(const std::filesystem::path& folder) {
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // A subfolder gets a marker instead of bytes, so a folder standing in the backup's way
        // shows up in the comparison too.
        files[entry.path().filename().string()] =
            entry.is_regular_file() ? readFile(entry.path()) : "<dir>";
    }
    return files;
}

bool realWriter(std::FILE* file) {
    return writeScript(file, lineStore);
}

// A disk that fills up halfway through the script.
bool fullDiskWriter(std::FILE* file) {
    std::fputs("Ask 40 1\r\n", file);
    // Set after the write, which may change errno itself; the reason at the end of the failure
    // message comes from this value.
    errno = ENOSPC;
    return false;
}

// Writes look fine, but nothing of them can reach the file.
bool lostFileWriter(std::FILE* file) {
    // Closing the descriptor beneath the stream makes the next operation that needs it fail with
    // EBADF, the "Bad file descriptor" the test expects.
    std::fputs("Quit\r\n", file);
    ::close(::fileno(file));
    // Success is claimed here, so saveScript has to notice the loss itself after the writer has
    // returned.
    return true;
}

// The terminal of the running test, for writers that look at it.
const ScriptedTerminal* watchedTerminal = nullptr;

// Writes the script after checking that the terminal already shows "Saving".
bool writerThatLooksAtTheTerminal(std::FILE* file) {
    // Columns 37 to 42 hold the six letters of the word. If they are not shown yet, the writer
    // returns false without writing and the save fails, which is how the test learns of it.
    return ScreenPicture(watchedTerminal->lastCells).rowText(17, 37, 42) == "Saving" &&
           writeScript(file, lineStore);
}

// The one-line scripts of these tests.
void storeOneLine(CommandCode code, const char* text) {
    createScriptStore(lineStore);
    setLine(lineStore.lines[0], code, text);
    // setLine gets only the record, not the store, so the count is raised here to make the line
    // part of the script.
    lineStore.count = 1;
}

// A folder that the process cannot write into, also when it runs as root:
// root's writes go through any permission, so for the test's duration the
// process acts as an unprivileged user.
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(const char* folder) : path(folder) {
        ::chmod(path, 0555);
        // Only the effective user changes, so the destructor can take root's rights back.
        if (::geteuid() == 0) {
            becameNobody = ::seteuid(65534) == 0;
        }
    }
    ~ReadOnlyFolder() {
        // Root's rights return before the chmod, because the unprivileged user does not own the
        // folder and could not change its mode.
        if (becameNobody) {
            (void)::seteuid(0);
        }
        ::chmod(path, 0755);
    }
    // False when seteuid failed and the process is still root, whose writes the folder's mode
    // would not stop.
    bool inForce() const { return ::geteuid() != 0; }

  private:
    const char* path;
    bool becameNobody = false;
};

}  // namespace

class SaveScript : public ScriptFolderTest {
  protected:
    void SetUp() override {
        ScriptFolderTest::SetUp();
        defineWindow(0, 0, 24, 79, SLOT_FULL_SCREEN, 0);
    }
};

TEST_F(SaveScript, NewScriptIsWrittenWithoutABackup) {
    storeOneLine(CMD_QUIT, " ");
    SaveResult result = saveScript(scriptFilesFor("NEW.q-a"), realWriter);
    EXPECT_TRUE(result.saved) << result.problem;
    // Comparing the whole folder also shows that neither a backup nor a temporary file was left.
    EXPECT_EQ(filesIn("QA"), (Files{{"NEW.q-a", "Quit\r\n"}}));
    // saveScript leaves the word standing after a successful save; runSavePrompt is what puts the
    // old screen back.
    EXPECT_EQ(rowText(17, 37, 42), "Saving");
    EXPECT_TRUE(allAttr(17, 37, 42, 79));
}

TEST_F(SaveScript, SavingIsOnTheTerminalBeforeTheWriteStarts) {
    storeOneLine(CMD_QUIT, " ");
    // A writer receives nothing but the FILE, so it reaches the terminal through this pointer,
    // which must be set before the save.
    watchedTerminal = &terminal;
    SaveResult result = saveScript(scriptFilesFor("NEW.q-a"), writerThatLooksAtTheTerminal);
    EXPECT_TRUE(result.saved) << "the write began with \"Saving\" not yet shown";
}

TEST_F(SaveScript, PreviousVersionBecomesTheBackupAtEverySave) {
    writeFile("QA/FOO.Q-A", "ask 40 1\r\n");
    writeFile("QA/foo.BAK", "an old backup");
    ScriptFiles files = scriptFilesFor("FOO.Q-A");
    // The existing backup is found whatever its case, so foo.BAK is reused and no second FOO.bak
    // appears beside it.
    EXPECT_EQ(backupHostPath(files.hostScript), "QA/foo.BAK");

    storeOneLine(CMD_ASK, "40 2");
    ASSERT_TRUE(saveScript(files, realWriter).saved);
    // The text that was on the disk moves to the backup, replacing "an old backup"; the next save
    // moves "Ask 40 2" there in the same way.
    EXPECT_EQ(filesIn("QA"), (Files{{"FOO.Q-A", "Ask 40 2\r\n"}, {"foo.BAK", "ask 40 1\r\n"}}));

    setLine(lineStore.lines[0], CMD_ENDIF, "");
    ASSERT_TRUE(saveScript(files, realWriter).saved);
    EXPECT_EQ(filesIn("QA"), (Files{{"FOO.Q-A", "Endif \r\n"}, {"foo.BAK", "Ask 40 2\r\n"}}));
}

// A backup that is the script's own file under a second name (linked by
// hand, or by a save killed before its rename) already holds the version.
TEST_F(SaveScript, BackupThatIsTheScriptItselfIsKeptWithNothingLeftBehind) {
    writeFile("QA/FOO.Q-A", "ask 40 1\r\n");
    // Both names now share one file. Writing the new text into it in place would change the backup
    // as well, so the old text in FOO.bak shows that the save wrote a separate file.
    std::filesystem::create_hard_link("QA/FOO.Q-A", "QA/FOO.bak");
    storeOneLine(CMD_QUIT, " ");
    ASSERT_TRUE(saveScript(scriptFilesFor("FOO.Q-A"), realWriter).saved);
    EXPECT_EQ(filesIn("QA"), (Files{{"FOO.Q-A", "Quit\r\n"}, {"FOO.bak", "ask 40 1\r\n"}}));
}

TEST_F(SaveScript, ScriptAndItsBackupKeepTheNameItHasOnTheDisk) {
    writeFile("QA/FOO.Q-A", "Quit\r\n");
    storeOneLine(CMD_CLEARSCREEN, " ");
    ASSERT_TRUE(saveScript(scriptFilesFor("foo.q-a"), realWriter).saved);  // typed at N
    EXPECT_EQ(filesIn("QA"), (Files{{"FOO.Q-A", "Clearscreen\r\n"}, {"FOO.bak", "Quit\r\n"}}));
}

TEST_F(SaveScript, BackupNamesCutAtTheLastDot) {
    const std::array<std::array<const char*, 2>, 4> cases = {{
        {"FOO.Q-A", "FOO.bak"},
        {"foo.q-a", "foo.bak"},
        {"a.b.q-a", "a.b.bak"},
        {"noext", "noext.bak"},
    }};
    // "a.b.q-a" loses only ".q-a" and becomes "a.b.bak"; "noext" has no dot to cut at and simply
    // gains the ending.
    for (const auto& [name, backup] : cases) {
        EXPECT_EQ(backupNameOf(name), backup) << name;
    }
    scriptDirectory = "";
    EXPECT_EQ(scriptFilesFor("X.Q-A").hostScript, "X.Q-A");
}

TEST_F(SaveScript, FailedSaveChangesNothingOnTheDiskAndSaysWhy) {
    // The two writers fail at different stages, one inside the write and one after it, yet the
    // disk must end up the same.
    struct Case {
        const char* what;
        ScriptWriter writer;
        std::string problem;
    } cases[] = {
        {"full disk", fullDiskWriter, "Unable to write FOO.Q-A: No space left on device"},
        {"lost file", lostFileWriter, "Unable to write FOO.Q-A: Bad file descriptor"},
    };
    // An old backup is included because a save that renewed it before failing would leave "ask 40
    // 1" in FOO.bak.
    const Files before = {{"FOO.Q-A", "ask 40 1\r\n"}, {"FOO.bak", "an old backup"}};
    for (const Case& c : cases) {
        for (const auto& [name, bytes] : before) {
            writeFile("QA/" + name, bytes);
        }
        storeOneLine(CMD_QUIT, " ");
        SaveResult result = saveScript(scriptFilesFor("FOO.Q-A"), c.writer);
        EXPECT_FALSE(result.saved) << c.what;
        EXPECT_EQ(result.problem, c.problem) << c.what;
        EXPECT_EQ(result.kept, "FOO.Q-A on the disk is as it was.") << c.what;
        EXPECT_EQ(filesIn("QA"), before) << c.what << ": no file is left behind";
    }
}

TEST_F(SaveScript, ReadOnlyFolderIsReportedAndLeavesTheScript) {
    writeFile("QA/FOO.Q-A", "ask 40 1\r\n");
    storeOneLine(CMD_QUIT, " ");
    // Declared outside the block so that the checks run after the folder's mode and the user are
    // restored.
    SaveResult result;
    {
        ReadOnlyFolder readOnly("QA");
        if (!readOnly.inForce()) {
            GTEST_SKIP() << "cannot give up root's rights here";
        }
        result = saveScript(scriptFilesFor("FOO.Q-A"), realWriter);
    }
    EXPECT_FALSE(result.saved);
    // The script's own permissions do not matter here: the save needs a new file beside it, and
    // the folder refuses that.
    EXPECT_EQ(result.problem, "Unable to create a file beside FOO.Q-A: Permission denied");
    EXPECT_EQ(filesIn("QA"), (Files{{"FOO.Q-A", "ask 40 1\r\n"}}));
    EXPECT_EQ(rowText(17, 37, 42), "      ") << "nothing was being saved";
}

TEST_F(SaveScript, BackupThatCannotBeMadeStopsTheSave) {
    writeFile("QA/FOO.Q-A", "ask 40 1\r\n");
    // The folder is not empty, so a rename cannot replace it.
    writeFile("QA/FOO.bak/inside", "x");  // a folder in the backup's way
    storeOneLine(CMD_QUIT, " ");
    SaveResult result = saveScript(scriptFilesFor("FOO.Q-A"), realWriter);
    EXPECT_FALSE(result.saved);
    // Only the start is compared, since the reason after the colon depends on which system call
    // fails.
    EXPECT_EQ(result.problem.rfind("Unable to make the backup FOO.bak: ", 0), 0u) << result.problem;
    EXPECT_EQ(filesIn("QA"), (Files{{"FOO.Q-A", "ask 40 1\r\n"}, {"FOO.bak", "<dir>"}}));
}

TEST_F(SaveScript, NewScriptThatCannotBeCreatedIsReported) {
    storeOneLine(CMD_QUIT, " ");
    scriptDirectory = "NO\\SUCH";
    SaveResult result = saveScript(scriptFilesFor("NEW.q-a"), realWriter);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.problem, "Unable to create a file beside NEW.q-a: No such file or directory");
    // With no earlier script on the disk there is nothing to call unchanged, so this wording
    // differs from that of a failed resave.
    EXPECT_EQ(result.kept, "Nothing was written.");
}

class SavePrompt : public SaveScript {
  protected:
    // Made once the script directory is set.
    ScriptFiles files;

    void SetUp() override {
        SaveScript::SetUp();
        writeFile("QA/FOO.Q-A", "ask 40 1\r\n");
        // Looked up after the file is written, so that the name on the disk can be found.
        files = scriptFilesFor("FOO.Q-A");
        // Differs from the text on the disk, so a save that should not happen would show in the
        // folder.
        storeOneLine(CMD_QUIT, " ");
        putText("the editor's screen", 20, 30, 11);
        putText("key line", 24, 0, 31);
    }
};

TEST_F(SavePrompt, AsksInItsBoxOverTheEditor) {
    EXPECT_THROW(runSavePrompt(files, realWriter), KeysExhausted);
    // Columns 25 to 57 are 33 cells: two corners and 31 of border.
    EXPECT_EQ(rowText(15, 25, 57), "\xDA" + std::string(31, '\xC4') + "\xBF");
    EXPECT_EQ(rowText(16, 25, 57), "\xB3 Save file? Y/N, ESC to return \xB3");
    EXPECT_EQ(rowText(17, 25, 57), "\xC0" + std::string(31, '\xC4') + "\xD9");
    EXPECT_TRUE(allAttr(16, 25, 57, 112));
}

TEST_F(SavePrompt, OnlyLowerCaseYAndNCloseTheScript) {
    const ScreenPicture before = screenNow();
    // Capital letters count as any other key: each returns to the editor with screen, folder and
    // store untouched.
    for (std::uint16_t key : {std::uint16_t('Y'), std::uint16_t('N'), KEYCODE_ESC, KEYCODE_ENTER,
                              std::uint16_t('x'), extendedKey(SCAN_F1)}) {
        terminal.pushKey(key);
        EXPECT_EQ(runSavePrompt(files, realWriter), SavePromptOutcome::BackToEditor) << key;
        EXPECT_EQ(screenNow(), before) << key;
        EXPECT_EQ(filesIn("QA"), (Files{{"FOO.Q-A", "ask 40 1\r\n"}})) << key;
        EXPECT_EQ(lineStore.count, 1);
    }

    terminal.pushKey('n');
    EXPECT_EQ(runSavePrompt(files, realWriter), SavePromptOutcome::Discarded);
    EXPECT_EQ(screenNow(), before);
    EXPECT_EQ(filesIn("QA"), (Files{{"FOO.Q-A", "ask 40 1\r\n"}}));

    // Saving comes last because it changes the folder that the earlier checks compare with.
    terminal.pushKey('y');
    EXPECT_EQ(runSavePrompt(files, realWriter), SavePromptOutcome::Saved);
    EXPECT_EQ(screenNow(), before);
    EXPECT_EQ(filesIn("QA"), (Files{{"FOO.Q-A", "Quit\r\n"}, {"FOO.bak", "ask 40 1\r\n"}}));
}

TEST_F(SavePrompt, FailedSaveIsExplainedAndTheQuestionComesBack) {
    terminal.pushKey('y');
    // The one key starts the save; the prompt then runs out of keys while the explanation waits to
    // be dismissed.
    EXPECT_THROW(runSavePrompt(files, fullDiskWriter), KeysExhausted);
    std::string box;
    for (int row = 8; row <= 10; ++row) {
        box += rowText(row) + "\n";
    }
    EXPECT_NE(box.find("\xBA Unable to write FOO.Q-A: No space left on device "), std::string::npos)
        << box;
    EXPECT_NE(box.find(" FOO.Q-A on the disk is as it was. "), std::string::npos) << box;
    EXPECT_NE(box.find(" Press any key to return to the question. "), std::string::npos) << box;
    EXPECT_TRUE(allAttr(7, 14, 65, 112));
    // The first message has 48 characters; with a blank on either side it fills the 50 cells
    // between the corners.
    EXPECT_EQ(rowText(7, 14, 65), "\xC9" + std::string(50, '\xCD') + "\xBB");
    EXPECT_EQ(rowText(11, 14, 65), "\xC8" + std::string(50, '\xCD') + "\xBC");
    // "Saving" is drawn on this very row, in columns 37 to 42, so the border has to be put back
    // after a failure.
    EXPECT_EQ(rowText(17, 25, 57), "\xC0" + std::string(31, '\xC4') + "\xD9")
        << "no \"Saving\" on the question's border while the failure is shown";

    clearScreen();  // the wait above ended the prompt with its box still up

    terminal.pushKeys({'y', 'x'});
    EXPECT_THROW(runSavePrompt(files, fullDiskWriter), KeysExhausted);
    EXPECT_EQ(rowText(16, 25, 57), "\xB3 Save file? Y/N, ESC to return \xB3") << "asked again";
    EXPECT_EQ(rowText(9), std::string(80, ' ')) << "the box is gone";

    // The first key fails to save, the second dismisses the explanation, and the third answers the
    // question asked again.
    terminal.pushKeys({'y', 'x', 'n'});
    EXPECT_EQ(runSavePrompt(files, fullDiskWriter), SavePromptOutcome::Discarded);
    EXPECT_EQ(lineStore.count, 1);
    EXPECT_EQ(lineStore.lines[0].code, CMD_QUIT) << "the store is as it was";
    EXPECT_EQ(filesIn("QA"), (Files{{"FOO.Q-A", "ask 40 1\r\n"}}));

    terminal.pushKeys({'y', 'x', 'y'});
    EXPECT_EQ(runSavePrompt(files, realWriter), SavePromptOutcome::Saved) << "try again";
    EXPECT_EQ(filesIn("QA"), (Files{{"FOO.Q-A", "Quit\r\n"}, {"FOO.bak", "ask 40 1\r\n"}}));
}

// The files a user chose are the only ones an editing run touches: case
// twins, folders and pipes in a script's place, read-only scripts, scripts
// changed by someone else, very long names and leftovers of killed saves.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/hangup_rescue.h"
#include "app/main_flow.h"
#include "app/save_prompt.h"
#include "app/script_save.h"
#include "editor/editor_state.h"
#include "script/line_store.h"
#include "script/script_directory.h"
#include "script/script_loader.h"
#include "script/script_writer.h"
#include "support/file_size_limit.h"
#include "support/screen_fixture.h"
#include "support/temp_dir.h"
#include "unit/app/editing_run_fixture.h"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

Files filesIn(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string kind = entry.is_directory() ? "<dir>" : entry.is_fifo() ? "<pipe>" : "";
        files[entry.path().filename().string()] = kind.empty() ? readFile(entry.path()) : kind;
    }
    return files;
}

bool realWriter(std::FILE* file) {
    return writeScript(file);
}

mode_t modeOf(const fs::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_mode & 07777;
}

// The text of rows from..to, one line each, to search in.
std::string rowsText(int from, int to) {
    std::string text;
    for (int row = from; row <= to; ++row) {
        text += screenNow().rowText(row) + "\n";
    }
    return text;
}

}  // namespace

class FileSafety : public EditingRunTest {
  protected:
    static void storeQuit() {
        lineStore.create();
        setLine(lineStore.lines[0], CMD_QUIT, " ");
        lineStore.count = 1;
    }
};

TEST_F(FileSafety, CaseTwinsAreSavedEachAsItselfWithBackupsOfTheirOwn) {
    struct Case {
        const char* opened;
        const char* twin;
        Files backups;  // after the save
    } cases[] = {
        {"foo.q-a", "FOO.Q-A", {{"foo.bak", "Display \"lower\"\r\n"}}},
        {"FOO.Q-A",
         "foo.q-a",
         {{"foo.bak", "the lower twin's backup"}, {"FOO.bak", "Display \"upper\"\r\n"}}},
    };
    for (const Case& c : cases) {
        fs::remove_all("QA");
        writeFile("QA/foo.q-a", "Display \"lower\"\r\n");
        writeFile("QA/FOO.Q-A", "Display \"upper\"\r\n");
        if (std::string(c.opened) == "FOO.Q-A") {
            writeFile("QA/foo.bak", "the lower twin's backup");
        }
        Files before = filesIn("QA");
        ScriptFiles files = scriptFilesFor(c.opened);
        ScriptFit fit;
        lineStore.count =
            static_cast<std::int16_t>(readScriptFrom(files.hostScript, c.opened, fit));
        ASSERT_TRUE(saveScript(files, realWriter).saved) << c.opened;
        Files after = filesIn("QA");
        EXPECT_EQ(after[c.twin], before[c.twin]) << c.opened << ": the twin is untouched";
        EXPECT_EQ(after[c.opened], before[c.opened]) << c.opened << ": saved as it was loaded";
        after.erase("foo.q-a");
        after.erase("FOO.Q-A");
        EXPECT_EQ(after, c.backups) << c.opened;
        lineStore.release();
    }
}

TEST_F(FileSafety, TwinOpenedByItsTypedNameIsTheOneSaved) {
    writeFile("QA/foo.q-a", "Display \"lower\"\r\n");
    writeFile("QA/FOO.Q-A", "Display \"upper\"\r\n");
    terminal.pushKey('n');
    terminal.pushText("foo");
    terminal.pushKeys({KEYCODE_ENTER, KEYCODE_ESC, 'y'});
    ASSERT_TRUE(run());
    EXPECT_EQ(filesIn("QA"), (Files{{"foo.q-a", "Display \"lower\"\r\n"},
                                    {"FOO.Q-A", "Display \"upper\"\r\n"},
                                    {"foo.bak", "Display \"lower\"\r\n"}}));
}

TEST_F(FileSafety, TwinsThatDifferOnlyInTheirExtensionKeepApartBackups) {
    writeFile("QA/foo.q-a", "Quit\r\n");
    writeFile("QA/foo.Q-A", "Endif\r\n");
    storeQuit();
    ASSERT_TRUE(saveScript(scriptFilesFor("foo.q-a"), realWriter).saved);
    ASSERT_TRUE(saveScript(scriptFilesFor("foo.Q-A"), realWriter).saved);
    EXPECT_EQ(filesIn("QA"), (Files{{"foo.q-a", "Quit\r\n"},
                                    {"foo.Q-A", "Quit\r\n"},
                                    {"foo.q-a.bak", "Quit\r\n"},
                                    {"foo.Q-A.bak", "Endif\r\n"}}));
}

TEST_F(FileSafety, FoldersAndPipesAreRefusedAtNEAndC) {
    fs::create_directories("QA/box.q-a");
    ASSERT_EQ(::mkfifo("QA/pipe.q-a", 0644), 0);
    writeFile("QA/A.Q-A", "Quit\r\n");
    struct Case {
        const char* what;
        std::vector<std::uint16_t> keys;
        const char* typed;
        const char* name;
    } cases[] = {
        {"N, folder", {'n'}, "box", "box.q-a"},
        {"N, pipe", {'n'}, "pipe", "pipe.q-a"},
        {"C onto a folder", {'c', KEYCODE_ENTER}, "box", "box.q-a"},
        {"C onto a pipe", {'c', KEYCODE_ENTER}, "pipe", "pipe.q-a"},
    };
    const Files before = filesIn("QA");
    for (const Case& c : cases) {
        clearScreen();
        for (std::uint16_t key : c.keys) {
            terminal.pushKey(key);
        }
        terminal.pushText(c.typed);
        terminal.pushKey(KEYCODE_ENTER);
        EXPECT_FALSE(run()) << c.what;
        std::string box = rowsText(7, 9);
        EXPECT_NE(
            box.find(std::string("\xBA ") + c.name + " is not a script file. Press any key. \xBA"),
            std::string::npos)
            << c.what << "\n"
            << box;
        EXPECT_EQ(filesIn("QA"), before) << c.what;
        EXPECT_EQ(lineStore.lines, nullptr) << c.what << ": no script was opened";
    }
    // After the key, the start menu is back.
    terminal.pushKeys({'n'});
    terminal.pushText("pipe");
    terminal.pushKeys({KEYCODE_ENTER, 'x'});
    EXPECT_FALSE(run());
    EXPECT_NE(rowsText(11, 11).find("<N> to create a new file"), std::string::npos);
}

TEST_F(FileSafety, CopyThatFailsSaysWhyAndGoesBackToTheMenu) {
    writeFile("QA/BIG.Q-A", std::string(100000, 'x'));
    writeFile("QA/old.q-a", "the old one");
    terminal.pushKeys({'c', KEYCODE_ENTER});
    terminal.pushText("old");
    terminal.pushKeys({KEYCODE_ENTER, 'y'});
    {
        FileSizeLimit full(50000);
        EXPECT_FALSE(run());
    }
    std::string box = rowsText(7, 11);
    EXPECT_NE(box.find("\xBA Unable to write the copy old.q-a: File too large "), std::string::npos)
        << box;
    EXPECT_NE(box.find(" old.q-a on the disk is as it was. "), std::string::npos) << box;
    EXPECT_NE(box.find(" Press any key to continue. "), std::string::npos) << box;
    EXPECT_EQ(filesIn("QA"),
              (Files{{"BIG.Q-A", std::string(100000, 'x')}, {"old.q-a", "the old one"}}));

    clearScreen();
    terminal.pushKeys({'c', KEYCODE_ENTER});
    terminal.pushText("old");
    terminal.pushKeys({KEYCODE_ENTER, 'y', 'x'});
    {
        FileSizeLimit full(50000);
        EXPECT_FALSE(run());
    }
    EXPECT_TRUE(allAttr(24, 0, 79, 16));
    EXPECT_NE(rowsText(11, 11).find("<N> to create a new file"), std::string::npos);
}

TEST_F(FileSafety, ScriptReplacedByAFolderWhileOpenIsLeftAlone) {
    writeFile("QA/FOO.Q-A", "Quit\r\n");
    ScriptFiles files = scriptFilesFor("FOO.Q-A");
    fs::remove("QA/FOO.Q-A");
    fs::create_directories("QA/FOO.Q-A/inside");
    storeQuit();
    SaveResult result = saveScript(files, realWriter);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.problem, "FOO.Q-A is not a script file: it was left alone.");
    EXPECT_EQ(result.kept, "Nothing was written.");
    EXPECT_EQ(filesIn("QA"), (Files{{"FOO.Q-A", "<dir>"}}));
    EXPECT_TRUE(fs::exists("QA/FOO.Q-A/inside"));
}

TEST_F(FileSafety, SaveKeepsThePermissionBitsAndRefusesAReadOnlyScript) {
    writeFile("QA/OWN.Q-A", "Quit\r\n");
    fs::permissions("QA/OWN.Q-A", fs::perms(0640));
    storeQuit();
    ASSERT_TRUE(saveScript(scriptFilesFor("OWN.Q-A"), realWriter).saved);
    EXPECT_EQ(modeOf("QA/OWN.Q-A"), 0640u);

    writeFile("QA/RO.Q-A", "Endif\r\n");
    fs::permissions("QA/RO.Q-A", fs::perms(0444));
    SaveResult result = saveScript(scriptFilesFor("RO.Q-A"), realWriter);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.problem, "RO.Q-A is read-only, so it was not replaced.");
    EXPECT_EQ(result.kept, "RO.Q-A on the disk is as it was.");
    EXPECT_EQ(readFile("QA/RO.Q-A"), "Endif\r\n");
    EXPECT_EQ(modeOf("QA/RO.Q-A"), 0444u);
    EXPECT_FALSE(fs::exists("QA/RO.bak"));
}

TEST_F(FileSafety, ReadOnlyScriptBringsTheQuestionBack) {
    writeFile("QA/RO.Q-A", "Endif\r\n");
    fs::permissions("QA/RO.Q-A", fs::perms(0444));
    terminal.pushKeys({'e', KEYCODE_ENTER, KEYCODE_ESC, 'y'});
    EXPECT_FALSE(run());
    std::string box = rowsText(7, 11);
    EXPECT_NE(box.find(" RO.Q-A is read-only, so it was not replaced. "), std::string::npos) << box;
    clearScreen();
    terminal.pushKeys({'e', KEYCODE_ENTER, KEYCODE_ESC, 'y', 'x', 'n'});
    EXPECT_TRUE(run()) << "the question came back and n discards";
    EXPECT_EQ(filesIn("QA"), (Files{{"RO.Q-A", "Endif\r\n"}}));
}

TEST_F(FileSafety, ScriptChangedOnDiskIsSavedOnlyAfterAYes) {
    writeFile("QA/FOO.Q-A", "Quit\r\n");
    ScriptFiles files = scriptFilesFor("FOO.Q-A");
    writeFile("QA/FOO.Q-A", "Endif\r\nQuit\r\n");  // someone else's save
    storeQuit();
    EXPECT_TRUE(changedOnDisk(files));

    terminal.pushKey('y');
    EXPECT_THROW(runSavePrompt(files, realWriter), KeysExhausted);
    EXPECT_NE(rowsText(16, 16).find(
                  "\xB3 FOO.Q-A was changed on disk since it was loaded. Save anyway? Y/N \xB3"),
              std::string::npos)
        << rowsText(15, 17);
    EXPECT_EQ(filesIn("QA"), (Files{{"FOO.Q-A", "Endif\r\nQuit\r\n"}}));

    terminal.pushKeys({'y', 'n'});
    EXPECT_THROW(runSavePrompt(files, realWriter), KeysExhausted);
    EXPECT_NE(rowsText(16, 16).find("Save file? Y/N, ESC to return"), std::string::npos)
        << "N returns to the save question";
    EXPECT_EQ(filesIn("QA"), (Files{{"FOO.Q-A", "Endif\r\nQuit\r\n"}}));

    terminal.pushKeys({'y', 'Y'});
    EXPECT_EQ(runSavePrompt(files, realWriter), SavePromptOutcome::Saved);
    EXPECT_EQ(filesIn("QA"), (Files{{"FOO.Q-A", "Quit\r\n"}, {"FOO.bak", "Endif\r\nQuit\r\n"}}))
        << "the other version became the backup";
}

TEST_F(FileSafety, NewScriptMadeByAnotherMeanwhileIsAskedAboutToo) {
    ScriptFiles files = scriptFilesFor("NEW.q-a");
    EXPECT_FALSE(changedOnDisk(files));
    writeFile("QA/NEW.q-a", "Quit\r\n");
    EXPECT_TRUE(changedOnDisk(files));
    fs::remove("QA/NEW.q-a");
    EXPECT_FALSE(changedOnDisk(files)) << "nothing is lost by writing a script that went away";
}

TEST_F(FileSafety, LongestNameIsSavedAndItsFailuresShowTheirReasonWhole) {
    std::string name = std::string(251, 'n') + ".q-a";  // 255 bytes, the limit
    writeFile("QA/" + name, "Quit\r\n");
    storeQuit();
    setLine(lineStore.lines[0], CMD_ENDIF, " ");
    SaveResult saved = saveScript(scriptFilesFor(name), realWriter);
    EXPECT_TRUE(saved.saved) << saved.problem;
    EXPECT_EQ(readFile("QA/" + name), "Endif\r\n");

    fs::permissions("QA/" + name, fs::perms(0444));
    SaveResult refused = saveScript(scriptFilesFor(name), realWriter);
    ASSERT_FALSE(refused.saved);
    EXPECT_LE(refused.problem.size(), 76u) << refused.problem;
    EXPECT_NE(refused.problem.find("nnn~.q-a is read-only, so it was not replaced."),
              std::string::npos)
        << refused.problem;
    EXPECT_NE(refused.kept.find("~.q-a on the disk is as it was."), std::string::npos)
        << refused.kept;
}

TEST_F(FileSafety, LeftoversOfKilledSavesGoAtTheNextSave) {
    writeFile("QA/FOO.Q-A", "Quit\r\n");
    // A process number that no process has: pid_max is at most 4194304.
    writeFile("QA/.FOO.Q-A.4194305.0", "half a save");
    std::string running = ".FOO.Q-A." + std::to_string(::getppid()) + ".0";
    writeFile("QA/" + running, "a save going on now");
    writeFile("QA/.BAR.Q-A.4194305.0", "another script's");
    storeQuit();
    ASSERT_TRUE(saveScript(scriptFilesFor("FOO.Q-A"), realWriter).saved);
    EXPECT_EQ(filesIn("QA"), (Files{{"FOO.Q-A", "Quit\r\n"},
                                    {"FOO.bak", "Quit\r\n"},
                                    {running, "a save going on now"},
                                    {".BAR.Q-A.4194305.0", "another script's"}}));
}

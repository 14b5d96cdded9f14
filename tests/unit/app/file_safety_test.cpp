// The files a user chose are the only ones an editing run touches: case
// twins, folders and pipes in a script's place, read-only scripts, scripts
// changed by someone else, scripts that are symbolic links, other users'
// files, very long names and leftovers of killed saves.
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/hangup_rescue.h"
#include "app/main_flow.h"
#include "app/save_prompt.h"
#include "app/script_directory.h"
#include "app/script_save.h"
#include "app/script_store.h"
#include "editor/editor_state.h"
#include "editor/session_store.h"
#include "script/script_loader.h"
#include "script/script_writer.h"
#include "support/file_size_limit.h"
#include "support/screen_fixture.h"
#include "support/temp_dir.h"
#include "unit/app/editing_run_fixture.h"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

// Takes a snapshot of a folder as names and contents, so that one comparison checks the texts and
// also that no work file or unexpected backup is left. Names starting with a dot are listed too.
Files filesIn(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // A pipe gets a marker instead of being read: opening a pipe to read waits until someone
        // opens it for writing, which would hang the test. The checks follow symbolic links, so a
        // link to a script is shown with its target's text.
        std::string kind = entry.is_directory() ? "<dir>" : entry.is_fifo() ? "<pipe>" : "";
        files[entry.path().filename().string()] = kind.empty() ? readFile(entry.path()) : kind;
    }
    return files;
}

bool realWriter(std::FILE* file) {
    return writeScript(file, lineStore);
}

mode_t modeOf(const fs::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    // Drops the file type bits and keeps the permission, set-id and sticky bits: a regular file's
    // 0100640 comes out as 0640.
    return info.st_mode & 07777;
}

// Where a symbolic link points, as written in it; "" for anything else.
std::string linkOf(const fs::path& path) {
    // With an error code the call returns an empty path instead of throwing, so a link that a save
    // had replaced by a plain file shows up as a failed comparison with its target.
    std::error_code notALink;
    return fs::read_symlink(path, notALink).string();
}

// The file system stamps change times from a clock that moves in steps of a
// few milliseconds; a change made in the same step as the stamp would not
// show. Waits until a file touched now gets a later change time.
void waitForTheClockToPass(std::int64_t changedNs) {
    // The probe's time has to be strictly later: an equal stamp keeps the loop going, and each
    // pass rewrites the probe to give it a new one. The probe lies beside QA, not in it, so it
    // stays out of the snapshots of QA.
    while (stampFile("clock-probe").changedNs <= changedNs) {
        writeFile("clock-probe", "x");
        ::usleep(1000);
    }
    fs::remove("clock-probe");
}

// The groups a process acts with: its group and the further groups it is a
// member of.
struct Groups {
    gid_t group;
    std::vector<gid_t> memberOf;
};

// For its scope the process acts as an unprivileged user (nobody, or the
// user given, with the groups given or root's), so that the rules for other
// users' files apply; it must be root to begin with. The test's folder is
// opened to everyone for that time.
class ActingAs {
  public:
    static constexpr uid_t NOBODY = 65534;

    explicit ActingAs(uid_t user = NOBODY, const std::optional<Groups>& groups = std::nullopt) {
        // Without root nothing is changed and inForce() stays false; each test that uses this
        // class checks for root or asks inForce() before it relies on the other identity.
        if (::geteuid() != 0) {
            return;
        }
        fs::permissions(".", fs::perms(0755));
        if (groups) {
            // The first call, with a size of 0, only returns the number of groups; the second
            // fills the list that the destructor gives back.
            rootGroups.resize(static_cast<std::size_t>(::getgroups(0, nullptr)));
            ::getgroups(static_cast<int>(rootGroups.size()), rootGroups.data());
            rootGroup = ::getegid();
            // Set before the changes, so that the destructor also undoes a half-done switch, as
            // when setgroups succeeds and setegid fails.
            changedGroups = true;
            // The groups have to change while the process is still root; after seteuid it would no
            // longer have the right to change them.
            if (::setgroups(groups->memberOf.size(), groups->memberOf.data()) != 0 ||
                ::setegid(groups->group) != 0) {
                return;
            }
        }
        // Changes the effective user only. The real user stays root, which is what lets the
        // destructor call seteuid(0).
        acting = ::seteuid(user) == 0;
    }
    // Goes back in the opposite order: root first, as restoring the groups needs its rights. It
    // runs at the end of the scope, also when a test leaves it through GTEST_SKIP or a failed
    // ASSERT.
    ~ActingAs() {
        if (acting) {
            (void)::seteuid(0);
        }
        if (changedGroups) {
            (void)::setegid(rootGroup);
            (void)::setgroups(rootGroups.size(), rootGroups.data());
        }
    }
    ActingAs(const ActingAs&) = delete;
    ActingAs& operator=(const ActingAs&) = delete;
    bool inForce() const { return acting; }

  private:
    bool acting = false;
    bool changedGroups = false;
    gid_t rootGroup = 0;
    std::vector<gid_t> rootGroups;
};

// The text of rows from..to, one line each, to search in.
std::string rowsText(int from, int to) {
    std::string text;
    // Both ends are included, so rowsText(7, 9) gives three rows. The line breaks keep a search
    // from matching text that runs from the end of one row into the next.
    for (int row = from; row <= to; ++row) {
        text += screenNow().rowText(row) + "\n";
    }
    return text;
}

}  // namespace

class FileSafety : public EditingRunTest {
  protected:
    // Fills the store with the single line Quit, which realWriter writes as "Quit\r\n". Where the
    // script on the disk holds "Endif\r\n", the contents then tell the new version from the old
    // one.
    static void storeQuit() {
        createScriptStore(lineStore);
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
        // Only the second case starts with a backup. It belongs to the other twin and has to
        // survive: saving FOO.Q-A makes FOO.bak beside it, not a new foo.bak.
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

// The save writes back the text it loaded, so the scripts alone would not show which twin was
// opened. The backup does: foo.bak with the lower text means that typing foo chose foo.q-a and not
// its twin.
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

// Both scripts would share the name foo.bak, so here the backup adds .bak to the whole name.
// "Endif" in foo.Q-A.bak shows that the second save kept its own script's old text.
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
        // The keys that lead to the name question: N asks at once, C first takes an Enter to pick
        // the script to copy.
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
        // The notice waits for a key that is not given, so the run stops with the box still on the
        // screen.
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
        // Only half of the 100000 bytes fit under this limit, so the copy cannot be finished and
        // old.q-a has to survive the attempt.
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
    // The stamp in files was taken while FOO.Q-A was still a plain file, so the save has to look
    // at the disk again itself.
    fs::remove("QA/FOO.Q-A");
    fs::create_directories("QA/FOO.Q-A/inside");
    storeQuit();
    SaveResult result = saveScript(files, realWriter);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.problem, "FOO.Q-A is not a script file: it was left alone.");
    EXPECT_EQ(result.kept, "Nothing was written.");
    EXPECT_EQ(filesIn("QA"), (Files{{"FOO.Q-A", "<dir>"}}));
    // The snapshot shows a folder only as a marker; what lies inside proves that the folder was
    // not emptied or made anew.
    EXPECT_TRUE(fs::exists("QA/FOO.Q-A/inside"));
}

TEST_F(FileSafety, SaveKeepsThePermissionBitsAndRefusesAReadOnlyScript) {
    writeFile("QA/OWN.Q-A", "Quit\r\n");
    // 0640 differs from the 0644 that a new file commonly gets under a umask of 022, so a mode
    // that was not carried over would show.
    fs::permissions("QA/OWN.Q-A", fs::perms(0640));
    storeQuit();
    ASSERT_TRUE(saveScript(scriptFilesFor("OWN.Q-A"), realWriter).saved);
    EXPECT_EQ(modeOf("QA/OWN.Q-A"), 0640u);

    writeFile("QA/RO.Q-A", "Endif\r\n");
    fs::permissions("QA/RO.Q-A", fs::perms(0444));
    // Replacing a file by renaming needs write permission on its folder, not on the file, and root
    // may write it in any case. The refusal therefore has to come from the mode bits. It also
    // comes before the backup, so there is no RO.bak.
    SaveResult result = saveScript(scriptFilesFor("RO.Q-A"), realWriter);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.problem, "RO.Q-A is read-only, so it was not replaced.");
    EXPECT_EQ(result.kept, "RO.Q-A on the disk is as it was.");
    EXPECT_EQ(readFile("QA/RO.Q-A"), "Endif\r\n");
    EXPECT_EQ(modeOf("QA/RO.Q-A"), 0444u);
    EXPECT_FALSE(fs::exists("QA/RO.bak"));
}

struct Owner {
    uid_t user;
    gid_t group;
    bool operator==(const Owner&) const = default;
};

Owner ownerOf(const fs::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return {info.st_uid, info.st_gid};
}

// Lets a failed comparison print 4324:4322 instead of the raw bytes of the structure.
std::ostream& operator<<(std::ostream& out, const Owner& owner) {
    return out << owner.user << ":" << owner.group;
}

// Plain numbers will do, as chown and seteuid need no account behind them. All four differ, so an
// owner in a failure message tells where each half came from.
constexpr uid_t SCRIPT_OWNER = 4321;
constexpr gid_t SCRIPT_GROUP = 4322;
constexpr uid_t SAVER = 4324;
constexpr gid_t SAVERS_GROUP = 4323;

// Root's save of another user's script leaves it the owner's, who can then
// save it again.
TEST_F(FileSafety, RootsSaveOfAnotherUsersScriptKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root, to save as another user";
    }
    writeFile("QA/THEIRS.Q-A", "Endif\r\n");
    fs::permissions("QA/THEIRS.Q-A", fs::perms(0644));
    fs::permissions("QA", fs::perms(0777));
    ASSERT_EQ(::chown("QA/THEIRS.Q-A", SCRIPT_OWNER, SCRIPT_GROUP), 0);
    storeQuit();
    // This save runs as root, whose new files belong to root, so the script keeps 4321:4322 only
    // if the save hands the new file over.
    ASSERT_TRUE(saveScript(scriptFilesFor("THEIRS.Q-A"), realWriter).saved);
    EXPECT_EQ(ownerOf("QA/THEIRS.Q-A"), (Owner{SCRIPT_OWNER, SCRIPT_GROUP}));
    EXPECT_EQ(modeOf("QA/THEIRS.Q-A"), 0644u);

    SaveResult ownersSave;
    {
        ActingAs owner(SCRIPT_OWNER, Groups{SCRIPT_GROUP, {}});
        ASSERT_TRUE(owner.inForce());
        ownersSave = saveScript(scriptFilesFor("THEIRS.Q-A"), realWriter);
    }
    EXPECT_TRUE(ownersSave.saved) << ownersSave.problem;
    EXPECT_EQ(ownerOf("QA/THEIRS.Q-A"), (Owner{SCRIPT_OWNER, SCRIPT_GROUP}));
}

// A user who may write another's script but not give it away keeps its mode,
// and its group where the user is a member of it; the save says nothing.
TEST_F(FileSafety, SaverWhoCannotGiveTheOwnerKeepsTheModeAndTheGroupItMayGive) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root, to save as another user";
    }
    struct Case {
        std::vector<gid_t> saverMemberOf;
        Owner afterSave;
    };
    // Both savers become the owner, as giving a file away takes root's rights. A member of 4322
    // can pass the group on, which gives 4324:4322; the other saver's file keeps the saver's own
    // group, 4324:4323.
    const Case cases[] = {
        {{SCRIPT_GROUP}, {SAVER, SCRIPT_GROUP}},
        {{}, {SAVER, SAVERS_GROUP}},
    };
    for (const Case& test : cases) {
        writeFile("QA/SHARED.Q-A", "Endif\r\n");
        fs::permissions("QA/SHARED.Q-A", fs::perms(0666));
        fs::permissions("QA", fs::perms(0777));
        // Each round needs this again: the save before it left the script with SAVER as its owner.
        ASSERT_EQ(::chown("QA/SHARED.Q-A", SCRIPT_OWNER, SCRIPT_GROUP), 0);
        storeQuit();
        SaveResult result;
        {
            ActingAs saver(SAVER, Groups{SAVERS_GROUP, test.saverMemberOf});
            ASSERT_TRUE(saver.inForce());
            result = saveScript(scriptFilesFor("SHARED.Q-A"), realWriter);
        }
        EXPECT_TRUE(result.saved) << result.problem;
        EXPECT_EQ(ownerOf("QA/SHARED.Q-A"), test.afterSave) << test.saverMemberOf.size();
        EXPECT_EQ(modeOf("QA/SHARED.Q-A"), 0666u);
        EXPECT_EQ(readFile("QA/SHARED.Q-A"), "Quit\r\n");
        fs::remove("QA/SHARED.bak");
    }
}

// While another program saves in the script's folder the save waits; when
// that takes too long it is said, nothing is written, and the question comes
// back for another try.
TEST_F(FileSafety, SaveWhileAnotherProgramHoldsTheSaveLockIsSaidAndCanBeTriedAgain) {
    writeFile("QA/FOO.Q-A", "Endif\r\n");
    ScriptFiles files = scriptFilesFor("FOO.Q-A");
    storeQuit();
    FolderLockAttempt other = lockForSave(files, std::chrono::milliseconds(0));
    ASSERT_TRUE(other.lock.held());

    terminal.pushKey('y');
    EXPECT_THROW(runSavePrompt(files, realWriter, std::chrono::milliseconds(30)), KeysExhausted);
    std::string box = rowsText(7, 11);
    EXPECT_NE(box.find(" FOO.Q-A is being saved by another program. "), std::string::npos) << box;
    EXPECT_NE(box.find(" FOO.Q-A on the disk is as it was. "), std::string::npos) << box;
    // y tries again and meets the lock again, x answers the notice, and the keys end at the
    // question that came back.
    terminal.pushKeys({'y', 'x'});
    EXPECT_THROW(runSavePrompt(files, realWriter, std::chrono::milliseconds(30)), KeysExhausted);
    EXPECT_NE(rowsText(16, 16).find("Save file? Y/N, ESC to return"), std::string::npos)
        << "the question came back";
    // Checked with the lock still held: holding it leaves no file of its own in the folder.
    EXPECT_EQ(filesIn("QA"), (Files{{"FOO.Q-A", "Endif\r\n"}}));

    other.lock.release();
    terminal.pushKey('y');
    EXPECT_EQ(runSavePrompt(files, realWriter, std::chrono::milliseconds(30)),
              SavePromptOutcome::Saved);
    EXPECT_EQ(filesIn("QA"), (Files{{"FOO.Q-A", "Quit\r\n"}, {"FOO.bak", "Endif\r\n"}}));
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
    // The file already reads "Quit\r\n"; another command makes the saved text differ from it.
    setLine(lineStore.lines[0], CMD_ENDIF, " ");
    SaveResult saved = saveScript(scriptFilesFor(name), realWriter);
    EXPECT_TRUE(saved.saved) << saved.problem;
    EXPECT_EQ(readFile("QA/" + name), "Endif\r\n");

    fs::permissions("QA/" + name, fs::perms(0444));
    SaveResult refused = saveScript(scriptFilesFor(name), realWriter);
    ASSERT_FALSE(refused.saved);
    EXPECT_LE(refused.problem.size(), 76u) << refused.problem;
    // The name gives way, not the reason: it is cut at a ~, and its extension stays.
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
    // The parent process is alive while the test runs, so a file with its number stands for a save
    // in progress and has to stay.
    std::string running = ".FOO.Q-A." + std::to_string(::getppid()) + ".0";
    writeFile("QA/" + running, "a save going on now");
    // No process has this number either, but the script is a different one: a save clears up only
    // after its own script.
    writeFile("QA/.BAR.Q-A.4194305.0", "another script's");
    storeQuit();
    ASSERT_TRUE(saveScript(scriptFilesFor("FOO.Q-A"), realWriter).saved);
    EXPECT_EQ(filesIn("QA"), (Files{{"FOO.Q-A", "Quit\r\n"},
                                    {"FOO.bak", "Quit\r\n"},
                                    {running, "a save going on now"},
                                    {".BAR.Q-A.4194305.0", "another script's"}}));
}

TEST_F(FileSafety, ScriptThatIsALinkIsSavedThroughItAndStaysALink) {
    fs::create_directories("shared");
    const std::string shared = fs::absolute("shared/s.q-a").string();
    struct Case {
        const char* what;
        // A relative target is resolved from the folder of the link, so ../shared/s.q-a seen from
        // QA is shared/s.q-a in the test's folder.
        std::map<std::string, std::string> links;  // in QA: name and what it points to
    } cases[] = {
        {"relative", {{"link.q-a", "../shared/s.q-a"}}},
        {"absolute", {{"link.q-a", shared}}},
        {"a chain of two", {{"link.q-a", "hop.q-a"}, {"hop.q-a", "../shared/s.q-a"}}},
    };
    for (const Case& c : cases) {
        fs::remove_all("QA");
        fs::create_directories("QA");
        fs::remove("shared/s.bak");
        writeFile("shared/s.q-a", "Endif\r\n");
        for (const auto& [name, target] : c.links) {
            fs::create_symlink(target, "QA/" + name);
        }
        storeQuit();
        SaveResult result = saveScript(scriptFilesFor("link.q-a"), realWriter);
        ASSERT_TRUE(result.saved) << c.what << ": " << result.problem;
        for (const auto& [name, target] : c.links) {
            // A save that gave its new file the link's own name would leave a plain file here, and
            // linkOf would return "".
            EXPECT_EQ(linkOf("QA/" + name), target) << c.what << ": " << name << " is still a link";
        }
        EXPECT_EQ(filesIn("QA").size(), c.links.size()) << c.what << ": nothing else in QA";
        EXPECT_EQ(filesIn("shared"), (Files{{"s.q-a", "Quit\r\n"}, {"s.bak", "Endif\r\n"}}))
            << c.what << ": the new text and the backup beside the target";
        lineStore.release();
    }
}

TEST_F(FileSafety, LinkToNothingYetIsANewScriptAndALoopIsRefused) {
    fs::create_symlink("../shared/new.q-a", "QA/new.q-a");
    fs::create_directories("shared");
    ScriptFiles files = scriptFilesFor("new.q-a");
    // A link whose target does not exist counts as no file, so there is nothing to back up; the
    // save makes the target and leaves the link.
    EXPECT_EQ(files.loaded.kind, FileKind::Missing);
    storeQuit();
    ASSERT_TRUE(saveScript(files, realWriter).saved);
    EXPECT_EQ(linkOf("QA/new.q-a"), "../shared/new.q-a");
    EXPECT_EQ(filesIn("shared"), (Files{{"new.q-a", "Quit\r\n"}})) << "made, with no backup";

    fs::create_symlink("loop.q-a", "QA/loop.q-a");
    SaveResult result = saveScript(scriptFilesFor("loop.q-a"), realWriter);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.problem,
              "Unable to follow the link loop.q-a: Too many levels of symbolic links");
    EXPECT_EQ(result.kept, "loop.q-a on the disk is as it was.");
    EXPECT_EQ(linkOf("QA/loop.q-a"), "loop.q-a");
    // Counts the names, new.q-a and loop.q-a, without following them; filesIn would ask what
    // loop.q-a leads to and fail.
    EXPECT_EQ(std::distance(fs::directory_iterator("QA"), {}), 2) << "nothing was written";
}

// A change in place that keeps the size, with the modification time put back
// afterwards (as touch -d does), shows in the change time alone.
TEST_F(FileSafety, ChangeThatKeepsSizeAndModificationTimeIsNoticed) {
    writeFile("QA/FOO.Q-A", "Ask 40 1\r\n");
    ScriptFiles files = scriptFilesFor("FOO.Q-A");
    struct stat loaded {};
    ASSERT_EQ(::stat("QA/FOO.Q-A", &loaded), 0);
    waitForTheClockToPass(files.loaded.changedNs);
    {
        // Opening for both reading and writing neither empties nor replaces the file: it keeps its
        // 10 bytes and only the digit changes.
        std::fstream inPlace("QA/FOO.Q-A", std::ios::in | std::ios::out | std::ios::binary);
        inPlace << "Ask 40 2\r\n";
    }
    const timespec times[2] = {loaded.st_atim, loaded.st_mtim};
    // Puts both old times back. The call itself moves the change time to now, and there is no call
    // to set that one back.
    ASSERT_EQ(::utimensat(AT_FDCWD, "QA/FOO.Q-A", times, 0), 0);
    FileStamp now = stampFile("QA/FOO.Q-A");
    ASSERT_TRUE(now.sameFileAndData(files.loaded)) << "same file, size and modification time";
    EXPECT_TRUE(changedOnDisk(files));
}

// Linux lets a user link only to files he owns or may write
// (fs.protected_hardlinks); the backup of another user's script is a copy.
TEST_F(FileSafety, BackupIsACopyWhereNoLinkCanBeMade) {
    writeFile("QA/FOO.Q-A", "Endif\r\n");
    // 0644 lets another user read the script but not write it, which is what bars the link; the
    // open folder lets that user create and rename files.
    fs::permissions("QA/FOO.Q-A", fs::perms(0644));
    fs::permissions("QA", fs::perms(0777));
    // An old time that a fresh copy would not have by chance. 1,000,000,000 seconds are 10^18
    // nanoseconds, the value checked below, which fits in 64 bits.
    const timespec longAgo[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, "QA/FOO.Q-A", longAgo, 0), 0);
    storeQuit();
    SaveResult result;
    {
        ActingAs nobody;
        if (!nobody.inForce()) {
            GTEST_SKIP() << "needs root, to act as another user";
        }
        // Tries the link itself, since the kernel setting may be off. Only EPERM counts as barred;
        // a link that was made is removed again.
        if (::link("QA/FOO.Q-A", "QA/probe") == 0 || errno != EPERM) {
            fs::remove("QA/probe");
            GTEST_SKIP() << "links to other users' files are not barred here";
        }
        result = saveScript(scriptFilesFor("FOO.Q-A"), realWriter);
    }
    ASSERT_TRUE(result.saved) << result.problem;
    EXPECT_EQ(filesIn("QA"), (Files{{"FOO.Q-A", "Quit\r\n"}, {"FOO.bak", "Endif\r\n"}}));
    // A link would share the mode and time with the script; a copy has them only if the save
    // carries them over.
    EXPECT_EQ(modeOf("QA/FOO.bak"), 0644u);
    EXPECT_EQ(stampFile("QA/FOO.bak").modifiedNs, 1'000'000'000'000'000'000)
        << "the copy keeps the old version's modification time";
}

// In a folder with the sticky bit (as /tmp) only a file's owner replaces it:
// the backup link to another user's script is made, but the new file cannot
// take the script's name. The link moved the script's change time; asking
// again must not take that for someone else's change.
TEST_F(FileSafety, NameThatCannotBeTakenAfterTheBackupLeavesTheScriptAndNoFalseAlarm) {
    writeFile("QA/FOO.Q-A", "Endif\r\n");
    // Unlike in the test above, everyone may write the script, so the backup link is allowed and
    // the save gets as far as the renaming.
    fs::permissions("QA/FOO.Q-A", fs::perms(0666));
    fs::permissions("QA", fs::perms(01777));
    ScriptFiles files = scriptFilesFor("FOO.Q-A");
    storeQuit();
    // Otherwise the link could move the change time within the same clock step, and a false alarm
    // would not show.
    waitForTheClockToPass(files.loaded.changedNs);
    // The first y fails at the name, x answers the notice, and the second y tries again and stops
    // at the second notice.
    terminal.pushKeys({'y', 'x', 'y'});
    {
        ActingAs nobody;
        if (!nobody.inForce()) {
            GTEST_SKIP() << "needs root, to act as another user";
        }
        EXPECT_THROW(runSavePrompt(files, realWriter), KeysExhausted);
    }
    EXPECT_EQ(rowsText(16, 16).find("was changed on disk"), std::string::npos)
        << "the second try was not asked about";
    std::string box = rowsText(7, 11);
    EXPECT_NE(box.find(" Unable to give the new file the name FOO.Q-A: Operation not permitted "),
              std::string::npos)
        << box;
    EXPECT_NE(box.find(" FOO.Q-A on the disk is as it was. "), std::string::npos) << box;
    EXPECT_EQ(filesIn("QA"), (Files{{"FOO.Q-A", "Endif\r\n"}, {"FOO.bak", "Endif\r\n"}}));
}

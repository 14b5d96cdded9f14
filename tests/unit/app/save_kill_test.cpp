// Saves killed at random moments: a child process saves the script over and
// over, switching between two texts, and is killed with SIGKILL, the one
// signal nothing can catch. After every kill the script's name holds one of
// the two texts, whole, and so does its backup.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "app/script_directory.h"
#include "app/script_save.h"
#include "platform/terminal.h"
#include "unit/app/script_folder_fixture.h"

namespace {

// Of different lengths, so that part of one is never the other.
const std::string OLD_TEXT = [] {
    std::string text;
    for (int line = 0; line < 2000; ++line) {
        text += "Ask 40 1\r\n";
    }
    return text;
}();
const std::string NEW_TEXT = [] {
    std::string text;
    for (int line = 0; line < 3000; ++line) {
        text += "Quit\r\n";
    }
    return text;
}();

bool writeText(std::FILE* file, const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}
bool writeOld(std::FILE* file) {
    return writeText(file, OLD_TEXT);
}
bool writeNew(std::FILE* file) {
    return writeText(file, NEW_TEXT);
}

// A terminal that shows nothing: the children's "Saving" marks, as many as
// the kills allow, must not reach a dump of the presented frames.
class SilentTerminal : public Terminal {
  public:
    void present(const std::uint8_t* /*cells*/, const CursorState& /*cursor*/) override {}
    std::uint16_t waitKey() override { _exit(2); }
    bool fitsTextMode() const override { return true; }
    void suspend() override {}
    void resume() override {}
};

// The child's whole life: saves until it is killed; a save that fails ends
// it with status 1.
[[noreturn]] void saveUntilKilled() {
    SilentTerminal silent;
    setActiveTerminal(&silent);
    ScriptFiles files = scriptFilesFor("FOO.Q-A");
    for (int n = 0;; ++n) {
        if (!saveScript(files, n % 2 == 0 ? writeNew : writeOld).saved) {
            _exit(1);
        }
    }
}

bool isWholeScript(const std::string& bytes) {
    return bytes == OLD_TEXT || bytes == NEW_TEXT;
}

std::string describe(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) {
        return "missing";
    }
    return std::to_string(readFile(file).size()) + " bytes";
}

std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

}  // namespace

class KilledSave : public ScriptFolderTest {};

TEST_F(KilledSave, ScriptNameAlwaysHoldsAWholeScript) {
    constexpr int KILLS = 50;
    writeFile("QA/FOO.Q-A", OLD_TEXT);
    unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // A save here takes a few milliseconds, most of them waiting for the disk.
    std::uniform_int_distribution<useconds_t> delay(0, 8000);
    for (int kill = 0; kill < KILLS; ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            saveUntilKilled();
        }
        ::usleep(delay(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child's saves failed (status " << status << ")";
        EXPECT_TRUE(std::filesystem::is_regular_file("QA/FOO.Q-A") &&
                    isWholeScript(readFile("QA/FOO.Q-A")))
            << "after kill " << kill << ": " << describe("QA/FOO.Q-A");
        if (std::filesystem::exists("QA/FOO.bak")) {
            EXPECT_TRUE(isWholeScript(readFile("QA/FOO.bak")))
                << "after kill " << kill << ": the backup is " << describe("QA/FOO.bak");
        }
    }
    // What the killed saves left behind goes at the next save.
    ASSERT_TRUE(saveScript(scriptFilesFor("FOO.Q-A"), writeNew).saved);
    EXPECT_EQ(namesIn("QA"), (std::set<std::string>{"FOO.Q-A", "FOO.bak"}));
    EXPECT_EQ(readFile("QA/FOO.Q-A"), NEW_TEXT);
}

// Files that are not what they seem, in a real pseudo-terminal: case twins
// saved without touching each other, and a named pipe at N refused at once.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "tmux_session.h"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

// Binary mode keeps the "\r\n" endings that the tests compare byte for byte; a file that cannot be
// opened reads as an empty string.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every entry of a folder: a file with its bytes, anything else as "<other>".
Files filesIn(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Only regular files are opened, because opening a named pipe that has no writer would
        // block the test.
        files[entry.path().filename().string()] =
            entry.is_regular_file() ? readAll(entry.path()) : std::string("<other>");
    }
    return files;
}

struct Program {
    // The comma operator runs setUp before the session is constructed, so ZEM.CFG, QA and the
    // test's own files exist when the program starts.
    explicit Program(const std::function<void(const TempDirectory&)>& prepare)
        : session((setUp(directory, prepare), shellQuote(ZEMLOR_BINARY)), optionsFor(directory)) {
        passTitleScreen(session);
    }
    static void setUp(const TempDirectory& directory,
                      const std::function<void(const TempDirectory&)>& prepare) {
        fs::create_directories(directory.path() / "QA");
        directory.write("ZEM.CFG", "first\r\nsecond\r\nQA\r\n");
        prepare(directory);
    }
    static SessionOptions optionsFor(const TempDirectory& directory) {
        SessionOptions options;
        options.directory = directory.path();
        return options;
    }
    // Returns right after Enter without waiting for a screen, so the caller must wait for the one
    // it expects.
    void newScript(const std::string& typed) {
        session.sendKeys({"n"});
        for (char c : typed) {
            session.sendKeys({std::string(1, c)});
        }
        session.sendKeys({"Enter"});
    }

    // Must stay declared before session: members are constructed in this order and destroyed in
    // reverse, so the folder outlives the session that runs in it.
    TempDirectory directory;
    TmuxSession session;
};

}  // namespace

TEST(FilesE2e, CaseTwinsAreSavedWithoutTouchingEachOther) {
    Program program([](const TempDirectory& directory) {
        directory.write("QA/foo.q-a", "Display \"lower\"\r\n");
        directory.write("QA/FOO.Q-A", "Display \"upper\"\r\n");
    });
    Files before = filesIn(program.directory.path() / "QA");
    program.newScript("foo");
    // "foo" is typed without an extension; this text shows that foo.q-a was opened and not its
    // twin FOO.Q-A.
    program.session.waitForText(2, 0, "Display \"lower\"");
    program.session.sendKeys({"Escape"});
    program.session.waitForText(16, 25, "\u2502 Save file? Y/N, ESC to return \u2502");
    program.session.sendKeys({"y"});
    // The start menu is back, so the folder is read only after the save question has been dealt
    // with.
    program.session.waitForText(11, 26, "<N> to create a new file");

    Files after = filesIn(program.directory.path() / "QA");
    // If a twin had vanished, operator[] would give an empty string, which differs from its
    // earlier bytes and fails the check.
    EXPECT_EQ(after["FOO.Q-A"], before["FOO.Q-A"]);
    EXPECT_EQ(after["foo.q-a"], before["foo.q-a"]);
    after.erase("FOO.Q-A");
    after.erase("foo.q-a");
    EXPECT_EQ(after, (Files{{"foo.bak", "Display \"lower\"\r\n"}})) << "nothing else changed";
}

TEST(FilesE2e, NamedPipeAtNIsRefusedAtOnce) {
    Program program([](const TempDirectory& directory) {
        // A failed ASSERT here leaves only the lambda; the test body still goes on.
        ASSERT_EQ(::mkfifo((directory.path() / "QA/pipe.q-a").c_str(), 0644), 0);
    });
    program.newScript("pipe");
    program.session.waitForText(8, 15,
                                "\u2551 pipe.q-a is not a script file. Press any key. \u2551");
    program.session.sendKeys({"x"});
    program.session.waitForText(11, 26, "<N> to create a new file");
    EXPECT_EQ(filesIn(program.directory.path() / "QA"), (Files{{"pipe.q-a", "<other>"}}));
}

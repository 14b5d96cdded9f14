// Two editors on one script, both told to save at the same moment, in real
// pseudo-terminals: the second save sees the first's and asks before it
// replaces it, so no version is ever lost without the question.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

#include "tmux_session.h"

namespace {

namespace fs = std::filesystem;

const std::string ORIGINAL = "Display \"a\"\r\nDisplay \"b\"\r\nquit\r\n";
const std::string WITHOUT_QUIT = "Display \"a\"\r\nDisplay \"b\"\r\n";
const std::string WITHOUT_B = "Display \"a\"\r\nQuit\r\n";
const std::string CHANGED_QUESTION = "was changed on disk since it was loaded. Save anyway?";

// One editor on the shared script, started in a folder of its own, where it
// leaves its exit status.
struct Editor {
    explicit Editor(const fs::path& script)
        : session(withExitStatus(shellQuote(ZEMLOR_BINARY) + " " + shellQuote(script.string())),
                  optionsFor(home)) {
        session.waitForText(24, 0, "F1=Help  F2=Simulate  <ESC> to exit");
    }
    static SessionOptions optionsFor(const TempDirectory& folder) {
        SessionOptions options;
        options.directory = folder.path();
        return options;
    }
    // Leaves the editor up to the save question.
    void leave() {
        session.sendKeys({"Escape"});
        session.waitForText(16, 25, "\u2502 Save file? Y/N, ESC to return \u2502");
    }
    bool ended() const { return home.exists("status"); }
    bool asks() { return session.capture().rowWith(CHANGED_QUESTION) >= 0; }

    TempDirectory home;
    TmuxSession session;
};

TEST(SaveRaceE2e, OfTwoSavesAtOnceTheSecondAsksBeforeReplacingTheFirst) {
    constexpr int ROUNDS = 50;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempDirectory shared;
        shared.write("s.q-a", ORIGINAL);
        const fs::path script = shared.path() / "s.q-a";
        Editor first(script);
        Editor second(script);
        // A script opens below its last line.
        first.session.sendKeys({"Up", "Delete"});
        second.session.sendKeys({"Up", "Up", "Delete"});
        first.leave();
        second.leave();

        std::thread other([&] { second.session.sendKeys({"y"}); });
        first.session.sendKeys({"y"});
        other.join();
        waitUntil(
            [&] { return (first.ended() || first.asks()) && (second.ended() || second.asks()); },
            "each editor to save or to ask");

        const std::string now = shared.read("s.q-a");
        const std::string backup = shared.exists("s.bak") ? shared.read("s.bak") : "";
        if (first.ended() && second.ended()) {
            const bool bothKept = (now == WITHOUT_QUIT && backup == WITHOUT_B) ||
                                  (now == WITHOUT_B && backup == WITHOUT_QUIT);
            EXPECT_TRUE(bothKept) << "both saved without a question, and one version is lost:\n"
                                  << now << "\nbackup:\n"
                                  << backup;
            continue;
        }
        EXPECT_NE(first.ended(), second.ended()) << "one saved, the other asks";
        EXPECT_EQ(backup, ORIGINAL);
        EXPECT_EQ(now, first.ended() ? WITHOUT_QUIT : WITHOUT_B)
            << "the script is the version of the editor that saved";
    }
}

}  // namespace

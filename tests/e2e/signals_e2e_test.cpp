// Signals that end the program, sent to the real binary in a pseudo-terminal:
// the open script is rescued (somewhere else when its folder has gone), the
// user is told where on standard error, and the terminal is left as it was
// found, also when the signal comes while the F10 shell runs, and the status
// is 1 also when it comes while a script named on the command line is saved.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "tmux_session.h"

namespace fs = std::filesystem;

namespace {

const std::string ZEMLOR = ZEMLOR_BINARY;

// The program runs in the folder "work" (its ZEM.CFG names the folder QA
// there) with "home" as its home directory. The pane's shell notes the
// terminal's settings before and after it; the program's pid and its exit
// status go to files in the test's directory, and so does its standard error
// unless it stays on the terminal (a shell started with F10 is interactive
// only on a terminal). The pane is wide enough for the notice of a rescue to
// fit one row.
struct SignalledApp {
    enum class Errors { ToFile, OnTerminal };

    explicit SignalledApp(Errors errors = Errors::ToFile)
        : session((prepare(directory), startCommand(errors)), optionsFor(directory)) {
        passTitleScreen(session);
    }

    static void prepare(const TempDirectory& directory) {
        fs::create_directories(directory.path() / "work" / "QA");
        fs::create_directories(directory.path() / "home");
        directory.write("work/ZEM.CFG", "first\r\nsecond\r\nQA\r\n");
        directory.write("work/QA/WORK.Q-A", "Ask 40 1\r\n");
    }
    static SessionOptions optionsFor(const TempDirectory& directory) {
        SessionOptions options;
        options.directory = directory.path();
        options.cols = 200;
        return options;
    }
    std::string startCommand(Errors errors) const {
        std::string root = directory.path().string();
        // The pid is noted by the shell that then becomes the program.
        std::string program =
            "echo $$ > pid.new && mv pid.new pid && cd work && exec env -u COMSPEC"
            " SHELL=/bin/bash HOME=" +
            shellQuote(root + "/home") + " " + shellQuote(ZEMLOR);
        if (errors == Errors::ToFile) {
            program += " 2> " + shellQuote(root + "/stderr");
        }
        return "stty -g > stty.before; sh -c " + shellQuote(program) +
               "; s=$?; stty -g > stty.after; echo $s > status.new; mv status.new status";
    }

    // Adds a Quit line below the script's one line: work that is only in memory.
    void addUnsavedLine() {
        openFirstScript(session, "WORK.Q-A");
        session.sendKeys({"o"});
        session.waitForText(2, 63, "\u250c");
        session.sendKeys({"q"});
        session.waitForText(11, 10, "\u2502 Insert a command");
        session.sendKeys({"y"});
        session.waitForText(3, 0, "Quit");
    }
    int programPid() const { return std::stoi(directory.read("pid")); }
    std::string absolute(const std::string& name) const {
        return (fs::canonical(directory.path()) / name).string();
    }
    void expectTerminalAsFound() const {
        EXPECT_FALSE(directory.read("stty.before").empty());
        EXPECT_EQ(directory.read("stty.after"), directory.read("stty.before"));
    }

    TempDirectory directory;
    TmuxSession session;
};

// The first child of a process, or 0.
int firstChildOf(int pid) {
    std::ifstream children("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) +
                           "/children");
    int child = 0;
    children >> child;
    return child;
}

// The first file whose name starts with prefix that is made in the folder
// from now on, by inotify, so that the test hears of it at once.
class FileCreations {
  public:
    explicit FileCreations(const fs::path& folder) : fd(inotify_init1(IN_CLOEXEC)) {
        if (fd < 0 || inotify_add_watch(fd, folder.c_str(), IN_CREATE) < 0) {
            throw std::runtime_error("cannot watch " + folder.string());
        }
    }
    ~FileCreations() { close(fd); }
    FileCreations(const FileCreations&) = delete;
    FileCreations& operator=(const FileCreations&) = delete;

    std::optional<std::string> next(const std::string& prefix, int timeoutMs) {
        alignas(inotify_event) char buffer[4096];
        pollfd watched{fd, POLLIN, 0};
        while (poll(&watched, 1, timeoutMs) > 0) {
            ssize_t got = read(fd, buffer, sizeof buffer);
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                std::string name = event->len > 0 ? event->name : "";
                if (name.starts_with(prefix)) {
                    return name;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return std::nullopt;
    }

  private:
    int fd;
};

// The state letter of the process ('T' stopped, 'Z' ended but not yet
// reaped), or 0 once it is gone.
char processState(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    std::size_t end = line.rfind(')');
    return end != std::string::npos && end + 2 < line.size() ? line[end + 2] : '\0';
}

// A script of many lines, so that its save takes a while.
std::string longScript() {
    std::string text;
    for (int line = 0; line < 900; ++line) {
        text += "Display \"" + std::string(50, 'x') + "\"\r\n";
    }
    return text;
}

}  // namespace

TEST(SignalsE2e, UserSignalWithTheScriptFolderGoneRescuesIntoTheCurrentDirectory) {
    SignalledApp app;
    app.addUnsavedLine();
    fs::remove_all(app.directory.path() / "work" / "QA");
    ASSERT_EQ(::kill(app.programPid(), SIGUSR1), 0);

    EXPECT_EQ(waitForExitStatus(app.directory), 1);
    EXPECT_EQ(app.directory.read("work/WORK.Q-A.save"), "Ask 40 1\r\nQuit\r\n");
    EXPECT_EQ(app.directory.read("stderr"), "zemlor: the open script was written to " +
                                                app.absolute("work/WORK.Q-A.save") + "\n");
    app.expectTerminalAsFound();
}

// Removing the current directory as well leaves the home directory.
TEST(SignalsE2e, TermWithTheScriptFolderAndCurrentDirectoryGoneRescuesIntoHome) {
    SignalledApp app;
    app.addUnsavedLine();
    fs::remove_all(app.directory.path() / "work");
    ASSERT_EQ(::kill(app.programPid(), SIGTERM), 0);

    EXPECT_EQ(waitForExitStatus(app.directory), 1);
    EXPECT_EQ(app.directory.read("home/WORK.Q-A.save"), "Ask 40 1\r\nQuit\r\n");
    EXPECT_EQ(app.directory.read("stderr"), "zemlor: the open script was written to " +
                                                app.absolute("home/WORK.Q-A.save") + "\n");
    app.expectTerminalAsFound();
}

// An interactive bash ignores SIGTERM and would keep the program waiting until
// the user typed exit; the program hangs the shell up and ends at once.
TEST(SignalsE2e, TermWhileTheShellRunsEndsPromptlyAndHangsTheShellUp) {
    SignalledApp app(SignalledApp::Errors::OnTerminal);
    app.addUnsavedLine();
    app.session.sendKeys({"F10"});
    app.session.waitFor(
        [](const PaneScreen& screen) {
            return screen.rowWith("[Type EXIT to return to ZEM]") >= 0;
        },
        "the shell's prompt");
    int shell = firstChildOf(app.programPid());
    ASSERT_GT(shell, 0);

    auto signalled = std::chrono::steady_clock::now();
    ASSERT_EQ(::kill(app.programPid(), SIGTERM), 0);
    EXPECT_EQ(waitForExitStatus(app.directory), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, std::chrono::seconds(5));

    waitUntil([&] { return !fs::exists("/proc/" + std::to_string(shell)); },
              "the shell to end of the hangup");
    EXPECT_EQ(app.directory.read("work/QA/WORK.Q-A.save"), "Ask 40 1\r\nQuit\r\n");
    std::string notice =
        "zemlor: the open script was written to " + app.absolute("work/QA/WORK.Q-A.save");
    PaneScreen screen = app.session.captureWithHistory();
    EXPECT_GE(screen.rowWith(notice), 0) << screen.dump();
    app.expectTerminalAsFound();
}

// One try of the test below: the program is stopped as soon as its save has
// made its new file. False when the save outran the stop (the new file was
// already renamed onto the script, or the program had already ended), so
// that the try proves nothing; the run is then let go on to its end.
bool signalledMidSave(int signal, const std::string& script) {
    TempDirectory directory;
    directory.write("long.q-a", script);
    SessionOptions options;
    options.directory = directory.path();
    TmuxSession session(withExitStatus("sh -c " + shellQuote("echo $$ > pid.new && mv pid.new "
                                                             "pid && exec " +
                                                             shellQuote(ZEMLOR) + " long.q-a")),
                        options);
    session.waitForText(24, 0, "F1=Help  F2=Simulate  <ESC> to exit");
    session.sendKeys({"Escape"});
    session.waitForText(16, 25, "\u2502 Save file? Y/N, ESC to return \u2502");
    int pid = std::stoi(directory.read("pid"));

    FileCreations creations(directory.path());
    session.sendKeys({"y"});
    std::optional<std::string> newFile = creations.next(".long.q-a.", 5000);
    EXPECT_TRUE(newFile) << "the save made no new file";
    if (!newFile) {
        return false;
    }
    ::kill(pid, SIGSTOP);  // fails only when the program has ended and been reaped
    char state = '\0';
    waitUntil(
        [&] {
            state = processState(pid);
            return state == 'T' || state == 'Z' || state == '\0';
        },
        "the program to stop or end");
    if (state != 'T' || !directory.exists(*newFile)) {
        ::kill(pid, SIGCONT);
        EXPECT_EQ(waitForExitStatus(directory), 0);
        return false;
    }
    EXPECT_EQ(::kill(pid, signal), 0);
    EXPECT_EQ(::kill(pid, SIGCONT), 0);

    EXPECT_EQ(waitForExitStatus(directory), 1);
    EXPECT_FALSE(directory.exists(*newFile));
    EXPECT_EQ(directory.read("long.q-a"), script) << "the save was done";
    EXPECT_EQ(directory.read("long.bak"), script);
    return true;
}

// With a script named on the command line the program ends after the save,
// with no key wait in between to notice a signal. The program is stopped as
// soon as its save has made its new file, signalled while the new file is
// still only hidden beside the script, and let go on.
TEST(SignalsE2e, SignalDuringTheSaveOfAScriptNamedOnTheCommandLineEndsWithStatusOne) {
    constexpr int TRIES = 10;  // a busy machine may let a save outrun the stop now and then
    const std::string script = longScript();
    for (int signal : {SIGTERM, SIGHUP, SIGUSR1}) {
        SCOPED_TRACE("signal " + std::to_string(signal));
        int tries = 0;
        while (tries < TRIES && !signalledMidSave(signal, script) && !HasFailure()) {
            ++tries;
        }
        ASSERT_LT(tries, TRIES) << "no try stopped the program in the middle of its save";
    }
}

// The signal dispositions change the whole process, so each test runs them in
// a child process of its own (a death test) and looks at how it ended.
#include "platform/signals.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/process.h"
#include "platform/program_exit.h"
#include "support/temp_dir.h"

namespace {

bool wakePipeReadable() {
    pollfd wake{signalWakeFd(), POLLIN, 0};
    return poll(&wake, 1, 0) == 1;
}

std::string tellHandlerRan() {
    return "hangup handler ran\n";
}

void sayTerminalRestored() {
    std::fputs("terminal given back\n", stderr);
}

// The signals that ask the program to end, as a user or the system may send
// them: none of them may end it before its work is saved.
std::vector<int> endingSignals() {
    std::vector<int> signals = {SIGHUP,  SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM,
                                SIGPROF, SIGIO,   SIGPWR,  SIGXCPU, SIGXFSZ, SIGSTKFLT};
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
        signals.push_back(signal);
    }
    return signals;
}

// Sends SIGALRM to this process after ms.
void alarmAfter(int ms) {
    itimerval timer{};
    timer.it_value.tv_sec = ms / 1000;
    timer.it_value.tv_usec = (ms % 1000) * 1000;
    setitimer(ITIMER_REAL, &timer, nullptr);
}

// A program for runProgramAndWait that notes its pid and then sleeps with
// the given signals ignored, as an interactive shell ignores SIGTERM.
std::string sleeperIgnoring(const std::filesystem::path& folder, const std::string& ignored) {
    std::filesystem::path file = folder / "sleeper";
    std::ofstream(file) << "#!/bin/sh\necho $$ > " << (folder / "pid").string() << "\ntrap '' "
                        << ignored << "\nexec sleep 30\n";
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    return file.string();
}

int pidIn(const std::filesystem::path& folder) {
    int pid = 0;
    std::ifstream(folder / "pid") >> pid;
    return pid;
}

}  // namespace

TEST(SignalsDeathTest, InterruptQuitStopAndBrokenPipesAreIgnored) {
    EXPECT_EXIT(
        {
            installSignalHandlers();
            for (int signal : {SIGINT, SIGQUIT, SIGTSTP, SIGPIPE}) {
                raise(signal);
            }
            _exit(3);
        },
        ::testing::ExitedWithCode(3), "");
}

TEST(SignalsDeathTest, EveryEndingSignalWakesTheKeyWaitInsteadOfEnding) {
    for (int signal : endingSignals()) {
        EXPECT_EXIT(
            {
                installSignalHandlers();
                bool quietBefore = !hangupRequested() && !wakePipeReadable();
                raise(signal);
                _exit(quietBefore && hangupRequested() && wakePipeReadable() ? 4 : 5);
            },
            ::testing::ExitedWithCode(4), "")
            << "signal " << signal;
    }
}

TEST(SignalsDeathTest, AResizeIsNotedOnceAndWakesTheKeyWait) {
    EXPECT_EXIT(
        {
            installSignalHandlers();
            raise(SIGWINCH);
            raise(SIGWINCH);
            bool woken = wakePipeReadable();
            drainSignalWake();
            bool once = takeResizeSignal() && !takeResizeSignal();
            _exit(woken && once && !wakePipeReadable() && !hangupRequested() ? 6 : 7);
        },
        ::testing::ExitedWithCode(6), "");
}

// The handler's notice is told on standard error after the terminal is back,
// where the user can read it.
TEST(SignalsDeathTest, EndingAfterAHangupRunsTheHandlerThenEndsWithStatusOne) {
    for (int signal : {SIGHUP, SIGUSR1}) {
        EXPECT_EXIT(
            {
                installSignalHandlers();
                setTerminalRestorer(sayTerminalRestored);
                setHangupHandler(tellHandlerRan);
                raise(signal);
                endAfterHangup();
            },
            ::testing::ExitedWithCode(1), "terminal given back\nhangup handler ran\n")
            << "signal " << signal;
    }
}

// A crash writes the reset bytes to the terminal, puts its settings back
// and then dies of the signal it got. A file stands in for the terminal:
// its settings cannot be set, but the bytes must arrive.
TEST(SignalsDeathTest, ACrashWritesTheResetBytesAndDiesOfTheSignal) {
    TempDirectory folder;
    std::filesystem::path file = folder.path() / "terminal";
    for (int signal : {SIGSEGV, SIGBUS, SIGABRT, SIGILL, SIGFPE, SIGTRAP, SIGSYS}) {
        std::filesystem::remove(file);
        EXPECT_EXIT(
            {
                installSignalHandlers();
                int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                setCrashRestore(fd, termios{}, "\x1B[?1049l\x1B[?25h");
                raise(signal);
                _exit(0);
            },
            ::testing::KilledBySignal(signal), "")
            << "signal " << signal;
        EXPECT_EQ(readFile(file), "\x1B[?1049l\x1B[?25h") << "signal " << signal;
    }
}

// A shell that ignores SIGTERM would keep the program waiting for as long as
// the user stays away: an ending signal cuts the wait short. The program is
// hung up and has a moment to end; one that ignores the hangup too is left
// running, not killed.
TEST(SignalsDeathTest, AnEndingSignalCutsTheWaitForAProgramShort) {
    struct Case {
        const char* ignored;
        bool endsOfTheHangup;
    };
    TempDirectory temp;
    std::filesystem::path folder = temp.path() / "wait";
    for (Case c : {Case{"TERM", true}, Case{"TERM HUP", false}}) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        EXPECT_EXIT(
            {
                installSignalHandlers();
                std::string sleeper = sleeperIgnoring(folder, c.ignored);
                alarmAfter(300);
                auto start = std::chrono::steady_clock::now();
                bool ran = runProgramAndWait(sleeper, currentEnvironment());
                auto waited = std::chrono::steady_clock::now() - start;
                int pid = pidIn(folder);
                bool reaped = waitpid(pid, nullptr, WNOHANG) < 0 && errno == ECHILD;
                bool running = !reaped && kill(pid, 0) == 0;
                kill(pid, SIGKILL);  // the test's own sleeper, left running on purpose
                bool fine = ran && hangupRequested() && pid > 0 &&
                            waited < std::chrono::seconds(5) &&
                            (c.endsOfTheHangup ? reaped : running);
                _exit(fine ? 8 : 9);
            },
            ::testing::ExitedWithCode(8), "")
            << "ignoring " << c.ignored;
    }
}

// The signal dispositions change the whole process, so each test runs them in
// a child process of its own (a death test) and looks at how it ended.
#include "platform/signals.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool wakePipeReadable() {
    pollfd wake{signalWakeFd(), POLLIN, 0};
    return poll(&wake, 1, 0) == 1;
}

void sayHandlerRan() {
    std::fputs("hangup handler ran\n", stderr);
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

TEST(SignalsDeathTest, TermAndHangupWakeTheKeyWaitInsteadOfEnding) {
    for (int signal : {SIGTERM, SIGHUP}) {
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

TEST(SignalsDeathTest, EndingAfterAHangupRunsTheHandlerThenEndsWithStatusOne) {
    EXPECT_EXIT(
        {
            installSignalHandlers();
            setHangupHandler(sayHandlerRan);
            raise(SIGHUP);
            endAfterHangup();
        },
        ::testing::ExitedWithCode(1), "hangup handler ran");
}

// A crash writes the reset bytes to the terminal, puts its settings back
// and then dies of the signal it got. A file stands in for the terminal:
// its settings cannot be set, but the bytes must arrive.
TEST(SignalsDeathTest, ACrashWritesTheResetBytesAndDiesOfTheSignal) {
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("zemlor-crash-" + std::to_string(getpid()));
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE}) {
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
        std::ifstream written(file, std::ios::binary);
        std::stringstream contents;
        contents << written.rdbuf();
        EXPECT_EQ(contents.str(), "\x1B[?1049l\x1B[?25h") << "signal " << signal;
    }
    std::filesystem::remove(file);
}

#include "platform/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/program_exit.h"

namespace {

// Signal handlers can reach nothing but file-scope state; these are the
// records they read and write, all set before any handler can run.
int wakePipe[2] = {-1, -1};
volatile sig_atomic_t resizePending = 0;
volatile sig_atomic_t hangupPending = 0;
HangupHandler hangupHandler = nullptr;

struct CrashRestore {
    volatile sig_atomic_t fd = -1;  // -1: nothing to restore
    termios saved{};
    char reset[256] = {};
    std::size_t resetLength = 0;
};
CrashRestore crashRestore;

// The signals whose default action dumps core: the program is broken, and
// nothing but async-signal-safe calls may run.
constexpr int CRASH_SIGNALS[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
constexpr int IGNORED_SIGNALS[] = {SIGINT, SIGQUIT, SIGTSTP, SIGPIPE};
// Every other signal whose default action ends the program, but for the
// real-time ones, whose numbers are known only at run time.
constexpr int ENDING_SIGNALS[] = {
    SIGHUP,    SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGIO, SIGXCPU, SIGXFSZ,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

void wakeKeyWait() {
    int savedErrno = errno;
    char byte = 1;
    // A full pipe already says all there is to say.
    [[maybe_unused]] ssize_t written = write(wakePipe[1], &byte, 1);
    errno = savedErrno;
}

void onRequest(int signal) {
    if (signal == SIGWINCH) {
        resizePending = 1;
    } else {
        hangupPending = 1;
    }
    wakeKeyWait();
}

void onCrash(int signal) {
    if (crashRestore.fd >= 0) {
        [[maybe_unused]] ssize_t written =
            write(crashRestore.fd, crashRestore.reset, crashRestore.resetLength);
        tcsetattr(crashRestore.fd, TCSANOW, &crashRestore.saved);
    }
    // Die of the same signal: the default action runs when it is raised
    // again after the handler returns (or at once for a fault that repeats).
    std::signal(signal, SIG_DFL);
    raise(signal);
}

void setHandler(int signal, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(signal, &action, nullptr);
}

bool openWakePipe() {
    if (wakePipe[0] >= 0) {
        return true;
    }
    if (pipe(wakePipe) != 0) {
        return false;
    }
    for (int fd : wakePipe) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    return true;
}

}  // namespace

void installSignalHandlers() {
    openWakePipe();
    for (int signal : IGNORED_SIGNALS) {
        setHandler(signal, SIG_IGN, 0);
    }
    for (int signal : CRASH_SIGNALS) {
        setHandler(signal, onCrash, 0);
    }
    // SA_RESTART: a signal in the middle of a file write must not fail it.
    setHandler(SIGWINCH, onRequest, SA_RESTART);
    for (int signal : ENDING_SIGNALS) {
        setHandler(signal, onRequest, SA_RESTART);
    }
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
        setHandler(signal, onRequest, SA_RESTART);
    }
}

int signalWakeFd() {
    return wakePipe[0];
}

void drainSignalWake() {
    char buffer[64];
    while (wakePipe[0] >= 0 && read(wakePipe[0], buffer, sizeof buffer) > 0) {
    }
}

bool takeResizeSignal() {
    bool pending = resizePending != 0;
    resizePending = 0;
    return pending;
}

bool hangupRequested() {
    return hangupPending != 0;
}

void setHangupHandler(HangupHandler handler) {
    hangupHandler = handler;
}

void endAfterHangup() {
    // The handler runs once, even if it waits for a key and lands here again.
    HangupHandler handler = hangupHandler;
    hangupHandler = nullptr;
    std::string notice = handler != nullptr ? handler() : std::string();
    endProgram(ProgramEnd{1, {}, notice});
}

void setCrashRestore(int terminalFd, const termios& saved, std::string_view reset) {
    // A crash while the record is being filled finds it switched off.
    crashRestore.fd = -1;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    crashRestore.saved = saved;
    crashRestore.resetLength = std::min(reset.size(), sizeof crashRestore.reset);
    std::memcpy(crashRestore.reset, reset.data(), crashRestore.resetLength);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    crashRestore.fd = terminalFd;
}

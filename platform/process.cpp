#include "platform/process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "platform/signals.h"

extern char** environ;

namespace {

bool hasName(const std::string& entry, std::string_view name) {
    return entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 &&
           entry[name.size()] == '=';
}

bool isExecutableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// The signals whose keyboard keys must not end the waiting program: while
// the child runs they reach only the child, as with system().
class KeyboardSignalsIgnored {
  public:
    KeyboardSignalsIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGINT, &ignore, &previousInt);
        ::sigaction(SIGQUIT, &ignore, &previousQuit);
    }
    ~KeyboardSignalsIgnored() {
        ::sigaction(SIGINT, &previousInt, nullptr);
        ::sigaction(SIGQUIT, &previousQuit, nullptr);
    }
    KeyboardSignalsIgnored(const KeyboardSignalsIgnored&) = delete;
    KeyboardSignalsIgnored& operator=(const KeyboardSignalsIgnored&) = delete;

  private:
    struct sigaction previousInt {};
    struct sigaction previousQuit {};
};

// A shell with job control moves the terminal's foreground to a group of its
// own; if it ended without handing it back, this process would be stopped at
// its next terminal write. Taking it back is harmless when nothing moved.
void takeTerminalForeground() {
    if (::isatty(STDIN_FILENO) == 0 || ::tcgetpgrp(STDIN_FILENO) == ::getpgrp()) {
        return;
    }
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGTTOU, &ignore, &previous);
    ::tcsetpgrp(STDIN_FILENO, ::getpgrp());
    ::sigaction(SIGTTOU, &previous, nullptr);
}

// How often the wait looks at the child between wake-ups by a signal.
constexpr int CHILD_CHECK_MS = 50;
// How long a child that was hung up is given to end before the program goes
// on without it.
constexpr auto HANGUP_GRACE = std::chrono::seconds(1);

// Sleeps up to ms, or until a signal wants the program's attention.
void sleepUnlessSignalled(int ms) {
    pollfd wake{signalWakeFd(), POLLIN, 0};  // a negative fd is not watched
    if (::poll(&wake, 1, ms) > 0) {
        drainSignalWake();  // the signals' own flags stay for the key wait
    }
}

// True when the child has ended (and is reaped), or cannot be waited for.
bool childEnded(pid_t child) {
    int status = 0;
    pid_t result = ::waitpid(child, &status, WUNTRACED | WNOHANG);
    if (result == child && WIFSTOPPED(status)) {
        // Ctrl-Z stops a program that has no job control of its own, and no
        // shell would be left to continue it: the terminal would hang. So a
        // stopped child is sent on at once.
        ::kill(child, SIGCONT);
        return false;
    }
    return result == child || (result < 0 && errno != EINTR);
}

// Waits until the child ends. False when the program is asked to end first:
// the child is still running then.
bool waitUntilEnded(pid_t child) {
    while (!childEnded(child)) {
        if (hangupRequested()) {
            return false;
        }
        sleepUnlessSignalled(CHILD_CHECK_MS);
    }
    return true;
}

// Sends the signal to the child and to the process groups it may have made:
// its own (a shell with job control puts itself in one) and the terminal's
// foreground group, where such a shell runs its jobs. This program's own
// group is never signalled.
void signalChildAndGroups(pid_t child, int signal) {
    ::kill(child, signal);
    pid_t own = ::getpgrp();
    pid_t childGroup = ::getpgid(child);
    pid_t foreground = ::isatty(STDIN_FILENO) != 0 ? ::tcgetpgrp(STDIN_FILENO) : -1;
    if (childGroup > 0 && childGroup != own) {
        ::killpg(childGroup, signal);
    }
    if (foreground > 0 && foreground != own && foreground != childGroup) {
        ::killpg(foreground, signal);
    }
}

// Hangs the child up as a terminal that went away would (SIGCONT wakes it if
// it is stopped) and gives it a moment to end. Whatever does not end is left
// to itself: nothing is killed by force.
void hangUpChild(pid_t child) {
    signalChildAndGroups(child, SIGHUP);
    signalChildAndGroups(child, SIGCONT);
    auto giveUp = std::chrono::steady_clock::now() + HANGUP_GRACE;
    while (!childEnded(child) && std::chrono::steady_clock::now() < giveUp) {
        ::poll(nullptr, 0, CHILD_CHECK_MS / 5);
    }
}

// The child starts with every signal unblocked and the ones this process
// ignores (Ctrl-C among them) back at their defaults.
bool prepareAttributes(posix_spawnattr_t& attributes) {
    if (::posix_spawnattr_init(&attributes) != 0) {
        return false;
    }
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int sig : {SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGPIPE, SIGTSTP, SIGTTIN, SIGTTOU}) {
        sigaddset(&defaults, sig);
    }
    sigset_t noneBlocked;
    sigemptyset(&noneBlocked);
    ::posix_spawnattr_setsigdefault(&attributes, &defaults);
    ::posix_spawnattr_setsigmask(&attributes, &noneBlocked);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    return true;
}

}  // namespace

Environment currentEnvironment() {
    Environment env;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        env.emplace_back(*entry);
    }
    return env;
}

void setVariable(Environment& env, std::string_view name, std::string_view value) {
    std::string entry = std::string(name) + "=" + std::string(value);
    for (std::string& existing : env) {
        if (hasName(existing, name)) {
            existing = std::move(entry);
            return;
        }
    }
    env.push_back(std::move(entry));
}

std::optional<std::string> variableValue(const Environment& env, std::string_view name) {
    for (const std::string& entry : env) {
        if (hasName(entry, name)) {
            return entry.substr(name.size() + 1);
        }
    }
    return std::nullopt;
}

std::string findProgram(std::string_view name, std::string_view searchPath) {
    if (name.empty()) {
        return {};
    }
    if (name.find('/') != std::string_view::npos) {
        std::string file(name);
        return isExecutableFile(file) ? file : std::string();
    }
    std::size_t start = 0;
    while (true) {
        std::size_t end = searchPath.find(':', start);
        std::string_view directory = searchPath.substr(start, end - start);
        std::string file = (directory.empty() ? std::string(".") : std::string(directory)) + "/" +
                           std::string(name);
        if (isExecutableFile(file)) {
            return file;
        }
        if (end == std::string_view::npos) {
            return {};
        }
        start = end + 1;
    }
}

bool runProgramAndWait(const std::string& file, const Environment& env) {
    std::vector<char*> envp;
    envp.reserve(env.size() + 1);
    for (const std::string& entry : env) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
    std::string name = file;
    char* argv[] = {name.data(), nullptr};

    posix_spawnattr_t attributes;
    if (!prepareAttributes(attributes)) {
        return false;
    }
    KeyboardSignalsIgnored keyboardSignals;
    pid_t child = 0;
    int failed = ::posix_spawn(&child, file.c_str(), nullptr, &attributes, argv, envp.data());
    ::posix_spawnattr_destroy(&attributes);
    if (failed != 0) {
        errno = failed;
        return false;
    }
    if (!waitUntilEnded(child)) {
        hangUpChild(child);
    }
    takeTerminalForeground();
    return true;
}

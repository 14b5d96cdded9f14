/*
 * Starts a child on a pseudo-terminal, writes keys to the master side and collects what comes back
 * there. The constructor forks, and the child turns the slave into its controlling terminal before
 * it executes the program. A key press then loops, draining output and asking the kernel what the
 * child is blocked in, until the child rests in its key wait with nothing left to read. The CPU
 * clock taken from the child gives the cost as a difference of two readings. Once the end of the
 * program has been collected, the child id is -1, so pressing keys comes before that.
 */
#include "pty_program.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace {

// Longest a key may take before the measurement gives up on the program.
constexpr auto KEY_DEADLINE = std::chrono::seconds(10);

std::string variableName(const std::string& variable) {
    return variable.substr(0, variable.find('='));
}

// The environment with the variables set in it.
std::vector<std::string> environmentWith(const std::vector<std::string>& variables) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        std::string name = variableName(*entry);
        bool replaced = false;
        // Whole names are compared: TERM=xterm-256color replaces an inherited TERM entry but
        // leaves TERMINFO alone.
        for (const std::string& variable : variables) {
            replaced = replaced || variableName(variable) == name;
        }
        if (!replaced) {
            result.emplace_back(*entry);
        }
    }
    result.insert(result.end(), variables.begin(), variables.end());
    return result;
}

[[noreturn]] void runChild(int slave, const std::filesystem::path& program,
                           const std::filesystem::path& directory,
                           const std::vector<std::string>& environment) {
    // A new session comes first, because only a session leader without a controlling terminal can
    // take the slave as its own.
    setsid();
    ioctl(slave, TIOCSCTTY, 0);
    dup2(slave, STDIN_FILENO);
    dup2(slave, STDOUT_FILENO);
    dup2(slave, STDERR_FILENO);
    // If the slave already is one of descriptors 0 to 2, closing it would take away a standard
    // stream just set up.
    if (slave > STDERR_FILENO) {
        close(slave);
    }
    if (chdir(directory.c_str()) != 0) {
        // _exit skips the exit handlers and stdio buffers copied from the parent by fork, which
        // exit would run and flush a second time.
        _exit(126);
    }
    // The pointers lead into the strings of environment, which must stay unchanged until execve;
    // the null entry ends the list.
    std::vector<char*> envp;
    for (const std::string& variable : environment) {
        envp.push_back(const_cast<char*>(variable.c_str()));
    }
    envp.push_back(nullptr);
    std::string path = program.string();
    char* argv[] = {path.data(), nullptr};
    execve(path.c_str(), argv, envp.data());
    _exit(127);
}

// The bytes with their escapes made visible, for messages.
std::string visibleKey(std::string_view bytes) {
    std::string shown;
    for (unsigned char c : bytes) {
        shown += c == 0x1B ? std::string("\\E") : std::string(1, static_cast<char>(c));
    }
    return shown;
}

}  // namespace

PtyProgram::PtyProgram(const std::filesystem::path& program, const std::filesystem::path& directory,
                       int rows, int cols, const std::vector<std::string>& variables) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) {
        throw std::runtime_error("cannot open a pseudo-terminal");
    }
    std::vector<std::string> environment = environmentWith(variables);
    child = fork();
    if (child < 0) {
        throw std::runtime_error("cannot fork");
    }
    if (child == 0) {
        close(master);
        runChild(slave, program, directory, environment);
    }
    // Without O_NONBLOCK, drain would block on its last read instead of returning once the output
    // is used up.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    fcntl(master, F_SETFD, FD_CLOEXEC);
    fcntl(slave, F_SETFD, FD_CLOEXEC);
    if (clock_getcpuclockid(child, &cpuClock) != 0) {
        throw std::runtime_error("cannot read the program's CPU clock");
    }
}

PtyProgram::~PtyProgram() {
    // After finish has reaped the child this is -1, and kill with -1 would signal every process
    // the caller may signal.
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    close(master);
    close(slave);
}

std::int64_t PtyProgram::cpuNow() const {
    timespec now{};
    if (clock_gettime(cpuClock, &now) != 0) {
        return -1;  // the program has ended
    }
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// True while the program blocks in poll without a timeout and has read
// everything sent to it: it waits for the next key.
bool PtyProgram::waitingForKey() const {
    int unread = 0;
    if (ioctl(slave, FIONREAD, &unread) != 0 || unread != 0) {
        return false;
    }
    // The line holds the system call number and then its arguments in hexadecimal. The third is
    // the timeout of poll in milliseconds, or the timespec pointer of ppoll.
    std::ifstream file("/proc/" + std::to_string(child) + "/syscall");
    long number = -1;
    std::string first, second, third;
    if (!(file >> number >> first >> second >> third)) {
        return false;  // "running", or the program has gone
    }
    unsigned long timeout = std::strtoul(third.c_str(), nullptr, 16);
    if (number == SYS_poll) {
        // The cast keeps the low 32 bits: 0xffffffff becomes -1, a wait without end, while 0x32 is
        // 50 ms and does not count.
        return static_cast<int>(timeout) < 0;
    }
    if (number == SYS_ppoll) {
        return timeout == 0;  // no timespec: no timeout
    }
    return false;
}

std::size_t PtyProgram::drain(std::string& into) {
    std::size_t total = 0;
    char buffer[8192];
    for (;;) {
        ssize_t count = read(master, buffer, sizeof buffer);
        if (count <= 0) {
            return total;
        }
        into.append(buffer, static_cast<std::size_t>(count));
        total += static_cast<std::size_t>(count);
    }
}

void PtyProgram::send(std::string_view bytes) {
    if (!bytes.empty() &&
        write(master, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        throw std::runtime_error("cannot send a key");
    }
}

KeyCost PtyProgram::settle() {
    // With no bytes sent, press skips its check that the CPU clock has moved, so a program already
    // waiting returns at once.
    return press({});
}

KeyCost PtyProgram::press(std::string_view bytes) {
    std::int64_t before = cpuNow();
    if (!bytes.empty() &&
        write(master, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        throw std::runtime_error("cannot send a key");
    }
    KeyCost cost;
    auto giveUp = std::chrono::steady_clock::now() + KEY_DEADLINE;
    for (;;) {
        // Sleeps until output arrives, but at most 1 ms, since a key may be answered with no
        // output at all.
        pollfd readable = {master, POLLIN, 0};
        poll(&readable, 1, 1);
        drain(cost.output);
        // The clock moves once the program has woken for the key; before
        // that it still waits for the key from earlier.
        bool woken = bytes.empty() || cpuNow() > before;
        // The order matters: the last drain runs after the wait was seen, so it catches bytes
        // written since the drain above. If it finds some, they are kept and the loop goes round
        // again.
        if (woken && waitingForKey() && drain(cost.output) == 0) {
            break;
        }
        if (std::chrono::steady_clock::now() > giveUp) {
            throw std::runtime_error("the program never came back to its key wait after " +
                                     visibleKey(bytes) +
                                     "; it wrote: " + visibleKey(cost.output.substr(0, 300)));
        }
    }
    cost.bytes = cost.output.size();
    cost.cpuNanoseconds = cpuNow() - before;
    return cost;
}

std::int64_t PtyProgram::finish(std::string_view lastKey) {
    send(lastKey);
    auto giveUp = std::chrono::steady_clock::now() + KEY_DEADLINE;
    std::string ignored;
    for (;;) {
        int status = 0;
        rusage usage{};
        pid_t ended = wait4(child, &status, WNOHANG, &usage);
        if (ended == child) {
            child = -1;
            auto microseconds = [](const timeval& t) {
                return static_cast<std::int64_t>(t.tv_sec) * 1'000'000 + t.tv_usec;
            };
            // The times are summed in microseconds and scaled to nanoseconds: 0.25 s user and 0.05
            // s system give 300,000 and then 300,000,000.
            return (microseconds(usage.ru_utime) + microseconds(usage.ru_stime)) * 1000;
        }
        if (std::chrono::steady_clock::now() > giveUp) {
            return -1;  // the destructor kills it
        }
        pollfd readable = {master, POLLIN, 0};
        poll(&readable, 1, 5);
        // Output is still read and thrown away, as a program blocked on a full terminal buffer
        // could not reach its end.
        drain(ignored);
    }
}

std::size_t PtyProgram::residentBytes() const {
    std::ifstream status("/proc/" + std::to_string(child) + "/status");
    std::string field;
    while (status >> field) {
        if (field == "VmRSS:") {
            std::size_t kilobytes = 0;
            status >> kilobytes;
            // The kernel gives the figure in units of 1024 bytes, so 5120 becomes 5,242,880.
            return kilobytes * 1024;
        }
    }
    return 0;
}

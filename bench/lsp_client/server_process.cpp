/*
 * Starts the server with one pipe for its input and one for its output, then exchanges framed
 * messages over them. Sending writes straight to the input pipe; receiving sets a deadline on the
 * pipe source and lets the message reader pull bytes through it. Failures surface as
 * ServerFailure. The descriptors and the process id hold -1 once given up, which is how finish and
 * the destructor can follow each other without releasing anything twice.
 */
#include "server_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

extern char** environ;

namespace {

constexpr std::size_t KILOBYTE = 1024;

std::string systemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

void closeIfOpen(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& program) {
    // A server that ends early must fail a write, not end the benchmark.
    std::signal(SIGPIPE, SIG_IGN);
    int input[2];
    int output[2];
    // O_CLOEXEC keeps these four descriptors out of the child; the dup2 copies on 0 and 1 lack the
    // flag and survive. Had the child inherited input[1], it would never see the end of its own
    // input.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) {
        throw ServerFailure(systemError("pipe"));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    std::string path = program.string();
    std::string command = "lsp";
    char* argv[] = {path.data(), command.data(), nullptr};
    const int error = posix_spawn(&child, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child's ends must go here: while output[1] stayed open in this process, reading would
    // never report the end of output after the server is gone.
    close(input[0]);
    close(output[1]);
    toServer = input[1];
    fromServer.fd = output[0];
    // posix_spawn returns the error number instead of setting errno, so systemError would not fit
    // here.
    if (error != 0) {
        child = -1;
        throw ServerFailure("cannot start " + path + ": " + std::strerror(error));
    }
}

ServerProcess::~ServerProcess() {
    closeIfOpen(toServer);
    closeIfOpen(fromServer.fd);
    // The guard matters: kill with -1 would signal every process the user may signal. The wait
    // after it keeps a zombie from being left behind.
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
}

void ServerProcess::sendText(std::string_view body) {
    if (!writeMessage(toServer, body)) {
        throw ServerFailure(systemError("the server takes no more input"));
    }
}

Json ServerProcess::receive(std::chrono::milliseconds timeout) {
    // Set once per message, so the timeout covers all the reads that message takes, not each one.
    fromServer.deadline = std::chrono::steady_clock::now() + timeout;
    const IncomingMessage message = reader.next();
    if (message.kind == IncomingMessage::Kind::Problem) {
        throw ServerFailure("the server sent a message with a broken header: " + message.problem);
    }
    if (message.kind == IncomingMessage::Kind::End) {
        throw ServerFailure("the server closed its output");
    }
    // With false as the last argument a syntax error gives a discarded value instead of an
    // exception.
    Json json = Json::parse(message.body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        throw ServerFailure("the server sent a message that is no JSON object: " + message.body);
    }
    return json;
}

std::size_t ServerProcess::PipeSource::read(char* into, std::size_t most) {
    for (;;) {
        // Worked out anew on each pass, so an interrupted poll does not lengthen the wait. Past
        // the deadline the timeout is 0, which still takes bytes already waiting.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{fd, POLLIN, 0};
        const int polled = poll(&ready, 1, left.count() > 0 ? static_cast<int>(left.count()) : 0);
        if (polled == 0) {
            throw ServerFailure("no message from the server in time");
        }
        if (polled < 0 && errno == EINTR) {
            continue;
        }
        const ssize_t got = polled < 0 ? -1 : ::read(fd, into, most);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // End of output and a read error both come back as 0.
        return got > 0 ? static_cast<std::size_t>(got) : 0;
    }
}

std::size_t ServerProcess::residentBytes() const {
    std::ifstream status("/proc/" + std::to_string(child) + "/status");
    std::string field;
    while (status >> field) {
        if (field == "VmRSS:") {
            std::size_t kilobytes = 0;
            status >> kilobytes;
            // The kernel gives the figure in kB: 2048 becomes 2097152 bytes.
            return kilobytes * KILOBYTE;
        }
    }
    throw ServerFailure("no VmRSS in /proc/" + std::to_string(child) + "/status");
}

int ServerProcess::finish(std::chrono::milliseconds timeout) {
    closeIfOpen(toServer);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    for (;;) {
        // WNOHANG returns 0 while the server runs, so the loop can watch the deadline.
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child) {
            break;
        }
        if (ended < 0 && errno != EINTR) {
            throw ServerFailure(systemError("waitpid"));
        }
        if (std::chrono::steady_clock::now() > deadline) {
            throw ServerFailure("the server did not end after exit");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The process is reaped and its id may be reused, so the destructor must not signal it.
    child = -1;
    // A server ended by a signal has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

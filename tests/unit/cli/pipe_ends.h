#pragma once
// The other end of a named pipe, or of a socket, for tests of the command
// line's files: a thread that writes a pipe once its reader comes, or reads
// one to its end once its writer comes, as another program in a shell would.
// A test whose code never opens the pipe does not hang: the end is let go
// when the object goes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

namespace pipe_tests {

inline void makePipe(const std::string& path) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path << ": " << std::strerror(errno);
}

// A socket bound to path and closed again: its name stays as a socket file.
// The path is kept short (relative), as a socket's name must be.
inline void makeSocket(const std::string& path) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    EXPECT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(socket);
}

// Writes bytes into the named pipe at path as soon as a reader opens it.
class PipeWriter {
  public:
    PipeWriter(std::string pipePath, std::string bytes)
        : path(std::move(pipePath)), writer([this, text = std::move(bytes)] {
              // A reader that goes early must not end the tests with SIGPIPE.
              sigset_t pipeSignal;
              sigemptyset(&pipeSignal);
              sigaddset(&pipeSignal, SIGPIPE);
              pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
              const int end = ::open(path.c_str(), O_WRONLY);
              if (end >= 0) {
                  [[maybe_unused]] ssize_t written = ::write(end, text.data(), text.size());
                  ::close(end);
              }
          }) {}
    PipeWriter(const PipeWriter&) = delete;
    PipeWriter& operator=(const PipeWriter&) = delete;
    // A writer still waiting for its reader is given one that reads nothing.
    ~PipeWriter() {
        const int letGo = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
        writer.join();
        if (letGo >= 0) {
            ::close(letGo);
        }
    }

  private:
    std::string path;
    std::thread writer;
};

// Reads the named pipe at path to its end once a writer opens it.
class PipeReader {
  public:
    explicit PipeReader(std::string pipePath)
        : path(std::move(pipePath)), reader([this] {
              const int end = ::open(path.c_str(), O_RDONLY);
              char buffer[4096];
              for (ssize_t got; end >= 0 && (got = ::read(end, buffer, sizeof buffer)) > 0;) {
                  bytes.append(buffer, static_cast<std::size_t>(got));
              }
              if (end >= 0) {
                  ::close(end);
              }
              done = true;
          }) {}
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;
    ~PipeReader() { letGo(); }

    // What came through the pipe, once its writer closed it.
    std::string text() {
        letGo();
        return bytes;
    }

  private:
    // A reader still waiting for its writer is given one that writes nothing.
    void letGo() {
        if (!reader.joinable()) {
            return;
        }
        // A writer can only come once the reader waits in its open.
        while (!done) {
            const int end = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (end >= 0) {
                ::close(end);
                break;
            }
            std::this_thread::yield();
        }
        reader.join();
    }

    std::string path;
    std::string bytes;
    std::atomic<bool> done = false;
    std::thread reader;
};

}  // namespace pipe_tests

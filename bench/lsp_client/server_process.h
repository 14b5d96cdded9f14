#pragma once
// `zemlor lsp` as a child process, spoken to as an editor speaks to it: its
// standard input and output on pipes, each message framed with its
// Content-Length. Standard error stays the benchmark's own.
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "lsp/message_stream.h"

using Json = nlohmann::json;

// What a well-behaved server does not do: stay silent, go away, send what
// was not asked for.
class ServerFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ServerProcess {
  public:
    explicit ServerProcess(const std::filesystem::path& program);
    // Kills a server that is still running.
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    void send(const Json& message) { sendText(message.dump()); }
    // A message written out already, so that the write alone can be timed.
    void sendText(std::string_view body);
    // The next message, waiting at most the timeout for it.
    Json receive(std::chrono::milliseconds timeout);
    // The server's resident memory now, in bytes.
    std::size_t residentBytes() const;
    // Closes the server's input and waits at most the timeout for it to end;
    // its exit status.
    int finish(std::chrono::milliseconds timeout);

  private:
    // The server's output, read with a deadline.
    class PipeSource : public ByteSource {
      public:
        std::size_t read(char* into, std::size_t most) override;

        int fd = -1;
        std::chrono::steady_clock::time_point deadline;
    };

    pid_t child = -1;
    int toServer = -1;
    PipeSource fromServer;
    MessageReader reader{fromServer};
};

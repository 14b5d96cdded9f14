#pragma once
// The framing of the protocol: each message is a header of lines ended by
// CR LF ("Content-Length: N", perhaps "Content-Type: ..."), an empty line,
// and N bytes of JSON.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Where the messages come from: standard input, or bytes held in memory.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // Up to most bytes into the buffer; 0 at the end of the input.
    virtual std::size_t read(char* into, std::size_t most) = 0;
    // Asked now and then while the source waits for input: false ends the
    // input there. A source that never waits never asks.
    using Watch = std::function<bool()>;
    virtual void watchWhileWaiting(const Watch& /*stillWanted*/) {}
};

class FileDescriptorSource : public ByteSource {
  public:
    explicit FileDescriptorSource(int descriptor,
                                  std::chrono::milliseconds watchEvery = std::chrono::seconds(2))
        : fd(descriptor), interval(watchEvery) {}
    std::size_t read(char* into, std::size_t most) override;
    void watchWhileWaiting(const Watch& stillWanted) override { watch = stillWanted; }

  private:
    // Waits for input, the end of it or an error; false when the watch
    // ends the wait first.
    bool inputComes();

    int fd;
    std::chrono::milliseconds interval;
    Watch watch;
};

class MemorySource : public ByteSource {
  public:
    explicit MemorySource(std::string_view held) : bytes(held) {}
    std::size_t read(char* into, std::size_t most) override;

  private:
    std::string_view bytes;
};

// The most a message body may hold; a longer one is skipped unread.
inline constexpr std::int64_t MESSAGE_LIMIT = std::int64_t{64} * 1024 * 1024;

struct IncomingMessage {
    enum class Kind {
        Body,     // body holds the message's JSON text; problem may name an odd header line
        Problem,  // the header was not as it should be, and no body was read; problem says how
        End,      // the input ended
    };
    Kind kind = Kind::End;
    std::string body;
    std::string problem;
};

class MessageReader {
  public:
    explicit MessageReader(ByteSource& from) : source(from) {}
    // The next message, or what was wrong with it. After a problem the
    // reader goes on with the next header it finds; after a header without
    // a length, whose body it cannot tell from what follows, with the next
    // line that ends in a Content-Length of a number.
    IncomingMessage next();

  private:
    // The header lines of one message as they come: its length, or what was
    // wrong with them.
    struct HeaderBlock {
        bool anyLine = false;
        std::optional<std::int64_t> length;
        std::string problem;
        void take(const std::string& line, bool tooLong);
    };

    IncomingMessage messageAfter(const HeaderBlock& header);
    bool fill();
    // The next header line without its line end; false at the end of input.
    bool readLine(std::string& line, bool& tooLong);
    // Skips to the next line that ends in a Content-Length of a number and
    // puts that header into line; false at the end of input.
    bool skipToLength(std::string& line);
    bool readBody(std::size_t length, std::string& body);
    void skip(std::int64_t length);

    ByteSource& source;
    std::string buffer;
    std::size_t unread = 0;
    bool lengthLost = false;  // the last header gave no length
};

// The bytes of one message: its header and body.
std::string framedMessage(std::string_view body);
// Writes a message whole to a file descriptor; false when it could not.
bool writeMessage(int fd, std::string_view body);

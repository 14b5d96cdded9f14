#pragma once
// The framing of the protocol: each message is a header of lines ended by
// CR LF ("Content-Length: N", perhaps "Content-Type: ..."), an empty line,
// and N bytes of JSON.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Where the messages come from: standard input, or bytes held in memory.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // Up to most bytes into the buffer; 0 at the end of the input.
    virtual std::size_t read(char* into, std::size_t most) = 0;
};

class FileDescriptorSource : public ByteSource {
  public:
    explicit FileDescriptorSource(int descriptor) : fd(descriptor) {}
    std::size_t read(char* into, std::size_t most) override;

  private:
    int fd;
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
    // reader goes on with the next header it finds.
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
    bool readBody(std::size_t length, std::string& body);
    void skip(std::int64_t length);

    ByteSource& source;
    std::string buffer;
    std::size_t unread = 0;
};

// The bytes of one message: its header and body.
std::string framedMessage(std::string_view body);
// Writes a message whole to a file descriptor; false when it could not.
bool writeMessage(int fd, std::string_view body);

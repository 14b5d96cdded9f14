/*
 * Checks how framed messages are cut out of a byte stream and how waiting for input can be ended.
 * The framing tests feed a MessageReader from memory, call next() until it reports End, and
 * compare the bodies and problems seen. One source announces far more than it holds, to test the
 * size limit. The last two tests read from a real pipe through FileDescriptorSource, with a watch
 * that may call the wait off.
 */
#include "lsp/message_stream.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using Kind = IncomingMessage::Kind;

// What a reader makes of a stream, message by message: "body:" and the body,
// or "problem", up to the end.
std::vector<std::string> readAll(std::string_view stream) {
    MemorySource source(stream);
    MessageReader reader(source);
    std::vector<std::string> seen;
    for (IncomingMessage message = reader.next(); message.kind != Kind::End;
         message = reader.next()) {
        std::string what = message.kind == Kind::Body ? "body:" + message.body : "problem";
        if (message.kind == Kind::Body && !message.problem.empty()) {
            // Keeps just five characters after the first quote of the problem, enough to tell
            // which header line was meant without fixing the whole wording.
            what += " (" + message.problem.substr(message.problem.find('"') + 1, 5) + ")";
        }
        seen.push_back(what);
    }
    return seen;
}

struct FramingCase {
    const char* what;
    std::string stream;
    std::vector<std::string> seen;
};

TEST(MessageReader, TakesFramedBodiesAndGoesOnAfterBadHeaders) {
    // After a header without a usable length the reader cannot know where the body ends, so it
    // goes on to the next length header, even one in the middle of a line. A "Content-Length: 2"
    // inside a JSON string is not taken for one, as a quote follows the number. Two bad headers in
    // a row count as one problem. Input that ends within a header line or a body gives no message.
    const FramingCase cases[] = {
        {"two messages", framedMessage("{}") + framedMessage("[1]"), {"body:{}", "body:[1]"}},
        {"a content type and any letter case",
         "content-length:  2\r\nContent-Type: application/vscode-jsonrpc; charset=utf-8\r\n\r\n{}",
         {"body:{}"}},
        {"line feeds alone", "Content-Length: 2\n\n{}", {"body:{}"}},
        {"no length", "Content-Type: x\r\n\r\n" + framedMessage("{}"), {"problem", "body:{}"}},
        {"a length that is no number",
         "Content-Length: -2\r\n\r\n" + framedMessage("{}"),
         {"problem", "body:{}"}},
        {"a line that is no header", "hello\r\n\r\n" + framedMessage("{}"), {"problem", "body:{}"}},
        {"a line that is no header beside a length",
         "hello\r\n" + framedMessage("{}"),
         {"body:{} (hello)"}},
        {"a length with a sign",
         "Content-Length: -99999999999999999999\r\n\r\n" + framedMessage("[]"),
         {"problem", "body:[]"}},
        {"a header line without end", std::string(10000, 'x'), {}},
        {"a body cut short", "Content-Length: 10\r\n\r\n{}", {}},
        {"a length that is no number, its body running into the next header",
         "Content-Length: abc\r\n\r\n{\"id\":1}" + framedMessage("{}") + framedMessage("[1]"),
         {"problem", "body:{}", "body:[1]"}},
        {"a body without a length over lines, and a header in another letter case",
         "Content-Type: x\r\n\r\n{\n\"a\": \"Content-Length: 2\"\n}CONTENT-length: 3\r\n\r\n[1]",
         {"problem", "body:[1]"}},
        {"a body without a length longer than a header line",
         "Content-Length: x\r\n\r\n" + std::string(100000, 'y') + framedMessage("{}"),
         {"problem", "body:{}"}},
        {"a line that ends in a length that is no number is skipped too",
         "Content-Length: x\r\n\r\n{}Content-Length: y\r\n\r\n{}" + framedMessage("[]"),
         {"problem", "body:[]"}},
        {"no length up to the end", "Content-Length: x\r\n\r\n{\"a\":1}", {"problem"}},
    };
    for (const FramingCase& c : cases) {
        EXPECT_EQ(readAll(c.stream), c.seen) << c.what;
    }
}

// A source that says how much was asked of it, and holds a header that
// announces more than the server takes.
class HugeSource : public ByteSource {
  public:
    // Hands out at most what is asked for and drops it from the front, so that the next call goes
    // on from there. Returning 0 means the end of the input.
    std::size_t read(char* into, std::size_t most) override {
        if (header_.empty()) {
            return 0;
        }
        const std::size_t count = std::min(most, header_.size());
        header_.copy(into, count);
        header_.erase(0, count);
        return count;
    }

  private:
    std::string header_ = "Content-Length: 9999999999\r\n\r\n{}";
};

TEST(MessageReader, RefusesAMessageBeyondTheLimitWithoutKeepingIt) {
    HugeSource source;
    MessageReader reader(source);
    const IncomingMessage message = reader.next();
    EXPECT_EQ(message.kind, Kind::Problem);
    // The announced length is more than 32 bits can hold, and the problem must still name it in
    // full.
    EXPECT_NE(message.problem.find("9999999999 bytes"), std::string::npos) << message.problem;
    // The two bytes that follow the header are passed over rather than read as a message, so the
    // end comes next.
    EXPECT_EQ(reader.next().kind, Kind::End);
}

// A pipe with nothing written to it, as a client that is gone but whose
// pipe another process holds open.
class QuietPipe {
  public:
    // Both ends stay open as long as the object lives. With the write end open, a read on the
    // empty pipe waits and does not see an end of input.
    QuietPipe() { EXPECT_EQ(pipe(ends), 0); }
    ~QuietPipe() {
        close(ends[0]);
        close(ends[1]);
    }
    int readEnd() const { return ends[0]; }
    int writeEnd() const { return ends[1]; }

  private:
    int ends[2] = {-1, -1};
};

TEST(FileDescriptorSource, AWatchThatSaysStopEndsTheWaitForInput) {
    QuietPipe quiet;
    FileDescriptorSource source(quiet.readEnd(), std::chrono::milliseconds(5));
    int asked = 0;
    // Answers true on the first and second call and false on the third. The wait must stop at that
    // first false, so the count ends at exactly 3, and the read gives 0 as at the end of input.
    source.watchWhileWaiting([&] { return ++asked < 3; });
    char byte = 0;
    EXPECT_EQ(source.read(&byte, 1), 0U);
    EXPECT_EQ(asked, 3);
}

TEST(FileDescriptorSource, InputThatComesIsReadWhateverTheWatch) {
    QuietPipe pipe;
    ASSERT_EQ(write(pipe.writeEnd(), "{}", 2), 2);
    FileDescriptorSource source(pipe.readEnd(), std::chrono::milliseconds(5));
    // This watch would stop at the first question, but the bytes were written before the read, and
    // waiting input goes first.
    source.watchWhileWaiting([] { return false; });
    char bytes[4] = {};
    // Room for four bytes, two there: the read returns with what it has and does not wait to fill
    // the buffer.
    ASSERT_EQ(source.read(bytes, sizeof bytes), 2U);
    EXPECT_EQ(std::string(bytes, 2), "{}");
}

}  // namespace

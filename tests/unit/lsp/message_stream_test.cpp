#include "lsp/message_stream.h"

#include <gtest/gtest.h>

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
    };
    for (const FramingCase& c : cases) {
        EXPECT_EQ(readAll(c.stream), c.seen) << c.what;
    }
}

// A source that says how much was asked of it, and holds a header that
// announces more than the server takes.
class HugeSource : public ByteSource {
  public:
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
    EXPECT_NE(message.problem.find("9999999999 bytes"), std::string::npos) << message.problem;
    EXPECT_EQ(reader.next().kind, Kind::End);
}

}  // namespace

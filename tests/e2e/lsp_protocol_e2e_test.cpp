// `zemlor lsp` over pipes, as an editor runs it: a table of message
// sequences and what the server must answer. The output is read as framed
// messages only, so that anything else on standard output fails the test.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <string>
#include <thread>
#include <vector>

// Builds a client's whole input as one string, feeds it to a freshly started server and compares
// what comes back with patterns. The small builders make JSON messages and frame them; a test
// joins the frames and sends them without waiting for answers in between. converse runs the
// process and gathers its output and exit status, splitMessages cuts that output into messages,
// and matches holds each against its pattern in order. start uses request id 1 and stop uses 99,
// so requests added to a test between them need other ids.
extern char** environ;

namespace {

using Json = nlohmann::json;

// Takes raw text rather than Json, so that a test can also frame a body that does not parse. The
// length counts bytes, as the header requires: the body {} gives "Content-Length: 2", an empty
// line and the two bytes.
std::string frame(const std::string& body) {
    return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string framed(const Json& message) {
    return frame(message.dump());
}

// The status of -1 stands until converse fills it in; no exit status or signal maps to it.
struct Conversation {
    int status = -1;
    std::vector<Json> received;
    std::string unframed;  // whatever standard output held that was no message
};

// Walks the output frame by frame, with at on the first byte of the next header. Where no complete
// header starts exactly there, the whole rest goes to unframed and the walk ends, so messages
// after stray output are not counted either. Empty output gives no messages and leaves unframed as
// it was.
std::vector<Json> splitMessages(const std::string& out, std::string& unframed) {
    std::vector<Json> messages;
    std::size_t at = 0;
    while (at < out.size()) {
        const std::string header = "Content-Length: ";
        const std::size_t end = out.find("\r\n\r\n", at);
        if (out.compare(at, header.size(), header) != 0 || end == std::string::npos) {
            unframed = out.substr(at);
            break;
        }
        // The piece cut out reaches beyond the digits, but stoul stops at the first character that
        // is no digit: from "2\r\n\r\n{}" it reads 2.
        const std::size_t length = std::stoul(out.substr(at + header.size(), end - at));
        messages.push_back(Json::parse(out.substr(end + 4, length)));
        // The 4 is the size of the empty line's "\r\n\r\n". With a header at 0 and a body of 2
        // bytes, end is 17 and the next header is looked for at 23.
        at = end + 4 + length;
    }
    return messages;
}

// Runs the server on the input (written by a thread of its own, so that
// neither side waits for the other) and collects what it wrote. With
// holdInput the input stays open after it, as when the client is gone but
// another process holds its pipe; the server is then given 30 seconds to
// end of its own before it is stopped.
Conversation converse(const std::string& input, bool holdInput = false) {
    int toServer[2];
    int fromServer[2];
    EXPECT_EQ(pipe(toServer), 0);
    EXPECT_EQ(pipe(fromServer), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the child in the order they are added, so the pipe ends must be copied to
    // standard input and output before the originals are closed below.
    posix_spawn_file_actions_adddup2(&actions, toServer[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromServer[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The child must not keep the write end of its own input: while it held one, it would never
    // see the end of that input, and the cases that stop without an exit message would hang.
    for (int fd : {toServer[0], toServer[1], fromServer[0], fromServer[1]}) {
        posix_spawn_file_actions_addclose(&actions, fd);
    }
    std::string program = ZEMLOR_BINARY;
    std::string command = "lsp";
    char* argv[] = {program.data(), command.data(), nullptr};
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up the child's ends. With fromServer[1] still open the read loop would
    // never reach the end of output, and with toServer[0] open a write to a server that has ended
    // could block on a full pipe instead of failing.
    close(toServer[0]);
    close(fromServer[1]);
    // A server that ends before it has read everything fails the test,
    // not the test program.
    std::signal(SIGPIPE, SIG_IGN);
    // Captures by reference, which holds because the thread is joined before this function
    // returns. A write may take only part of the input, so the loop drops what was taken and goes
    // on with the rest.
    std::thread writer([&] {
        std::string_view rest = input;
        while (!rest.empty()) {
            const ssize_t wrote = write(toServer[1], rest.data(), rest.size());
            if (wrote <= 0) {
                break;  // the server ended before it read everything
            }
            rest.remove_prefix(static_cast<std::size_t>(wrote));
        }
        // Closing here is what tells the server that its input has ended.
        if (!holdInput) {
            close(toServer[1]);
        }
    });
    std::string out;
    char buffer[65536];
    for (;;) {
        pollfd output{fromServer[0], POLLIN, 0};
        // The wait starts anew after each piece of output, so the 30 seconds are counted from the
        // last one. After the kill the read below finds the end of output, and the loop ends in
        // the usual way.
        if (holdInput && poll(&output, 1, 30000) == 0) {
            ADD_FAILURE() << "the server did not end";
            kill(pid, SIGKILL);
        }
        const ssize_t got = read(fromServer[0], buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        out.append(buffer, static_cast<std::size_t>(got));
    }
    close(fromServer[0]);
    writer.join();
    // Closed only after the output has ended, so that the end of input cannot be what made the
    // server stop.
    if (holdInput) {
        close(toServer[1]);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    Conversation conversation;
    // A death by signal is told as a shell tells it: SIGKILL, signal 9, gives 137, which cannot be
    // mistaken for the 0 or 1 the tests expect.
    conversation.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    conversation.received = splitMessages(out, conversation.unframed);
    return conversation;
}

// True when every field the pattern names is in the message with that
// value; arrays must match element by element.
bool matches(const Json& message, const Json& pattern) {
    if (pattern.is_object()) {
        if (!message.is_object()) {
            return false;
        }
        for (const auto& [key, value] : pattern.items()) {
            // The key is checked first because a const Json must not be indexed by a key it lacks.
            // It also means that a null in the pattern asks for a field that is there and null.
            if (!message.contains(key) || !matches(message[key], value)) {
                return false;
            }
        }
        return true;
    }
    if (pattern.is_array()) {
        if (!message.is_array() || message.size() != pattern.size()) {
            return false;
        }
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            if (!matches(message[i], pattern[i])) {
                return false;
            }
        }
        return true;
    }
    return message == pattern;
}

// Without params an empty object is sent; passing nullptr sends them as null, as stop does for
// shutdown.
Json request(int id, const std::string& method, Json params = Json::object()) {
    return {{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", std::move(params)}};
}

Json notification(const std::string& method, Json params = Json::object()) {
    return {{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}};
}

const std::string URI = "file:///tmp/broken.q-a";

// The usual opening of a conversation. The capabilities go in as the client's offer, and
// INITIALIZED is the pattern for the answer when they are empty.
std::string start(Json capabilities = Json::object()) {
    return framed(request(1, "initialize", {{"capabilities", std::move(capabilities)}})) +
           framed(notification("initialized"));
}

std::string open(const std::string& text) {
    return framed(notification(
        "textDocument/didOpen",
        {{"textDocument", {{"uri", URI}, {"languageId", "qa"}, {"version", 1}, {"text", text}}}}));
}

// Shutdown must come before exit for a status of 0; exit alone is expected to give 1.
std::string stop() {
    return framed(request(99, "shutdown", nullptr)) + framed(notification("exit"));
}

Json at(int line, int character) {
    return {{"textDocument", {{"uri", URI}}},
            {"position", {{"line", line}, {"character", character}}}};
}

// Lines and characters count from 0 and the end is exclusive, as the protocol has it: range(2, 0,
// 2, 5) covers the five letters of "Bogus" on the third line.
Json range(int fromLine, int fromCharacter, int toLine, int toCharacter) {
    return {{"start", {{"line", fromLine}, {"character", fromCharacter}}},
            {"end", {{"line", toLine}, {"character", toCharacter}}}};
}

Json answer(int id, Json result) {
    return {{"id", id}, {"result", std::move(result)}};
}

// Only the code is compared, not the error text. The id is Json because an answer to a message
// whose id could not be read carries null.
Json failure(Json id, int code) {
    return {{"id", std::move(id)}, {"error", {{"code", code}}}};
}

Json diagnostics(int version, Json list) {
    return {{"method", "textDocument/publishDiagnostics"},
            {"params", {{"uri", URI}, {"version", version}, {"diagnostics", std::move(list)}}}};
}

// Change kind 2 is incremental sync, which is why the didChange messages here send ranges. The
// version is written out, so it has to follow the program's own.
const Json INITIALIZED = answer(
    1, {{"capabilities", {{"positionEncoding", "utf-16"}, {"textDocumentSync", {{"change", 2}}}}},
        {"serverInfo", {{"name", "zemlor"}, {"version", "2.4"}}}});
const Json SHUT_DOWN = answer(99, nullptr);
// Has two faults on purpose: an If that is never closed and an unknown command. Putting "Endif" in
// place of "Bogus" cures both, so the tests expect an empty list after that one change.
const std::string BROKEN = "GetChoice YN 3\nIf 3 = \"Y\"\nBogus\n";
const Json BROKEN_DIAGNOSTICS =
    diagnostics(1, {{{"range", range(1, 0, 1, 2)},
                     {"severity", 1},
                     {"code", "if-structure"},
                     {"source", "zemlor"}},
                    {{"range", range(2, 0, 2, 5)}, {"severity", 1}, {"code", "unknown-command"}}});

// A request whose params nest arrays levels deep.
std::string nestedRequest(int id, int levels) {
    return frame(R"({"jsonrpc":"2.0","id":)" + std::to_string(id) +
                 R"(,"method":"textDocument/hover","params":)" + std::string(levels, '[') +
                 std::string(levels, ']') + "}");
}

// The version is Json so that numbers beyond 32 bits reach the server as they are.
std::string openAt(Json version) {
    return framed(notification("textDocument/didOpen", {{"textDocument",
                                                         {{"uri", URI},
                                                          {"languageId", "qa"},
                                                          {"version", std::move(version)},
                                                          {"text", BROKEN}}}}));
}

Json refused(const std::string& method) {
    return {
        {"method", "window/logMessage"},
        {"params",
         {{"type", 1},
          {"message", method + " was not taken: a version is a whole number from -2147483648 to "
                               "2147483647"}}}};
}

struct ProtocolCase {
    const char* what;
    std::string input;
    std::vector<Json> expected;  // in order; each a pattern of one message
    int status;
};

// Each case gets a server of its own, so no document or state carries over. The array is taken by
// reference to let the compiler work out N.
template <std::size_t N>
void checkConversations(const ProtocolCase (&cases)[N]) {
    for (const ProtocolCase& c : cases) {
        const Conversation conversation = converse(c.input);
        EXPECT_EQ(conversation.status, c.status) << c.what;
        EXPECT_EQ(conversation.unframed, "") << c.what;
        // Guards the indexing below. A wrong count leaves the function, so the remaining cases of
        // the table do not run.
        ASSERT_EQ(conversation.received.size(), c.expected.size())
            << c.what << ": " << Json(conversation.received).dump();
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_TRUE(matches(conversation.received[i], c.expected[i]))
                << c.what << ", message " << i << ": " << conversation.received[i].dump()
                << "\nexpected: " << c.expected[i].dump();
        }
    }
}

TEST(LanguageServerProtocol, AnswersEachMessageAsTheProtocolHasIt) {
    const ProtocolCase cases[] = {
        {"the lifecycle", start() + stop(), {INITIALIZED, SHUT_DOWN}, 0},
        {"exit without shutdown", start() + framed(notification("exit")), {INITIALIZED}, 1},
        {"the end of input without exit", start(), {INITIALIZED}, 1},
        {"a request before initialize",
         framed(request(5, "textDocument/hover", at(0, 0))) + start() + stop(),
         {failure(5, -32002), INITIALIZED, SHUT_DOWN},
         0},
        {"a position encoding the client offers",
         start({{"general", {{"positionEncodings", {"utf-32", "utf-16"}}}}}) + stop(),
         {answer(1, {{"capabilities", {{"positionEncoding", "utf-32"}}}}), SHUT_DOWN},
         0},
        {"unknown methods, cancellation and a body that is no JSON",
         start() + framed(request(2, "workspace/nothing")) + framed(notification("$/nothing")) +
             framed(notification("$/cancelRequest", {{"id", 2}})) + frame("{\"jsonrpc\": ") +
             stop(),
         {INITIALIZED, failure(2, -32601), failure(nullptr, -32700), SHUT_DOWN},
         0},
        {"wrong params, and a document that is not open",
         start() + open(BROKEN) +
             framed(request(2, "textDocument/hover", {{"textDocument", {{"uri", URI}}}})) +
             framed(request(3, "textDocument/hover",
                            {{"textDocument", {{"uri", "file:///other"}}},
                             {"position", {{"line", 0}, {"character", 0}}}})) +
             stop(),
         {INITIALIZED, BROKEN_DIAGNOSTICS, failure(2, -32602), failure(3, -32602), SHUT_DOWN},
         0},
        {"diagnostics after open, after a fix and on close",
         start() + open(BROKEN) +
             framed(notification(
                 "textDocument/didChange",
                 {{"textDocument", {{"uri", URI}, {"version", 2}}},
                  {"contentChanges", {{{"range", range(2, 0, 2, 5)}, {"text", "Endif"}}}}})) +
             framed(notification("textDocument/didClose", {{"textDocument", {{"uri", URI}}}})) +
             stop(),
         {INITIALIZED,
          BROKEN_DIAGNOSTICS,
          diagnostics(2, Json::array()),
          {{"method", "textDocument/publishDiagnostics"},
           {"params", {{"uri", URI}, {"diagnostics", Json::array()}}}},
          SHUT_DOWN},
         0},
        {"a change that does not fit the document, then one that does",
         start() + open(BROKEN) +
             framed(notification("textDocument/didChange",
                                 {{"textDocument", {{"uri", URI}, {"version", 2}}},
                                  {"contentChanges",
                                   {{{"range", range(40, 0, 41, 0)}, {"text", "x"}},
                                    {{"range", range(2, 0, 2, 5)}, {"text", "Endif"}}}}})) +
             stop(),
         {INITIALIZED,
          BROKEN_DIAGNOSTICS,
          {{"method", "window/logMessage"}, {"params", {{"type", 1}}}},
          diagnostics(2, Json::array()),
          SHUT_DOWN},
         0},
        {"a position outside the document",
         start() + open(BROKEN) + framed(request(2, "textDocument/hover", at(500, 3))) + stop(),
         {INITIALIZED, BROKEN_DIAGNOSTICS, answer(2, nullptr), SHUT_DOWN},
         0},
        {"a broken header, then a message that is whole",
         "Content-Length: x\r\n\r\n" + start() + stop(),
         {INITIALIZED, SHUT_DOWN},
         0},
        {"a message beyond 64 MiB is refused unread",
         start() + "Content-Length: 999999999999\r\n\r\n{}",
         {INITIALIZED, {{"method", "window/logMessage"}, {"params", {{"type", 2}}}}},
         1},
        {"formatting a script the editor would cut",
         start() + open("Display \"" + std::string(300, 'x') + "\"\n") +
             framed(request(2, "textDocument/formatting",
                            {{"textDocument", {{"uri", URI}}},
                             {"options", {{"tabSize", 4}, {"insertSpaces", true}}}})) +
             stop(),
         {INITIALIZED, diagnostics(1, {{{"code", "not-loaded"}}, {{"code", "split"}}}),
          failure(2, -32803), SHUT_DOWN},
         0},
    };
    checkConversations(cases);
}

TEST(LanguageServerProtocol, NoMessageBringsItDown) {
    std::string deepObjects = R"({"jsonrpc":"2.0","method":"textDocument/didOpen","params":)";
    for (int level = 0; level < 100000; ++level) {
        deepObjects += R"({"a":)";
    }
    // One brace more than the 100,000 levels, since the last closes the message itself. It has no
    // id, so the refusal is expected with a null one.
    deepObjects += "1" + std::string(100001, '}');
    // The versions are chosen so that wrapping would show: 2 to the 40th cut to 32 bits is 0, and
    // -2147483649 becomes 2147483647, both of which would pass as versions. In the case of the bad
    // length, the shutdown with id 7 must go unanswered while the messages after it are still
    // found.
    const ProtocolCase cases[] = {
        {"params nested 100,000 deep, then a request",
         start() + nestedRequest(2, 100000) + frame(deepObjects) + open(BROKEN) +
             framed(request(3, "textDocument/hover", at(2, 1))) + stop(),
         {INITIALIZED, failure(2, -32600), failure(nullptr, -32600), BROKEN_DIAGNOSTICS,
          answer(3, {{"range", range(2, 0, 2, 5)}}), SHUT_DOWN},
         0},
        {"a length that is no number, its body running into the messages that follow",
         "Content-Length: abc\r\n\r\n" + request(7, "shutdown", nullptr).dump() + start() +
             open(BROKEN) + stop(),
         {INITIALIZED, BROKEN_DIAGNOSTICS, SHUT_DOWN},
         0},
        {"versions beyond 32 bits are refused, not wrapped",
         start() + openAt(std::int64_t{1} << 40) + openAt(2147483647) +
             framed(notification(
                 "textDocument/didChange",
                 {{"textDocument", {{"uri", URI}, {"version", -2147483649LL}}},
                  {"contentChanges", {{{"range", range(2, 0, 2, 5)}, {"text", "Endif"}}}}})) +
             framed(request(2, "textDocument/hover", at(2, 1))) + stop(),
         {INITIALIZED, refused("textDocument/didOpen"),
          diagnostics(2147483647, BROKEN_DIAGNOSTICS["params"]["diagnostics"]),
          refused("textDocument/didChange"), answer(2, {{"range", range(2, 0, 2, 5)}}), SHUT_DOWN},
         0},
    };
    checkConversations(cases);
}

// The process of a program that has run and been waited for: gone.
pid_t goneProcess() {
    std::string program = "/bin/true";
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ), 0);
    // Until it is waited for, an ended child remains as a zombie and its process id still counts
    // as existing.
    waitpid(pid, nullptr, 0);
    return pid;
}

TEST(LanguageServerProtocol, EndsWhenTheClientsProcessIsGone) {
    // Holds no exit message, so with the input kept open the missing process is the reason left
    // for the server to end. Both messages must still be answered first: the count of 2 below
    // covers the initialize result and one message more.
    const std::string input =
        framed(request(1, "initialize",
                       {{"processId", goneProcess()}, {"capabilities", Json::object()}})) +
        open(BROKEN);
    const Conversation conversation = converse(input, true);
    EXPECT_EQ(conversation.status, 1);
    ASSERT_EQ(conversation.received.size(), 2U) << Json(conversation.received).dump();
    EXPECT_TRUE(matches(conversation.received[0], INITIALIZED));
}

}  // namespace

// Feeds a client's bytes to the language server, read as `zemlor lsp` reads
// its standard input, and checks what every conversation must keep:
// - every message the server sends is an object with "jsonrpc": "2.0" that
//   dumps to JSON, and the dump reads back;
// - a response (a message without a method) has an id and exactly one of
//   "result" and "error", an error a whole-number code and a string message;
//   a message with a method has no id, for the server makes no requests;
// - each body is answered at most once: a request (a method and an id that
//   is a number or a string) exactly once and with its own id, a
//   notification never; a body nested deeper than the server reads is
//   answered once with -32600, with its id when the levels read name one;
// - every range and folded stretch the server sends about an open document
//   lies in that document: its lines are lines of the text, no end stands
//   before its start, and no position falls inside a character.
//
// An input is the byte stream a client writes, headers and bodies. One that
// begins with a NUL byte is instead a list of bodies separated by NUL bytes,
// each handed to the server as it is, after an initialize of the target's
// own: most mutations of a framed stream break its lengths, and so the
// fuzzer reaches the features without first having to find the framing.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "invariant.h"
#include "lsp/language_server.h"
#include "lsp/message_stream.h"

namespace {

constexpr char BODY_SEPARATOR = '\0';
constexpr std::string_view INITIALIZE =
    R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"capabilities":)"
    R"({"textDocument":{"completion":{"completionItem":{"snippetSupport":true}}}}}})";

bool isRequestId(const Json& id) {
    return id.is_number_integer() || id.is_string();
}

// What the server must do with one body, judged from the body alone.
struct Expectation {
    bool request = false;       // answered exactly once, with the id
    bool notification = false;  // never answered
    Json id = nullptr;
    std::string uri;       // the document a request is about, if it names one
    bool refused = false;  // nested too deep: answered with -32600, whatever it is
};

Expectation expectationOf(std::string_view body) {
    // Read as the server reads it: a body nested deeper than it takes would
    // take this side down with its copies.
    const ReadMessage read = readMessage(body);
    const Json& message = read.json;
    Expectation expected;
    if (read.outcome == ReadMessage::Outcome::TooDeep) {
        // Refused whole, and answered with its id when one can be read.
        expected.request =
            message.is_object() && message.contains("id") && isRequestId(message["id"]);
        expected.id = expected.request ? message["id"] : Json();
        expected.refused = true;
        return expected;
    }
    if (!message.is_object() || message.value("jsonrpc", Json()) != "2.0" ||
        !message.contains("method") || !message["method"].is_string()) {
        return expected;
    }
    if (!message.contains("id")) {
        expected.notification = true;
        return expected;
    }
    expected.request = isRequestId(message["id"]);
    expected.id = message["id"];
    const Json params = message.value("params", Json::object());
    const Json document =
        params.is_object() ? params.value("textDocument", Json::object()) : Json();
    if (document.is_object() && document.contains("uri") && document["uri"].is_string()) {
        expected.uri = document["uri"].get<std::string>();
    }
    return expected;
}

bool isPosition(const Json& json) {
    return json.is_object() && json.contains("line") && json["line"].is_number_integer() &&
           json.contains("character") && json["character"].is_number_integer();
}

// A position names a line of the document and does not fall inside a
// character; one beyond its line's end stands for the end, as the protocol
// has it.
void checkPosition(const TextDocument& document, PositionEncoding encoding, const Json& json) {
    const Position position{json["line"].get<int>(), json["character"].get<int>()};
    check(position.line >= 0 && position.line < document.lineCount() && position.character >= 0,
          "a position is on a line of the document");
    const Position placed = document.positionOf(document.offsetOf(position, encoding), encoding);
    const Position lineEnd =
        document.positionOf(document.offsetOf({position.line, INT_MAX}, encoding), encoding);
    check(placed == position || position.character > lineEnd.character,
          "a position does not fall inside a character");
}

bool before(const Json& a, const Json& b) {
    return a["line"].get<int>() < b["line"].get<int>() ||
           (a["line"] == b["line"] && a["character"].get<int>() < b["character"].get<int>());
}

// Every range and folding range in json lies in the document. What the
// client sent and the server hands back (the diagnostics a code action
// mends) is the client's, and is left alone when skipDiagnostics is set.
void checkPlaces(const TextDocument& document, PositionEncoding encoding, const Json& json,
                 bool skipDiagnostics) {
    if (json.is_object()) {
        if (json.contains("start") && json.contains("end") && isPosition(json["start"]) &&
            isPosition(json["end"])) {
            checkPosition(document, encoding, json["start"]);
            checkPosition(document, encoding, json["end"]);
            check(!before(json["end"], json["start"]), "a range ends no earlier than it starts");
        }
        if (json.contains("startLine") && json.contains("endLine")) {
            check(json["startLine"].is_number_integer() && json["endLine"].is_number_integer(),
                  "a folding range has whole-number lines");
            const int first = json["startLine"].get<int>();
            const int last = json["endLine"].get<int>();
            check(first >= 0 && first <= last && last < document.lineCount(),
                  "a folding range lies in the document");
        }
        for (const auto& [key, value] : json.items()) {
            if (!(skipDiagnostics && key == "diagnostics")) {
                checkPlaces(document, encoding, value, skipDiagnostics);
            }
        }
    } else if (json.is_array()) {
        for (const Json& value : json) {
            checkPlaces(document, encoding, value, skipDiagnostics);
        }
    }
}

void checkShape(const Json& message) {
    check(message.is_object(), "a message is an object");
    check(message.value("jsonrpc", Json()) == "2.0", "a message has \"jsonrpc\": \"2.0\"");
    try {
        const std::string text = message.dump(-1, ' ', false, Json::error_handler_t::replace);
        check(!Json::parse(text, nullptr, false).is_discarded(), "a message dumps to JSON");
    } catch (const Json::exception&) {
        check(false, "a message dumps without an exception");
    }
    if (message.contains("method")) {
        check(message["method"].is_string(), "a method is a string");
        check(!message.contains("id"), "the server sends no requests");
        return;
    }
    check(message.contains("id"), "a response has an id");
    check(message.contains("result") != message.contains("error"),
          "a response has exactly one of result and error");
    if (message.contains("error")) {
        const Json& error = message["error"];
        check(error.is_object() && error.contains("code") && error["code"].is_number_integer() &&
                  error.contains("message") && error["message"].is_string(),
              "an error has a code and a message");
    }
}

// The language server over one input, with what it sent for each body.
class Conversation {
  public:
    Conversation() : server([this](const Json& message) { sent.push_back(message); }, log) {}

    bool over() const { return server.exited(); }

    void problem(const std::string& what) {
        sent.clear();
        server.frameProblem(what);
        for (const Json& message : sent) {
            checkShape(message);
            check(message.contains("method"), "a problem of the framing is answered by nobody");
        }
    }

    void body(std::string_view text) {
        const Expectation expected = expectationOf(text);
        sent.clear();
        server.receive(text);
        int responses = 0;
        for (const Json& message : sent) {
            checkShape(message);
            if (message.contains("method")) {
                checkNotification(message);
                continue;
            }
            ++responses;
            if (expected.refused) {
                check(message.contains("error") && message["error"]["code"] == -32600,
                      "a message nested too deep is refused as an invalid request");
            }
            if (expected.request) {
                check(message["id"] == expected.id, "a request is answered with its own id");
            }
            if (const TextDocument* document = server.document(expected.uri)) {
                checkPlaces(*document, encoding, message, true);
            }
        }
        check(responses <= 1, "a body is answered at most once");
        check(!expected.request || responses == 1, "a request is answered");
        check(!expected.notification || responses == 0, "a notification is not answered");
        check(!expected.refused || responses == 1, "a message nested too deep is answered");
        learnEncoding();
    }

  private:
    void checkNotification(const Json& message) {
        if (message["method"] != "textDocument/publishDiagnostics") {
            return;
        }
        const Json& params = message.at("params");
        if (const TextDocument* document = server.document(params.at("uri").get<std::string>())) {
            checkPlaces(*document, encoding, params, false);
        }
    }

    // The encoding the server agreed to, from its answer to initialize.
    void learnEncoding() {
        for (const Json& message : sent) {
            const Json result = message.value("result", Json());
            const Json name =
                result.is_object()
                    ? result.value("capabilities", Json::object()).value("positionEncoding", Json())
                    : Json();
            if (name.is_string()) {
                encoding = encodingNamed(name.get<std::string>()).value_or(encoding);
            }
        }
    }

    std::vector<Json> sent;
    std::ostringstream log;
    PositionEncoding encoding = PositionEncoding::Utf16;
    LanguageServer server;
};

// As run_server.cpp reads standard input, up to the end or the exit.
void talkFramed(Conversation& conversation, std::string_view input) {
    MemorySource source(input);
    MessageReader reader(source);
    while (!conversation.over()) {
        IncomingMessage message = reader.next();
        if (message.kind == IncomingMessage::Kind::End) {
            return;
        }
        check(message.kind == IncomingMessage::Kind::Body || !message.problem.empty(),
              "a problem says what it is");
        if (!message.problem.empty()) {
            conversation.problem(message.problem);
        }
        if (message.kind == IncomingMessage::Kind::Body) {
            conversation.body(message.body);
        }
    }
}

void talkInBodies(Conversation& conversation, std::string_view bodies) {
    conversation.body(INITIALIZE);
    while (!conversation.over()) {
        const std::size_t end = bodies.find(BODY_SEPARATOR);
        conversation.body(bodies.substr(0, end));
        if (end == std::string_view::npos) {
            return;
        }
        bodies.remove_prefix(end + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Conversation conversation;
    if (!input.empty() && input.front() == BODY_SEPARATOR) {
        talkInBodies(conversation, input.substr(1));
    } else {
        talkFramed(conversation, input);
    }
    return 0;
}

/*
 * Runs the server's side of the JSON-RPC conversation: a message body is parsed, sorted into
 * request or notification, and answered through the sender given at construction. Requests about a
 * document go through a table from method to feature, with a fresh view of the stored text, while
 * the open, change and close notifications keep that text current and publish diagnostics. The map
 * of open documents, the client's options and the flags for initialize, shutdown and exit last
 * between messages. An initialize must succeed before other requests are answered or document
 * notifications are taken.
 */
#include "lsp/language_server.h"

#include <algorithm>
#include <exception>
#include <map>

#include "lsp/features.h"
#include "lsp/script_view.h"

#ifndef ZEMLOR_VERSION
#error "the build gives ZEMLOR_VERSION, the version of the project"
#endif

namespace {

// The message types of window/logMessage.
constexpr int LOG_ERROR = 1;
constexpr int LOG_WARNING = 2;

// The protocol's incremental sync: changes come as ranges and their new text.
constexpr int SYNC_INCREMENTAL = 2;

// The encoding has to be chosen before this is called, because the answer names it and the client
// then counts characters by it.
Json capabilities(const ClientOptions& client) {
    return {
        {"positionEncoding", encodingName(client.encoding)},
        {"textDocumentSync",
         {{"openClose", true}, {"change", SYNC_INCREMENTAL}, {"save", {{"includeText", false}}}}},
        {"hoverProvider", true},
        {"completionProvider", {{"triggerCharacters", {" ", "\""}}}},
        {"definitionProvider", true},
        {"referencesProvider", true},
        {"documentHighlightProvider", true},
        {"documentSymbolProvider", true},
        {"foldingRangeProvider", true},
        {"documentFormattingProvider", true},
        {"codeActionProvider", {{"codeActionKinds", {"quickfix"}}}},
    };
}

// The first encoding of the client's list that the server knows; UTF-16,
// which every client has, without one.
PositionEncoding chosenEncoding(const Json& params) {
    const Json offered = params.value("capabilities", Json::object())
                             .value("general", Json::object())
                             .value("positionEncodings", Json::array());
    if (offered.is_array()) {
        for (const Json& name : offered) {
            if (name.is_string()) {
                if (auto encoding = encodingNamed(name.get<std::string>())) {
                    return *encoding;
                }
            }
        }
    }
    return PositionEncoding::Utf16;
}

// The member at a path of nested objects; nothing when any part is missing.
const Json* memberAt(const Json& json, std::initializer_list<const char*> path) {
    const Json* at = &json;
    for (const char* name : path) {
        // The const operator[] needs a key that exists, so contains has to be asked first, and
        // is_object keeps other types from being searched.
        if (!at->is_object() || !at->contains(name)) {
            return nullptr;
        }
        at = &(*at)[name];
    }
    return at;
}

// A path of the client's capabilities that is true; false when any part is missing.
bool capable(const Json& params, std::initializer_list<const char*> path) {
    const Json* at = memberAt(params, path);
    return at != nullptr && at->is_boolean() && at->get<bool>();
}

bool takesMarkdown(const Json& params) {
    const Json* formats =
        memberAt(params, {"capabilities", "textDocument", "hover", "contentFormat"});
    if (formats == nullptr) {
        return true;  // a client that names no formats takes the protocol's default
    }
    // The order of the client's list does not count: plaintext before markdown still gives
    // Markdown. A value that is not a list gives plain text.
    return formats->is_array() &&
           std::find(formats->begin(), formats->end(), "markdown") != formats->end();
}

// What a request about one document hands to its feature.
struct DocumentRequest {
    // The members are references, so a DocumentRequest must not outlive the locals of answer that
    // it is built from.
    const ScriptView& view;
    const Json& params;
    const std::string& uri;
    const ClientOptions& client;

    // Without a position, at throws a Json exception, which request answers as INVALID_PARAMS.
    Position position() const { return positionFrom(params.at("position")); }
};

using DocumentFeature = Json (*)(const DocumentRequest&);

// The feature that answers a method about a document; nothing for other methods.
const DocumentFeature* documentFeature(std::string_view method) {
    // The lambdas capture nothing and so convert to plain function pointers. The map is static and
    // not changed after it is built, so the pointer to an entry that is returned stays good.
    static const std::map<std::string_view, DocumentFeature> FEATURES = {
        {"textDocument/hover",
         [](const DocumentRequest& r) { return hoverAt(r.view, r.position(), r.client); }},
        {"textDocument/completion",
         [](const DocumentRequest& r) { return completionsAt(r.view, r.position(), r.client); }},
        {"textDocument/definition",
         [](const DocumentRequest& r) { return definitionsAt(r.view, r.position(), r.uri); }},
        {"textDocument/references",
         [](const DocumentRequest& r) {
             const Json context = r.params.value("context", Json::object());
             return referencesAt(r.view, r.position(), r.uri,
                                 context.value("includeDeclaration", true));
         }},
        {"textDocument/documentHighlight",
         [](const DocumentRequest& r) { return highlightsAt(r.view, r.position()); }},
        {"textDocument/documentSymbol",
         [](const DocumentRequest& r) { return documentSymbols(r.view); }},
        {"textDocument/foldingRange",
         [](const DocumentRequest& r) { return foldingRanges(r.view); }},
        {"textDocument/formatting",
         [](const DocumentRequest& r) { return formattingEdits(r.view); }},
        {"textDocument/codeAction",
         [](const DocumentRequest& r) {
             // The range is required, and at throws without it, while a missing context or list of
             // diagnostics becomes an empty one.
             const Json context = r.params.value("context", Json::object());
             return codeActions(r.view, r.uri, rangeFrom(r.params.at("range")),
                                context.value("diagnostics", Json::array()));
         }},
    };
    const auto found = FEATURES.find(method);
    return found == FEATURES.end() ? nullptr : &found->second;
}

// A document's version, 0 when it has none; one beyond the protocol's 32
// bits is refused, not wrapped.
int versionOf(const Json& document) {
    const auto version = document.find("version");
    // A version that is null, a string or 2.5 counts as none; 3000000000 is an integer but needs
    // more than 32 bits, and is refused below.
    if (version == document.end() || !version->is_number_integer()) {
        return 0;
    }
    const std::optional<int> value = integerOf(*version);
    if (!value) {
        invalidParams("a version is a whole number from " + std::to_string(INT32_MIN) + " to " +
                      std::to_string(INT32_MAX));
    }
    return *value;
}

// The client's process, to be watched; nothing when it gave none (or none
// that names one process: kill would take 0 and below for groups).
std::optional<int> processOf(const Json& params) {
    const auto id = params.find("processId");
    const std::optional<int> process = id == params.end() ? std::nullopt : integerOf(*id);
    return process && *process > 0 ? process : std::nullopt;
}

}  // namespace

// The stream is held by reference, as streams cannot be copied, so it has to outlive the server.
LanguageServer::LanguageServer(Sender send, std::ostream& log)
    : sendMessage(std::move(send)), logStream(log) {}

// The pointer leads into the map of open documents, so it must not be kept past the message that
// closes the document.
const TextDocument* LanguageServer::document(const std::string& uri) const {
    const auto found = openDocuments.find(uri);
    return found == openDocuments.end() ? nullptr : &found->second;
}

void LanguageServer::receive(std::string_view body) {
    const ReadMessage message = readMessage(body);
    if (message.outcome == ReadMessage::Outcome::NotJson) {
        // Without JSON there is no id to read, so the error carries a null id, as JSON-RPC has it.
        respondError(nullptr, error_code::PARSE_ERROR, "the message is not JSON");
        return;
    }
    if (message.outcome == ReadMessage::Outcome::TooDeep) {
        // What lies within the limit may still name the request, and its
        // client then hears of it.
        const Json* id =
            message.json.is_object() && message.json.contains("id") ? &message.json["id"] : nullptr;
        const bool named = id != nullptr && (id->is_number_integer() || id->is_string());
        respondError(named ? *id : Json(), error_code::INVALID_REQUEST,
                     "a message may nest objects and arrays " + std::to_string(NESTING_LIMIT) +
                         " deep at most");
        return;
    }
    try {
        // Failures of a feature are caught nearer to it, in request and notification, where the id
        // or the method is known; the handler here takes what escapes them.
        dispatch(message.json);
    } catch (const std::exception& error) {
        // No message may end the server; what went wrong is told where it can be.
        logMessage(LOG_ERROR, std::string("a message could not be handled: ") + error.what());
    }
}

void LanguageServer::frameProblem(const std::string& problem) {
    logMessage(LOG_WARNING, problem);
}

void LanguageServer::dispatch(const Json& message) {
    // True only for an id that can be sent back. A message with "id": null contains an id and
    // still gets false here, which is why both tests appear below.
    const bool hasId = message.is_object() && message.contains("id") &&
                       (message["id"].is_number_integer() || message["id"].is_string());
    // A JSON-RPC batch is an array, fails the first test and gets one error with a null id. That
    // test has to stay first, since value throws on anything but an object.
    if (!message.is_object() || message.value("jsonrpc", Json()) != "2.0" ||
        !message.contains("method")) {
        // Answers to requests of the server's are taken and dropped: it sends none.
        if (message.is_object() && hasId &&
            (message.contains("result") || message.contains("error"))) {
            return;
        }
        respondError(hasId ? message["id"] : Json(), error_code::INVALID_REQUEST,
                     "a message needs \"jsonrpc\": \"2.0\" and a \"method\"");
        return;
    }
    if (!message["method"].is_string()) {
        respondError(hasId ? message["id"] : Json(), error_code::INVALID_REQUEST,
                     "the method is not a string");
        return;
    }
    const std::string method = message["method"].get<std::string>();
    // Only missing params become an empty object; params that are there keep their type, even null
    // or a list.
    const Json params = message.value("params", Json::object());
    // The presence of an id, not its type, tells a request from a notification: "id": null is
    // answered with an error and not run as a notification.
    if (message.contains("id")) {
        if (!hasId) {
            respondError(nullptr, error_code::INVALID_REQUEST,
                         "a request's id is a number or a string");
            return;
        }
        request(message["id"], method, params);
    } else {
        notification(method, params);
    }
}

void LanguageServer::request(const Json& id, const std::string& method, const Json& params) {
    // A second initialize passes this test and is refused in initialize itself.
    if (!initialized && method != "initialize") {
        respondError(id, error_code::SERVER_NOT_INITIALIZED, "the server is not initialized");
        return;
    }
    if (shutDown) {
        respondError(id, error_code::INVALID_REQUEST, "the server is shut down");
        return;
    }
    try {
        // The answer is complete before respond sends anything, so a feature that throws gets its
        // error below and no result besides.
        respond(id, answer(method, params));
    } catch (const RequestError& error) {
        respondError(id, error.code(), error.what());
    } catch (const Json::exception& error) {
        // Reading a member that is missing or has the wrong type ends here. Json exceptions are
        // std::exceptions too, so this handler has to stay above the general one, or bad params
        // would be told as INTERNAL_ERROR.
        respondError(id, error_code::INVALID_PARAMS,
                     std::string("invalid params: ") + error.what());
    } catch (const std::exception& error) {
        respondError(id, error_code::INTERNAL_ERROR, error.what());
    }
}

Json LanguageServer::answer(const std::string& method, const Json& params) {
    if (method == "initialize") {
        return initialize(params);
    }
    if (method == "shutdown") {
        // From now on request refuses whatever comes, and notification takes nothing but exit.
        shutDown = true;
        return nullptr;
    }
    const DocumentFeature* feature = documentFeature(method);
    if (feature == nullptr) {
        throw RequestError(error_code::METHOD_NOT_FOUND, "the server has no method " + method);
    }
    const std::string uri = documentUri(params);
    // The view is made anew for the request, from the text as the changes so far left it. A URI
    // that is not open throws here, before the feature runs.
    const ScriptView view(openDocument(uri), client.encoding);
    return (*feature)({view, params, uri, client});
}

Json LanguageServer::initialize(const Json& params) {
    if (initialized) {
        throw RequestError(error_code::INVALID_REQUEST, "the server is initialized already");
    }
    // Missing params arrive as an empty object and pass, which gives the defaults; null or a list
    // is refused.
    if (!params.is_object()) {
        invalidParams("initialize needs its params");
    }
    client.encoding = chosenEncoding(params);
    client.snippets = capable(
        params, {"capabilities", "textDocument", "completion", "completionItem", "snippetSupport"});
    client.markdown = takesMarkdown(params);
    clientProcessId = processOf(params);
    // Set only after the params are read, so that an initialize that throws on them leaves the
    // server as it was and the client can send another.
    initialized = true;
    return {{"capabilities", capabilities(client)},
            {"serverInfo", {{"name", "zemlor"}, {"version", ZEMLOR_VERSION}}}};
}

void LanguageServer::notification(const std::string& method, const Json& params) {
    // The test for exit stands before the one that drops notifications, because exit counts in
    // every state, before initialize and after shutdown too. It only sets the flag; the process is
    // not ended here.
    if (method == "exit") {
        exitReceived = true;
        return;
    }
    if (!initialized || shutDown) {
        return;  // notifications before initialize, and after shutdown, are dropped
    }
    try {
        if (method == "textDocument/didOpen") {
            didOpen(params);
        } else if (method == "textDocument/didChange") {
            didChange(params);
        } else if (method == "textDocument/didClose") {
            didClose(params);
        }
        // initialized, didSave, $/cancelRequest (every request is answered at
        // once), $/setTrace and the rest need nothing of the server.
    } catch (const std::exception& error) {
        // A notification has no id to answer to, so its failure can only be logged.
        logMessage(LOG_ERROR, method + " was not taken: " + error.what());
    }
}

TextDocument& LanguageServer::openDocument(const std::string& uri) {
    const auto found = openDocuments.find(uri);
    if (found == openDocuments.end()) {
        invalidParams("no open document has the URI " + uri);
    }
    return found->second;
}

void LanguageServer::didOpen(const Json& params) {
    const std::string uri = documentUri(params);
    const Json& item = params["textDocument"];
    if (!item.contains("text") || !item["text"].is_string()) {
        invalidParams("the document that is opened has no text");
    }
    const int version = versionOf(item);
    // The text and the version are checked before this line, because operator[] creates the entry:
    // a faulty didOpen must not leave an empty document behind. A URI that is open already gets
    // the new text.
    TextDocument& document = openDocuments[uri];
    document = TextDocument(item["text"].get<std::string>(), version);
    publishDiagnostics(uri, document);
}

void LanguageServer::didChange(const Json& params) {
    const std::string uri = documentUri(params);
    TextDocument& document = openDocument(uri);
    const Json& changes = params.at("contentChanges");
    if (!changes.is_array()) {
        invalidParams("contentChanges is not a list");
    }
    // Read before the changes are applied, so that a version out of range throws while the text is
    // still untouched.
    const int version = versionOf(params["textDocument"]);
    // Each change counts from the text that the ones before it left, so the order must be kept and
    // offsets are worked out inside the loop.
    for (const Json& change : changes) {
        if (!change.is_object() || !change.contains("text") || !change["text"].is_string()) {
            logMessage(LOG_ERROR, "a change without text was left out of " + uri);
            continue;
        }
        if (!change.contains("range")) {
            document.replaceAll(change["text"].get<std::string>());
            continue;
        }
        const Range range = rangeFrom(change["range"]);
        const std::size_t from = document.offsetOf(range.start, client.encoding);
        const std::size_t to = document.offsetOf(range.end, client.encoding);
        if (!document.holdsLine(range.start) || !document.holdsLine(range.end) || from > to) {
            logMessage(LOG_ERROR,
                       "a change that does not fit the document was left out of " + uri +
                           "; the server's copy may differ until the document is opened again");
            continue;
        }
        document.replace(from, to, change["text"].get<std::string>());
    }
    // The version has to be set before publishing, which sends it along. Diagnostics go out once
    // after the whole list, so the states between two changes are not checked.
    document.setVersion(version);
    publishDiagnostics(uri, document);
}

void LanguageServer::didClose(const Json& params) {
    const std::string uri = documentUri(params);
    // The empty list clears what the client still shows for the document. A URI that was not open
    // erases nothing, and nothing is sent.
    if (openDocuments.erase(uri) > 0) {
        sendMessage({{"jsonrpc", "2.0"},
                     {"method", "textDocument/publishDiagnostics"},
                     {"params", {{"uri", uri}, {"diagnostics", Json::array()}}}});
    }
}

// The version tells the client which state of the text the findings belong to; it is 0 when the
// client gave none.
void LanguageServer::publishDiagnostics(const std::string& uri, const TextDocument& document) {
    const ScriptView view(document, client.encoding);
    sendMessage(
        {{"jsonrpc", "2.0"},
         {"method", "textDocument/publishDiagnostics"},
         {"params",
          {{"uri", uri}, {"version", document.version()}, {"diagnostics", diagnosticsOf(view)}}}});
}

// A null result is sent as "result": null and not left out, since JSON-RPC requires the member in
// an answer without an error.
void LanguageServer::respond(const Json& id, Json result) {
    sendMessage({{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}});
}

void LanguageServer::respondError(const Json& id, int code, const std::string& message) {
    sendMessage(
        {{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}});
}

void LanguageServer::logMessage(int type, const std::string& text) {
    logStream << "zemlor lsp: " << text << '\n';
    // The protocol holds back the server's notifications until initialize, so before that the text
    // goes to the log stream alone.
    if (initialized) {
        sendMessage({{"jsonrpc", "2.0"},
                     {"method", "window/logMessage"},
                     {"params", {{"type", type}, {"message", text}}}});
    }
}

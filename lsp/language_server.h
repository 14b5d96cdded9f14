#pragma once
// The language server's side of a conversation: the lifecycle (initialize,
// shutdown, exit), the open documents and their versions, and the dispatch
// of each request to the feature that answers it. It never throws and never
// stops on what a client sends; whatever it sends goes through the sender.
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "lsp/protocol.h"
#include "lsp/text_document.h"

// What the client said it can take, at initialize.
struct ClientOptions {
    PositionEncoding encoding = PositionEncoding::Utf16;
    bool snippets = false;  // completion items may be snippets
    bool markdown = true;   // hover may be Markdown
};

class LanguageServer {
  public:
    using Sender = std::function<void(const Json& message)>;
    // log takes what is said to nobody in particular (standard error).
    LanguageServer(Sender send, std::ostream& log);

    // One message body from the client.
    void receive(std::string_view body);
    // Something wrong in the framing of a message, which has no id to answer.
    void frameProblem(const std::string& problem);

    bool exited() const { return exitReceived; }
    // The program's exit status: 0 after shutdown and exit, 1 otherwise.
    int exitStatus() const { return shutDown && exitReceived ? 0 : 1; }
    // The open document of a URI, if any (for tests and the benchmark).
    const TextDocument* document(const std::string& uri) const;
    // The client's process named at initialize, if any.
    std::optional<int> clientProcess() const { return clientProcessId; }

  private:
    void dispatch(const Json& message);
    void request(const Json& id, const std::string& method, const Json& params);
    void notification(const std::string& method, const Json& params);
    Json answer(const std::string& method, const Json& params);

    Json initialize(const Json& params);
    void didOpen(const Json& params);
    void didChange(const Json& params);
    void didClose(const Json& params);
    void publishDiagnostics(const std::string& uri, const TextDocument& document);
    TextDocument& openDocument(const std::string& uri);

    void respond(const Json& id, Json result);
    void respondError(const Json& id, int code, const std::string& message);
    void logMessage(int type, const std::string& text);

    Sender sendMessage;
    std::ostream& logStream;
    ClientOptions client;
    // The process that started the server, which ends with it; nothing
    // when the client named none.
    std::optional<int> clientProcessId;
    bool initialized = false;
    bool shutDown = false;
    bool exitReceived = false;
    std::map<std::string, TextDocument, std::less<>> openDocuments;
};

#include "lsp/run_server.h"

#include <csignal>

#include "lsp/language_server.h"

int runLanguageServer(ByteSource& input, int outputFd, std::ostream& log) {
    // A client that goes away must not end the server halfway through a
    // write: the write fails, and the server stops as at the end of input.
    std::signal(SIGPIPE, SIG_IGN);
    bool outputLost = false;
    LanguageServer server(
        [&](const Json& message) {
            const std::string body = message.dump(-1, ' ', false, Json::error_handler_t::replace);
            outputLost = outputLost || !writeMessage(outputFd, body);
        },
        log);
    MessageReader reader(input);
    while (!server.exited() && !outputLost) {
        IncomingMessage message = reader.next();
        if (message.kind == IncomingMessage::Kind::End) {
            break;
        }
        if (!message.problem.empty()) {
            server.frameProblem(message.problem);
        }
        if (message.kind == IncomingMessage::Kind::Body) {
            server.receive(message.body);
        }
    }
    if (outputLost) {
        log << "zemlor lsp: the client stopped reading; the server ends\n";
        return 1;
    }
    return server.exitStatus();
}

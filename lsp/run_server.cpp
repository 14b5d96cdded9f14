#include "lsp/run_server.h"

#include <sys/types.h>

#include <cerrno>
#include <csignal>
#include <optional>

#include "lsp/language_server.h"

int runLanguageServer(ByteSource& input, StandardStream& output, std::ostream& log) {
    // A client that goes away must not end the server halfway through a
    // write: the write fails, and the server ends and says why.
    std::signal(SIGPIPE, SIG_IGN);
    // Each message goes out whole at once, past stdio's buffer, which holds
    // nothing of the server's.
    output.flush();
    LanguageServer server(
        [&](const Json& message) {
            const std::string body = message.dump(-1, ' ', false, Json::error_handler_t::replace);
            errno = 0;
            if (!output.failed() && !writeMessage(output.descriptor(), body)) {
                output.failedWith(errno);
            }
        },
        log);
    // An editor that dies may leave the pipes open behind it, held by
    // another of its children: the server ends when its process is gone.
    input.watchWhileWaiting([&] {
        const std::optional<int> client = server.clientProcess();
        if (client && ::kill(*client, 0) == -1 && errno == ESRCH) {
            log << "zemlor lsp: the client's process " << *client << " is gone; the server ends\n";
            return false;
        }
        return true;
    });
    MessageReader reader(input);
    while (!server.exited() && !output.failed()) {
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
    if (output.failed()) {
        return OUTPUT_LOST_STATUS;
    }
    return server.exitStatus();
}

// What an edit costs the language server: runs `zemlor lsp` as an editor
// runs it, opens a script of 1000 lines and sends 100 changes of the whole
// document and 100 changes of one character (an insert and the delete that
// takes it back, in turn, in the middle of the script: in the text of a
// question, or in a keyword, which the diagnostics then show), each with a
// version of its own, and times each from the write of the change to the
// arrival of the diagnostics of its version. Then it opens 50 such documents
// and reads the server's resident memory. Goals: p99 under 5 ms for a whole
// document and under 2 ms for one character; under 20 MB resident with 50
// documents. A goal missed is only reported; the exit status is 1 when the
// server misbehaves (is late, loses a message or a change, sends one not
// asked for, or ends badly).
//
// Usage: zemlor_lsp_bench [path of the program]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_script.h"
#include "server_process.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto ANSWER_TIMEOUT = std::chrono::seconds(10);
constexpr int CHANGES_OF_EACH_KIND = 100;
constexpr int DOCUMENTS = 50;
constexpr double WHOLE_GOAL_MS = 5;
constexpr double CHARACTER_GOAL_MS = 2;
constexpr double MEMORY_GOAL_MB = 20;
constexpr double MEGABYTE = 1024.0 * 1024.0;
// window/logMessage's type of an error.
constexpr int LOG_ERROR = 1;

std::string uriOf(int document) {
    return "file:///bench/survey-" + std::to_string(document) + ".q-a";
}

Json notification(const char* method, Json params) {
    return {{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}};
}

Json request(int id, const char* method, Json params) {
    return {{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", std::move(params)}};
}

// The server waits for nothing but the client: what it sends while the
// client waits for something else is either a log (shown; an error ends the
// benchmark) or a message out of place.
void takeAside(const Json& message, const std::string& awaited) {
    if (message.value("method", "") == "window/logMessage") {
        const Json params = message.value("params", Json::object());
        std::fprintf(stderr, "the server logs: %s\n", params.value("message", "").c_str());
        if (params.value("type", 0) == LOG_ERROR) {
            throw ServerFailure("the server could not take a message of the benchmark");
        }
        return;
    }
    throw ServerFailure("while waiting for " + awaited + " the server sent " + message.dump());
}

Json awaitResponse(ServerProcess& server, int id) {
    for (;;) {
        Json message = server.receive(ANSWER_TIMEOUT);
        if (message.contains("id") && message["id"] == id) {
            if (!message.contains("result")) {
                throw ServerFailure("request " + std::to_string(id) + " failed: " + message.dump());
            }
            return message["result"];
        }
        takeAside(message, "the answer to request " + std::to_string(id));
    }
}

// The diagnostics the server publishes for a document; version -1 awaits
// those of a closed document, which have none.
Json awaitDiagnostics(ServerProcess& server, const std::string& uri, int version) {
    const std::string awaited = "the diagnostics of " + uri + " version " + std::to_string(version);
    for (;;) {
        Json message = server.receive(ANSWER_TIMEOUT);
        const Json params = message.value("params", Json::object());
        if (message.value("method", "") != "textDocument/publishDiagnostics" ||
            params.value("uri", "") != uri) {
            takeAside(message, awaited);
            continue;
        }
        if (params.value("version", -1) != version) {
            throw ServerFailure("the server sent " + message.dump() + " while waiting for " +
                                awaited + ": a change was lost or taken out of order");
        }
        return params.value("diagnostics", Json::array());
    }
}

Json openDocument(ServerProcess& server, const std::string& uri, const std::string& text) {
    server.send(notification(
        "textDocument/didOpen",
        {{"textDocument", {{"uri", uri}, {"languageId", "qa"}, {"version", 1}, {"text", text}}}}));
    return awaitDiagnostics(server, uri, 1);
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sends one change and waits for its diagnostics; the milliseconds it took.
double timedChange(ServerProcess& server, const std::string& uri, int version, Json change,
                   Json& diagnostics) {
    const std::string message =
        notification("textDocument/didChange",
                     {{"textDocument", {{"uri", uri}, {"version", version}}},
                      {"contentChanges", Json::array({std::move(change)})}})
            .dump();
    const Clock::time_point start = Clock::now();
    server.sendText(message);
    diagnostics = awaitDiagnostics(server, uri, version);
    return millisecondsSince(start);
}

// Step 2n inserts a character at the place of pair n, step 2n + 1 takes it back.
Json characterChange(int step) {
    const EditPlace place = editPlace(step / 2);
    const Json from = {{"line", place.line}, {"character", place.character}};
    if (step % 2 == 0) {
        return {{"range", {{"start", from}, {"end", from}}}, {"text", "x"}};
    }
    const Json to = {{"line", place.line}, {"character", place.character + 1}};
    return {{"range", {{"start", from}, {"end", to}}}, {"text", ""}};
}

// The server's copy is right after a one-character step: a keyword broken
// shows on its line, and otherwise the script is as sound as before.
void checkStep(int step, const Json& diagnostics, const Json& sound) {
    const EditPlace place = editPlace(step / 2);
    if (step % 2 == 1 || !place.inKeyword) {
        if (diagnostics != sound) {
            throw ServerFailure("after change " + std::to_string(step + 1) +
                                " of one character the diagnostics are " + diagnostics.dump());
        }
        return;
    }
    const bool shown = std::any_of(diagnostics.begin(), diagnostics.end(), [&](const Json& d) {
        return d.at("range").at("start").at("line") == place.line;
    });
    if (!shown) {
        throw ServerFailure("the keyword broken by change " + std::to_string(step + 1) +
                            " of one character has no diagnostic on its line");
    }
}

// The value below which the given share of the sorted times lies (nearest rank).
double percentile(const std::vector<double>& sorted, double share) {
    const auto rank =
        static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

void report(const char* what, std::vector<double> times, double goal) {
    std::sort(times.begin(), times.end());
    std::printf("%-16s %5zu %8.3f %8.3f %8.3f %8.3f   p99 under %.0f ms: %s\n", what, times.size(),
                percentile(times, 0.5), percentile(times, 0.9), percentile(times, 0.99),
                times.back(), goal, percentile(times, 0.99) < goal ? "met" : "MISSED");
}

void initialize(ServerProcess& server) {
    server.send(
        request(1, "initialize",
                {{"processId", nullptr},
                 {"rootUri", nullptr},
                 {"capabilities",
                  {{"general", {{"positionEncodings", {"utf-16"}}}},
                   {"textDocument", {{"publishDiagnostics", {{"versionSupport", true}}}}}}}}));
    awaitResponse(server, 1);
    server.send(notification("initialized", Json::object()));
}

void shutDown(ServerProcess& server) {
    server.send(request(2, "shutdown", nullptr));
    awaitResponse(server, 2);
    server.send(notification("exit", nullptr));
    const int status = server.finish(ANSWER_TIMEOUT);
    if (status != 0) {
        throw ServerFailure("the server ended with status " + std::to_string(status) +
                            " after shutdown and exit");
    }
}

int measure(const std::filesystem::path& program) {
    ServerProcess server(program);
    initialize(server);

    const std::string edited = uriOf(0);
    const std::string first = benchScript(0);
    const Json opened = openDocument(server, edited, first);
    std::printf("zemlor lsp on a script of %d lines, %.1f KB, with %zu diagnostics\n",
                BENCH_SCRIPT_LINES, static_cast<double>(first.size()) / 1024.0, opened.size());

    int version = 1;
    Json diagnostics;
    std::vector<double> whole;
    for (int edit = 1; edit <= CHANGES_OF_EACH_KIND; ++edit) {
        whole.push_back(
            timedChange(server, edited, ++version, {{"text", benchScript(edit)}}, diagnostics));
    }
    const Json sound = diagnostics;
    std::vector<double> character;
    for (int step = 0; step < CHANGES_OF_EACH_KIND; ++step) {
        character.push_back(
            timedChange(server, edited, ++version, characterChange(step), diagnostics));
        checkStep(step, diagnostics, sound);
    }
    server.send(notification("textDocument/didClose", {{"textDocument", {{"uri", edited}}}}));
    awaitDiagnostics(server, edited, -1);

    // Every insert was taken back, so the server's copy is the last whole
    // document again, and a fresh copy of it must say the same.
    const std::string last = benchScript(CHANGES_OF_EACH_KIND);
    if (openDocument(server, uriOf(1), last) != diagnostics) {
        throw ServerFailure("the edited document's diagnostics differ from a fresh copy's");
    }
    for (int document = 2; document <= DOCUMENTS; ++document) {
        openDocument(server, uriOf(document), benchScript(CHANGES_OF_EACH_KIND + document));
    }
    const double resident = static_cast<double>(server.residentBytes()) / MEGABYTE;

    std::printf("%-16s %5s %8s %8s %8s %8s\n", "change", "n", "p50 ms", "p90 ms", "p99 ms",
                "max ms");
    report("whole document", whole, WHOLE_GOAL_MS);
    report("one character", character, CHARACTER_GOAL_MS);
    std::printf("resident memory with %d documents open: %.1f MB   under %.0f MB: %s\n", DOCUMENTS,
                resident, MEMORY_GOAL_MB, resident < MEMORY_GOAL_MB ? "met" : "MISSED");
    shutDown(server);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path program = argc > 1 ? argv[1] : ZEMLOR_BINARY;
    try {
        return measure(program);
    } catch (const ServerFailure& failure) {
        std::fprintf(stderr, "zemlor_lsp_bench: %s\n", failure.what());
    } catch (const Json::exception& error) {
        std::fprintf(
            stderr, "zemlor_lsp_bench: a message of the server is not as the protocol has it: %s\n",
            error.what());
    }
    return 1;
}

#include "cli/simulate_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/exact_files.h"
#include "script/command_table.h"
#include "script/line_store.h"
#include "script/script_loader.h"
#include "sim/answer_log.h"
#include "sim/finish_run.h"
#include "sim/simulation.h"
#include "sim/simulation_state.h"
#include "sim/text_caller.h"

namespace {

constexpr int STATUS_DONE = 0;
constexpr int STATUS_FAILED = 1;
constexpr int STATUS_NO_SCRIPT = 2;

std::string problemWith(const std::string& path, const std::string& what) {
    return "zemlor: " + path + ": " + what + "\n";
}

std::optional<std::string> readWhole(std::FILE* file) {
    std::string text;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text.append(buffer, got);
    }
    if (std::ferror(file) != 0) {
        return std::nullopt;
    }
    return text;
}

// The answers named on the command line; none when no file was named.
std::optional<std::vector<std::string>> readAnswers(const std::string& path, std::string& errors) {
    if (path.empty()) {
        return std::vector<std::string>{};
    }
    std::FILE* file = path == "-" ? stdin : openRegularForReading(path);
    if (file == nullptr) {
        errors += problemWith(path, std::strerror(errno));
        return std::nullopt;
    }
    std::optional<std::string> text = readWhole(file);
    if (file != stdin) {
        std::fclose(file);
    }
    if (!text) {
        errors += problemWith(path, "the answers could not be read to their end");
        return std::nullopt;
    }
    return answerLines(*text);
}

// The closing listing as F2 shows it, one statement a line.
std::string listingText() {
    if (answerLog.listingOutOfMemory) {
        return std::string(LISTING_OUT_OF_MEMORY) + "\n";
    }
    std::string text = answerLog.listingOverflow ? LISTING_HEADING_FIRST_50 : LISTING_HEADING;
    text += '\n';
    for (int entry = 0; entry < answerLog.listingCount; ++entry) {
        text += answerLog.listing[static_cast<std::size_t>(entry)].get();
        text += '\n';
    }
    return text;
}

bool writeListing(const std::string& path, std::string& errors) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        errors += problemWith(path, std::strerror(errno));
        return false;
    }
    std::string text = listingText();
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    written = std::fclose(file) == 0 && written;
    if (!written) {
        errors += problemWith(path, "the listing could not be written");
    }
    return written;
}

// What went wrong once the script has run, if anything: the answer that was
// not there, then the files that could not be written.
int closeRun(const CommandLine& command, const LineStore& store, const ScriptPlaces& places,
             const SimulationState& state, const TextCaller& caller, SimulateRun& run) {
    const SimulateOptions& options = command.simulate;
    int status = STATUS_DONE;
    if (state.halted) {
        const int fileLine = places.lineOf(state.line);
        run.errors += "zemlor: " + command.files[0] + ":" + std::to_string(fileLine) + ": " +
                      caller.refusal() + " for \"" + displayForm(store.lines[state.line]) + "\"\n";
        status = STATUS_FAILED;
    }
    closeAnswerLog();
    if (answerLog.writeError != 0) {
        run.errors += problemWith(options.answerFile, std::strerror(answerLog.writeError));
        status = STATUS_FAILED;
    }
    if (!options.listing.empty() && !writeListing(options.listing, run.errors)) {
        status = STATUS_FAILED;
    }
    releaseListing();
    return status;
}

}  // namespace

std::vector<std::string> answerLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

SimulateRun runSimulate(const CommandLine& command) {
    SimulateRun run{STATUS_NO_SCRIPT, {}, {}};
    const SimulateOptions& options = command.simulate;
    LineStore store;
    ScriptLoad load = loadScript(command.files[0], store);
    if (!load.loaded()) {
        run.errors += problemWith(command.files[0], load.reason());
        return run;
    }
    const ScriptPlaces& places = load.places;
    std::optional<std::vector<std::string>> answers = readAnswers(options.answers, run.errors);
    if (!answers) {
        run.status = STATUS_FAILED;
        return run;
    }
    if (!openAnswerLog(options.answerFile.c_str())) {
        run.errors += problemWith(options.answerFile, std::strerror(errno));
        run.status = STATUS_FAILED;
        return run;
    }
    TextCaller caller(std::move(*answers), options.flags, options.level, options.colour);
    SimulationState state;
    state.caller = &caller;
    executeScript(state, store);
    caller.endRow();
    if (!state.halted && state.ifDepth != 0) {
        caller.showText(IF_MISMATCH_REPORT, ATTR_BLACK_ON_GREY);
        caller.newLine();
        caller.endRow();
    }
    run.output = caller.output();
    run.status = closeRun(command, store, places, state, caller, run);
    return run;
}

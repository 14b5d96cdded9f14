#include "cli/simulate_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/simulate_answers.h"
#include "cli/simulate_listing.h"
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

// What the editor's notice says of a load that left something out: how many
// lines were loaded, then a line for each kind of thing left out. Empty when
// the file was loaded whole.
std::string loadNotice(const std::string& path, int linesLoaded, const ScriptFit& fit) {
    if (fit.complete()) {
        return {};
    }
    std::string notice = problemWith(path, loadSummary(linesLoaded, fit));
    for (const std::string& sentence : leftOutSentences(fit)) {
        notice += problemWith(path, sentence);
    }
    return notice;
}

// What went wrong once the script has run, if anything: the answer that was
// not there, then the files that could not be written.
int closeRun(const CommandLine& command, const LineStore& store, const ScriptPlaces& places,
             const SimulationState& state, const TextCaller& caller, OutputCharset charset,
             SimulateRun& run) {
    const SimulateOptions& options = command.simulate;
    int status = STATUS_DONE;
    if (state.halted) {
        const int fileLine = places.lineOf(state.line);
        run.errors +=
            problemWith(command.files[0] + ":" + std::to_string(fileLine),
                        scriptTextIn(caller.refusal(), charset) + " for \"" +
                            scriptTextIn(displayForm(store.lines[state.line]), charset) + "\"");
        status = STATUS_FAILED;
    }
    closeAnswerLog();
    if (answerLog.writeError != 0) {
        run.errors += problemWith(options.answerFile, std::strerror(answerLog.writeError));
        status = STATUS_FAILED;
    }
    if (!options.listing.empty() && !writeListing(options, charset, run.errors)) {
        status = STATUS_FAILED;
    }
    releaseListing();
    return status;
}

}  // namespace

SimulateRun runSimulate(const CommandLine& command) {
    return runSimulate(command, localeCharset());
}

SimulateRun runSimulate(const CommandLine& command, OutputCharset charset) {
    SimulateRun run{STATUS_NO_SCRIPT, {}, {}, {}};
    const SimulateOptions& options = command.simulate;
    LineStore store;
    ScriptLoad load = loadScript(command.files[0], store);
    if (!load.loaded()) {
        run.errors += problemWith(command.files[0], load.reason());
        return run;
    }
    run.notices = loadNotice(command.files[0], store.count, load.fit);
    std::optional<std::vector<std::string>> answers =
        readAnswers(options.answers, charset, run.errors);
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
    run.output = scriptTextIn(caller.output(), charset);
    run.status = closeRun(command, store, load.places, state, caller, charset, run);
    return run;
}

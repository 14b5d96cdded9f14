#include "cli/simulate_command.h"

#include <optional>
#include <string_view>
#include <vector>

#include "cli/run_files.h"
#include "cli/simulate_answers.h"
#include "cli/simulate_expect.h"
#include "cli/simulate_files.h"
#include "cli/simulate_listing.h"
#include "run/answer_file.h"
#include "run/script_run.h"
#include "run/text_caller.h"
#include "script/command_table.h"
#include "script/line_store.h"
#include "script/script_loader.h"

namespace {

constexpr int STATUS_DONE = 0;
constexpr int STATUS_FAILED = 1;
constexpr int STATUS_NO_SCRIPT = 2;

// Writes what the run has for the standard streams so far, so that an output
// that goes through one of them comes after it, as on F2's screen.
void writePending(SimulateRun& run, StandardStreams& streams) {
    streams.err.write(run.notices);
    streams.out.write(run.output);
    streams.out.flush();
    run.notices.clear();
    run.output.clear();
}

// What the run reads, open: the script, and the answers and the expected
// answer file when there are any.
struct RunInputs {
    NamedOpen script;
    NamedOpen answers;
    NamedOpen expected;
};

// Opens an input the options name, when they name one; false, with why in
// run, when it cannot be opened.
bool openOptional(const std::string& path, NamedOpen& input, SimulateRun& run) {
    if (path.empty()) {
        return true;
    }
    input = openRunInput(path);
    if (!input) {
        run.errors += problemWith(path, input.problem);
        run.status = STATUS_FAILED;
        return false;
    }
    return true;
}

// Opens the inputs; false, with why in run, when one cannot be.
bool openInputs(const CommandLine& command, RunInputs& inputs, SimulateRun& run) {
    const std::string& script = command.files[0];
    inputs.script = openNamedInput(script);
    if (!inputs.script) {
        run.errors += problemWith(script, inputs.script.problem);
        run.status = STATUS_NO_SCRIPT;
        return false;
    }
    return openOptional(command.simulate.answers, inputs.answers, run) &&
           openOptional(command.simulate.expect, inputs.expected, run);
}

// The answer file the run is expected to write, when --expect names one;
// false, with why in run, when it cannot be read.
bool takeExpected(const SimulateOptions& options, NamedOpen& input,
                  std::optional<std::string>& expected, SimulateRun& run) {
    if (options.expect.empty()) {
        return true;
    }
    expected = readExpected(input.stream.get());
    input.stream.finish();
    if (!expected) {
        run.errors += problemWith(options.expect, "the file could not be read to its end");
        return false;
    }
    return true;
}

// The answers of the run: at most as many bytes as of a script, since a run
// takes one answer a line of it.
std::optional<std::vector<std::string>> takeAnswers(const std::string& path, NamedOpen& input,
                                                    OutputCharset charset, SimulateRun& run) {
    if (path.empty()) {
        return std::vector<std::string>{};
    }
    const std::int64_t limit = SCRIPT_READ_LIMIT;
    std::optional<Answers> answers = readAnswers(input.stream.get(), charset, limit);
    input.stream.finish();
    if (!answers) {
        run.errors += problemWith(path, "the answers could not be read to their end");
        return std::nullopt;
    }
    if (answers->cut) {
        run.notices += problemWith(
            path, "only the first " + std::to_string(limit) + " bytes of the answers were read.");
    }
    return std::move(answers->lines);
}

// Where the answer file goes: a file of its own, or a standard stream,
// which gets the answer file after what the caller saw, as it gets the
// listing; the run keeps the bytes for it until then.
struct AnswerOutput {
    std::string path;         // as the plan chose it
    int standardStream = -1;  // 1 or 2 for a standard stream, as OutputPlace says
};

// Opens the answer file at the path the plan chose; false, with why in run,
// when it cannot be.
bool startAnswerFile(AnswerOutput& answers, AnswerFile& file, SimulateRun& run) {
    answers.standardStream = placeOfOutput(answers.path).standardStream;
    if (answers.standardStream >= 0) {
        file.openOn(nullptr, false);
        file.keepBytes();
        return true;
    }
    NamedOpen output = openRunOutput(answers.path);
    if (!output) {
        run.errors += problemWith(answers.path, output.problem);
        return false;
    }
    const bool closeWhenDone = output.stream.closesWhenDone();
    file.openOn(output.stream.release(), closeWhenDone);
    return true;
}

// Writes the answer file that goes through a standard stream, after what the
// run has for the standard streams so far. A failure is the stream's, said
// when the command ends.
void writeHeldAnswers(const AnswerOutput& answers, const AnswerFile& file, SimulateRun& run,
                      StandardStreams& streams) {
    if (answers.standardStream < 0) {
        return;
    }
    writePending(run, streams);
    StandardStream& stream = streams.of(answers.standardStream);
    stream.write(*file.bytes());
    stream.flush();
}

// What the run's outputs are, when they are written.
struct RunOutputs {
    const AnswerOutput& answers;
    AnswerFile& file;
    StandardStreams& streams;
};

// What went wrong once the script has run, if anything: the answer that was
// not there, then the files that could not be written.
int closeRun(const CommandLine& command, const LineStore& store, const ScriptPlaces& places,
             ScriptRun& ended, const TextCaller& caller, OutputCharset charset, RunOutputs outputs,
             SimulateRun& run) {
    const SimulateOptions& options = command.simulate;
    const SimulationState& state = ended.state();
    int status = STATUS_DONE;
    if (state.halted) {
        const int fileLine = places.lineOf(state.line);
        run.errors +=
            problemWith(command.files[0] + ":" + std::to_string(fileLine),
                        scriptTextIn(caller.refusal(), charset) + " for \"" +
                            scriptTextIn(displayForm(store.lines[state.line]), charset) + "\"");
        status = STATUS_FAILED;
    }
    outputs.file.close();
    if (outputs.file.writeError() != 0) {
        run.errors += problemWith(outputs.answers.path, writeProblem(outputs.file.writeError()));
        status = STATUS_FAILED;
    }
    writeHeldAnswers(outputs.answers, outputs.file, run, outputs.streams);
    if (!options.listing.empty()) {
        const int listingStream = placeOfOutput(options.listing).standardStream;
        if (listingStream >= 0) {
            writePending(run, outputs.streams);
        }
        StandardStream* through = listingStream >= 0 ? &outputs.streams.of(listingStream) : nullptr;
        if (!writeListing(ended.listing(), options, charset, through, run.errors)) {
            status = STATUS_FAILED;
        }
    }
    ended.listing().release();
    return status;
}

}  // namespace

SimulateRun runSimulate(const CommandLine& command) {
    return runSimulate(command, localeCharset());
}

SimulateRun runSimulate(const CommandLine& command, OutputCharset charset) {
    StandardStreams streams;
    return runSimulate(command, charset, streams);
}

SimulateRun runSimulate(const CommandLine& command, OutputCharset charset,
                        StandardStreams& streams) {
    SimulateRun run{STATUS_NO_SCRIPT, {}, {}, {}};
    const SimulateOptions& options = command.simulate;
    RunInputs inputs;
    if (!openInputs(command, inputs, run)) {
        return run;
    }
    OutputPlan plan =
        planOutputs(options, {{command.files[0], "the script", inputs.script.file},
                              {options.answers, "the answers", inputs.answers.file},
                              {options.expect, "the expected answer file", inputs.expected.file}});
    if (plan.status != 0) {
        run.errors += plan.errors;
        run.status = plan.status;
        return run;
    }
    LineStore store;
    ScriptLoad load = loadScriptFrom(inputs.script.stream.get(), store);
    inputs.script.stream.finish();
    if (!load.loaded()) {
        run.errors += problemWith(command.files[0], load.reason());
        return run;
    }
    run.notices = loadNotice(command.files[0], store.count, load.fit);
    run.status = STATUS_FAILED;
    std::optional<std::vector<std::string>> answers =
        takeAnswers(options.answers, inputs.answers, charset, run);
    std::optional<std::string> expected;
    AnswerOutput answerOutput{plan.answerFile};
    AnswerFile answerFile;
    if (!answers || !takeExpected(options, inputs.expected, expected, run) ||
        !startAnswerFile(answerOutput, answerFile, run)) {
        return run;
    }
    if (expected) {
        answerFile.keepBytes();
    }
    TextCaller caller(std::move(*answers), options.colour);
    ScriptRun script(store, caller, answerFile, options);
    script.execute();
    caller.endOutput(script.state());
    run.output += scriptTextIn(caller.output(), charset);
    run.status = closeRun(command, store, load.places, script, caller, charset,
                          {answerOutput, answerFile, streams}, run);
    if (expected) {
        std::string difference = answerFileDifference(options.expect, *expected, plan.answerFile,
                                                      *answerFile.bytes(), charset);
        run.errors += difference;
        run.status = difference.empty() ? run.status : STATUS_FAILED;
    }
    return run;
}

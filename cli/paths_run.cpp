#include "cli/paths_run.h"

#include <optional>
#include <string_view>
#include <utility>

#include "sim/answer_log.h"
#include "sim/simulation.h"
#include "sim/simulation_state.h"
#include "sim/text_caller.h"

namespace {

// The caller of a path: the answers given first, then the default answer of
// whatever Ask or GetChoice the run comes to. Each answer is taken by a
// TextCaller of that one answer, so the rules of typing it are exactly those
// of `simulate`; the rest of what the caller sees and has goes to one
// TextCaller for the whole run, set up as `simulate` sets it up.
class PathCaller final : public CallerSide {
  public:
    PathCaller(const LineStore& lines, std::vector<std::string> firstAnswers,
               const PathsOptions& options)
        : store(lines),
          answers(std::move(firstAnswers)),
          caller(options),
          shown({}, options.flags, options.level) {}

    void newLine() override { shown.newLine(); }
    void putChar(char ch, int attr) override { shown.putChar(ch, attr); }
    void showText(std::string_view text, int attr) override { shown.showText(text, attr); }
    void clear() override { shown.clear(); }
    void showFlag(int set, int number, bool on) override { shown.showFlag(set, number, on); }
    void showSecurityLevel(std::string_view level) override { shown.showSecurityLevel(level); }
    bool typesHighCharacters() const override { return shown.typesHighCharacters(); }

    void askAnswer(SimulationState& state, int maximum, std::optional<int> variable,
                   int minimum) override {
        TextCaller once = answering(state);
        once.askAnswer(state, maximum, variable, minimum);
        refusal = once.refusal();
    }
    void getChoice(SimulationState& state, std::string_view choices,
                   std::optional<int> variable) override {
        TextCaller once = answering(state);
        once.getChoice(state, choices, variable);
        refusal = once.refusal();
    }

    std::vector<std::string> takeAnswers() { return std::move(answers); }
    const std::string& whyHalted() const { return refusal; }

  private:
    // A caller holding the next answer, which is kept among the answers given.
    TextCaller answering(const SimulationState& state) {
        if (taken == answers.size()) {
            answers.push_back(defaultAnswer(store.lines[state.line]));
        }
        return TextCaller({answers[taken++]}, caller.flags, caller.level);
    }

    const LineStore& store;
    std::vector<std::string> answers;
    std::size_t taken = 0;
    const CallerOptions& caller;  // outlives the runner, as pathRunner asks
    TextCaller shown;
    std::string refusal;
};

// An answer file in memory, for one run at a time: the log writes to no
// file and keeps every byte it would have written.
class MemoryAnswerFile {
  public:
    MemoryAnswerFile() {
        openAnswerLogOn(nullptr, false);
        answerLog.written.emplace();
    }
    MemoryAnswerFile(const MemoryAnswerFile&) = delete;
    MemoryAnswerFile& operator=(const MemoryAnswerFile&) = delete;
    ~MemoryAnswerFile() { answerLog.written.reset(); }

    // Closes the log; what it wrote.
    std::string close() {
        closeAnswerLog();
        releaseListing();
        return *answerLog.written;
    }
};

}  // namespace

PathRunner pathRunner(const LineStore& store, const PathsOptions& options,
                      std::vector<PathOutcome>& outcomes) {
    return [&store, &options, &outcomes](const std::vector<std::string>& firstAnswers) {
        PathRun run;
        PathCaller caller(store, firstAnswers, options);
        MemoryAnswerFile answerFile;
        SimulationState state;
        state.caller = &caller;
        executeScript(state, store, [&run](int line, int next) {
            run.executed.push_back({line, next});
        });
        PathOutcome outcome{answerFile.close(), caller.whyHalted(), state.halted ? state.line : -1};
        outcomes.push_back(std::move(outcome));
        run.answers = caller.takeAnswers();
        return run;
    };
}

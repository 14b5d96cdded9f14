#include "cli/paths_run.h"

#include <optional>
#include <string_view>
#include <utility>

#include "run/answer_file.h"
#include "run/script_run.h"
#include "run/text_caller.h"

namespace {

// The caller of a path: the answers given first, then the default answer of
// whatever Ask or GetChoice the run comes to. Each answer is taken by a
// TextCaller of that one answer, so the rules of typing it are exactly those
// of `simulate`; the rest of what the caller sees goes to one TextCaller for
// the whole run.
class PathCaller final : public CallerSide {
  public:
    PathCaller(const LineStore& lines, std::vector<std::string> firstAnswers)
        : store(lines), answers(std::move(firstAnswers)), shown({}) {}

    void newLine() override { shown.newLine(); }
    void putChar(char ch, int attr) override { shown.putChar(ch, attr); }
    void showText(std::string_view text, int attr) override { shown.showText(text, attr); }
    void clear() override { shown.clear(); }
    void showFlag(int set, int number, bool on) override { shown.showFlag(set, number, on); }
    void showSecurityLevel(std::string_view level) override { shown.showSecurityLevel(level); }
    bool typesHighCharacters() const override { return shown.typesHighCharacters(); }

    std::optional<std::string> askAnswer(int line, int maximum, int minimum) override {
        TextCaller once = answering(line);
        std::optional<std::string> answer = once.askAnswer(line, maximum, minimum);
        refusal = once.refusal();
        return answer;
    }
    std::optional<char> getChoice(int line, std::string_view choices) override {
        TextCaller once = answering(line);
        std::optional<char> typed = once.getChoice(line, choices);
        refusal = once.refusal();
        return typed;
    }

    std::vector<std::string> takeAnswers() { return std::move(answers); }
    const std::string& whyHalted() const { return refusal; }

  private:
    // A caller holding the next answer, which is kept among the answers given.
    TextCaller answering(int line) {
        if (taken == answers.size()) {
            answers.push_back(defaultAnswer(store.lines[line]));
        }
        return TextCaller({answers[taken++]});
    }

    const LineStore& store;
    std::vector<std::string> answers;
    std::size_t taken = 0;
    TextCaller shown;
    std::string refusal;
};

}  // namespace

PathRunner pathRunner(const LineStore& store, const PathsOptions& options,
                      std::vector<PathOutcome>& outcomes) {
    return [&store, &options, &outcomes](const std::vector<std::string>& firstAnswers) {
        PathRun run;
        PathCaller caller(store, firstAnswers);
        AnswerBytes answerFile;
        ScriptRun script(store, caller, answerFile, options);
        script.execute([&run](int line, int next) { run.executed.push_back({line, next}); });
        const SimulationState& state = script.state();
        PathOutcome outcome{answerFile.bytes(), caller.whyHalted(), state.halted ? state.line : -1};
        outcomes.push_back(std::move(outcome));
        run.answers = caller.takeAnswers();
        return run;
    };
}

#include "analysis/branch_cover.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "platform/cp437.h"
#include "script/answer_rules.h"
#include "script/arguments.h"
#include "script/command_table.h"
#include "script/field_limits.h"
#include "script/letter_case.h"

namespace {

// Answers come from a file, so a caller gives any character a choice holds.
constexpr bool HIGH_CHARACTERS_TYPED = true;

bool isTyped(char ch) {
    return isTypedTextCode(static_cast<std::uint8_t>(ch));
}

std::size_t defaultLength(const AnswerLengths& lengths) {
    return std::max(lengths.shortest, std::min<std::size_t>(1, lengths.longest));
}

// The choices of a GetChoice that a caller can type.
std::string typedChoices(std::string_view getChoiceText) {
    std::string choices = readGetChoice(getChoiceText).choices;
    std::erase_if(choices, [](char ch) { return !isTyped(ch); });
    return choices;
}

// An answer to the Ask whose If against value comes out as wanted.
std::optional<std::string> askAnswerFor(std::string_view askText, const std::string& value,
                                        bool wanted) {
    const AnswerLengths lengths = answerLengths(readAsk(askText));
    if (wanted) {
        const bool fits = value.size() >= lengths.shortest && value.size() <= lengths.longest &&
                          std::all_of(value.begin(), value.end(), isTyped);
        return fits ? std::optional(value) : std::nullopt;
    }
    const std::size_t length = defaultLength(lengths);
    for (std::size_t size = length; size <= std::min(length + 1, lengths.longest); ++size) {
        for (char letter : {'a', 'b'}) {
            std::string answer(size, letter);
            if (!equalIgnoringCase(answer, value)) {
                return answer;
            }
        }
    }
    // Only an empty answer fits: it is not the value unless the value is empty.
    return lengths.longest == 0 && !value.empty() ? std::optional<std::string>("") : std::nullopt;
}

// A choice of the GetChoice whose If against value comes out as wanted.
std::optional<std::string> choiceFor(std::string_view getChoiceText, const std::string& value,
                                     bool wanted) {
    for (char choice : typedChoices(getChoiceText)) {
        if (equalIgnoringCase(value, std::string_view(&choice, 1)) == wanted) {
            return std::string(1, choice);
        }
    }
    return std::nullopt;
}

// The answer to line (an Ask or a GetChoice) that makes an If against value
// come out as wanted; nothing when no answer it takes does.
std::optional<std::string> answerFor(const ScriptLine& line, const std::string& value,
                                     bool wanted) {
    if (line.code == CMD_ASK) {
        return askAnswerFor(lineText(line), value, wanted);
    }
    return choiceFor(lineText(line), value, wanted);
}

// The variable an answer to the line assigns, when it takes an answer at all.
struct AnswerTaken {
    std::optional<int> variable;
};

std::optional<AnswerTaken> answerTakenBy(const ScriptLine& line) {
    const std::string_view text = lineText(line);
    if (!assignsVariable(line.code)) {
        return std::nullopt;
    }
    // A GetChoice without a choice to type is passed over, taking nothing.
    if (line.code == CMD_GETCHOICE &&
        !canBeChosen(readGetChoice(text).choices, HIGH_CHARACTERS_TYPED)) {
        return std::nullopt;
    }
    const std::optional<NumberAt> variable = variableNumber(line.code, text);
    return AnswerTaken{variable ? std::optional<int>(variable->value) : std::nullopt};
}

// The answer that gave a variable what it holds.
struct Origin {
    std::size_t answer;  // its place in the run's answers
    int line;            // the Ask or GetChoice that took it
};

// An If a run executed: which way it went, and where its variable's value
// came from, if from an answer.
struct IfVisit {
    int line;
    bool outcome;
    std::optional<Origin> origin;
};

std::vector<IfVisit> ifVisits(const LineStore& store, const PathRun& run) {
    std::array<std::optional<Origin>, RUN_VARIABLES> lastAssigned{};
    std::vector<IfVisit> visits;
    std::size_t answer = 0;
    for (const ExecutedLine& step : run.executed) {
        const ScriptLine& line = store.lines[step.line];
        if (std::optional<AnswerTaken> taken = answerTakenBy(line)) {
            if (taken->variable && isRunVariable(*taken->variable) && answer < run.answers.size()) {
                lastAssigned[static_cast<std::size_t>(*taken->variable - VARIABLE_FIRST)] =
                    Origin{answer, step.line};
            }
            ++answer;
        } else if (line.code == CMD_IF) {
            std::optional<NumberAt> variable = variableNumber(line.code, lineText(line));
            std::optional<Origin> origin;
            if (variable && isRunVariable(variable->value)) {
                origin = lastAssigned[static_cast<std::size_t>(variable->value - VARIABLE_FIRST)];
            }
            visits.push_back({step.line, step.next == step.line + 1, origin});
        }
    }
    return visits;
}

// Which If branches the paths so far have taken: two for each line.
class TakenBranches {
  public:
    explicit TakenBranches(const LineStore& lines)
        : store(lines), taken(2 * static_cast<std::size_t>(lines.count)) {}

    bool isTaken(int line, bool outcome) const { return taken[slot(line, outcome)]; }

    // Marks the branches a run took; true when one was new.
    bool markRun(const std::vector<IfVisit>& visits) {
        bool anyNew = false;
        for (const IfVisit& visit : visits) {
            anyNew = mark(visit.line, visit.outcome) || anyNew;
            // An If followed at once by its Endif goes on there either way.
            if (visit.line + 1 < store.count && store.lines[visit.line + 1].code == CMD_ENDIF) {
                anyNew = mark(visit.line, !visit.outcome) || anyNew;
            }
        }
        return anyNew;
    }

  private:
    static std::size_t slot(int line, bool outcome) {
        return 2 * static_cast<std::size_t>(line) + (outcome ? 1 : 0);
    }
    bool mark(int line, bool outcome) {
        const bool wasTaken = taken[slot(line, outcome)];
        taken[slot(line, outcome)] = true;
        return !wasTaken;
    }

    const LineStore& store;
    std::vector<bool> taken;
};

// The search: the paths kept so far, and what they and the runs tried took.
class BranchCover {
  public:
    BranchCover(const LineStore& lines, const PathRunner& runner)
        : store(lines), run(runner), taken(lines) {}

    std::vector<CoverPath> paths() {
        keepIfNew(run({}));
        // Every visit is looked at once: a branch taken or tried stays so,
        // so a visit passed over once would be passed over again.
        for (std::size_t p = 0; p < kept.size(); ++p) {
            for (const IfVisit& visit : ifVisits(store, kept[p].run)) {
                tryOtherBranch(p, visit);
            }
        }
        return std::move(kept);
    }

  private:
    // Runs the answers of path p up to the origin of the visit's variable,
    // with that answer changed to one that takes the branch not taken.
    void tryOtherBranch(std::size_t p, const IfVisit& visit) {
        const bool wanted = !visit.outcome;
        if (!visit.origin || taken.isTaken(visit.line, wanted) ||
            !tried.insert({{visit.line, wanted}, visit.origin->line}).second) {
            return;
        }
        const std::string value = readIf(lineText(store.lines[visit.line])).value;
        std::optional<std::string> answer =
            answerFor(store.lines[visit.origin->line], value, wanted);
        if (!answer) {
            return;
        }
        const std::vector<std::string>& before = kept[p].run.answers;
        std::vector<std::string> first(
            before.begin(), before.begin() + static_cast<std::ptrdiff_t>(visit.origin->answer));
        first.push_back(std::move(*answer));
        keepIfNew(run(first));
    }

    void keepIfNew(PathRun result) {
        const std::size_t number = runs++;
        if (taken.markRun(ifVisits(store, result)) || kept.empty()) {
            kept.push_back({std::move(result), number});
        }
    }

    const LineStore& store;
    const PathRunner& run;
    TakenBranches taken;
    // Each branch (If line, outcome) is tried once for each line whose
    // answer can decide it.
    std::set<std::pair<std::pair<int, bool>, int>> tried;
    std::vector<CoverPath> kept;
    std::size_t runs = 0;
};

}  // namespace

std::string defaultAnswer(const ScriptLine& line) {
    if (line.code == CMD_ASK) {
        return std::string(defaultLength(answerLengths(readAsk(lineText(line)))), 'a');
    }
    if (line.code == CMD_GETCHOICE) {
        const std::string choices = typedChoices(lineText(line));
        return choices.empty() ? std::string() : choices.substr(0, 1);
    }
    return {};
}

std::vector<CoverPath> coverBranches(const LineStore& store, const PathRunner& run) {
    return BranchCover(store, run).paths();
}

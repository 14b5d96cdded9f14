#include "analysis/flow.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "analysis/finding_places.h"
#include "script/answer_rules.h"
#include "script/arguments.h"
#include "script/command_table.h"
#include "script/field_limits.h"
#include "script/if_pairing.h"
#include "script/letter_case.h"

namespace {

using Findings = std::vector<Finding>;

constexpr int NO_RECORD = -1;
constexpr std::size_t BYTE_VALUES = 256;

// The variable a line names, when it is one that a run keeps; any other
// number, or none, leaves the flow alone.
std::optional<int> runVariable(std::optional<int> variable) {
    return variable && isRunVariable(*variable) ? variable : std::nullopt;
}

std::size_t slotOf(int variable) {
    return static_cast<std::size_t>(variable - VARIABLE_FIRST);
}

std::string plural(int count, std::string_view word) {
    return std::to_string(count) + " " + std::string(word) + (count == 1 ? "" : "s");
}

// ---- What the line of a record says to the flow ----

// Where a variable number stands: the first word at or after offset. Where
// there is no such word (a sign glues the number to the one before it, as in
// "Ask 5+1"), the whole text.
TextSpan wordFrom(std::string_view text, std::size_t offset) {
    std::optional<TextSpan> word = wordSpan(text.substr(std::min(offset, text.size())), 0);
    return word ? TextSpan{offset + word->offset, word->length} : TextSpan{0, text.size()};
}

// The same for word index of the text.
TextSpan wordAt(std::string_view text, int index) {
    return wordSpan(text, index).value_or(TextSpan{0, text.size()});
}

struct VariableRead {
    int variable;
    TextSpan span;  // the variable's word
};

// The variable that a command reads (If, ListAnswer, OutputAnswer).
std::optional<VariableRead> readOf(CommandCode code, std::string_view text) {
    if (!readsVariable(code)) {
        return std::nullopt;
    }
    const std::optional<NumberAt> read = variableNumber(code, text);
    if (!read || !isRunVariable(read->value)) {
        return std::nullopt;
    }
    return VariableRead{read->value, wordFrom(text, read->offset)};
}

// Whether a GetChoice's wait can end: a choice that every caller types
// (printable ASCII), one that only some callers type (the code page's
// characters from 0x80 up, on a UTF-8 terminal or from a file of answers),
// or none at all (control codes and 127), in which case the simulator passes
// the line over and the variable keeps what it had.
enum class ChoiceTaken { Always, Sometimes, Never };

struct Assignment {
    int variable = 0;
    TextSpan span{};  // the variable's word
    // An Ask: the lengths its answer can have.
    bool typed = false;
    int shortest = 0;
    int longest = 0;
    // A GetChoice: the keys that can answer it, and whether one always can.
    std::bitset<BYTE_VALUES> keys;
    ChoiceTaken taken = ChoiceTaken::Always;
};

// An Ask's answer is as long as the run takes it, so the two bounds always meet.
std::optional<Assignment> askAssignment(std::string_view text) {
    AskValues ask = readAsk(text);
    std::optional<int> variable = runVariable(ask.variable);
    if (!variable) {
        return std::nullopt;
    }
    Assignment assignment;
    assignment.variable = *variable;
    assignment.span = wordAt(text, commandRow(CMD_ASK).variableField);
    assignment.typed = true;
    const AnswerLengths lengths = answerLengths(ask);
    assignment.longest = static_cast<int>(lengths.longest);
    assignment.shortest = static_cast<int>(lengths.shortest);
    return assignment;
}

std::optional<Assignment> getChoiceAssignment(std::string_view text) {
    GetChoiceValues choice = readGetChoice(text);
    std::optional<int> variable = runVariable(choice.variable);
    if (!variable) {
        return std::nullopt;
    }
    Assignment assignment;
    assignment.variable = *variable;
    assignment.span = wordAt(text, commandRow(CMD_GETCHOICE).variableField);
    for (const char& ch : choice.choices) {
        if (canBeChosen(std::string_view(&ch, 1), true)) {
            assignment.keys.set(static_cast<unsigned char>(ch));
        }
    }
    assignment.taken = canBeChosen(choice.choices, false) ? ChoiceTaken::Always
                       : assignment.keys.none()           ? ChoiceTaken::Never
                                                          : ChoiceTaken::Sometimes;
    return assignment;
}

// The variable a command assigns (Ask, GetChoice); a GetChoice that no key
// can answer assigns nothing.
std::optional<Assignment> assignmentOf(CommandCode code, std::string_view text) {
    std::optional<Assignment> assignment;
    if (!assignsVariable(code)) {
        return assignment;
    }
    if (code == CMD_ASK) {
        assignment = askAssignment(text);
    } else if (code == CMD_GETCHOICE) {
        assignment = getChoiceAssignment(text);
    }
    if (assignment && assignment->taken == ChoiceTaken::Never) {
        return std::nullopt;
    }
    return assignment;
}

// ---- What a variable may hold where the run stands ----

// Over every path that reaches a line: enough to tell that a value is out of
// reach, never so much that a value some run gives looks out of reach.
// Every open If keeps one state of all the variables, so this is kept small.
struct Holdings {
    std::bitset<BYTE_VALUES> keys;  // the choices of the GetChoices that reach, as written
    // The earliest of those GetChoices, to show its choices as written.
    std::int16_t firstGetChoice = NO_RECORD;
    // An Ask's answer, of shortestTyped to longestTyped characters.
    std::uint8_t shortestTyped = ANSWER_MAX;
    std::uint8_t longestTyped = 0;
    bool mayBeTyped = false;
    bool mayBeUnassigned = true;  // then it holds the empty answer
    bool mayBeAssigned = false;
};
static_assert(ANSWER_MAX <= UINT8_MAX && STORE_MAX_LINES <= INT16_MAX);

void mergeHoldings(Holdings& into, const Holdings& from) {
    into.mayBeUnassigned = into.mayBeUnassigned || from.mayBeUnassigned;
    into.mayBeAssigned = into.mayBeAssigned || from.mayBeAssigned;
    into.mayBeTyped = into.mayBeTyped || from.mayBeTyped;
    into.shortestTyped = std::min(into.shortestTyped, from.shortestTyped);
    into.longestTyped = std::max(into.longestTyped, from.longestTyped);
    into.keys |= from.keys;
    if (from.firstGetChoice != NO_RECORD &&
        (into.firstGetChoice == NO_RECORD || from.firstGetChoice < into.firstGetChoice)) {
        into.firstGetChoice = from.firstGetChoice;
    }
}

Holdings holdingsAfter(const Assignment& assignment, int record) {
    Holdings held;
    held.mayBeUnassigned = false;
    held.mayBeAssigned = true;
    if (assignment.typed) {
        held.mayBeTyped = true;
        held.shortestTyped = static_cast<std::uint8_t>(assignment.shortest);
        held.longestTyped = static_cast<std::uint8_t>(assignment.longest);
    } else {
        held.keys = assignment.keys;
        held.firstGetChoice = static_cast<std::int16_t>(record);
    }
    return held;
}

// Whether a choice key, typed in either case, equals a one-character value
// without regard to letter case.
bool aKeyGives(const std::bitset<BYTE_VALUES>& keys, char value) {
    for (std::size_t code = 0; code < BYTE_VALUES; ++code) {
        if (keys.test(code) && lowerLetter(static_cast<char>(code)) == lowerLetter(value)) {
            return true;
        }
    }
    return false;
}

bool mayHold(const Holdings& held, std::string_view value) {
    const std::size_t length = value.size();
    return (value.empty() && held.mayBeUnassigned) ||
           (held.mayBeTyped && length >= held.shortestTyped && length <= held.longestTyped) ||
           (value.size() == 1 && aKeyGives(held.keys, value.front()));
}

// The choices that may be held, those of the earliest GetChoice first and in
// its order, then any other in the order of the code page.
std::string choicesShown(const Holdings& held, const LineStore& store) {
    std::bitset<BYTE_VALUES> shown;
    std::string text;
    auto show = [&](char ch) {
        auto code = static_cast<unsigned char>(ch);
        if (held.keys.test(code) && !shown.test(code)) {
            shown.set(code);
            text += ch;
        }
    };
    if (held.firstGetChoice != NO_RECORD) {
        for (char ch : readGetChoice(lineText(store.lines[held.firstGetChoice])).choices) {
            show(ch);
        }
    }
    for (std::size_t code = 0; code < BYTE_VALUES; ++code) {
        show(static_cast<char>(code));
    }
    return text;
}

// What keeps the value out of reach, as in "holds at most 3 characters".
std::string whatItHolds(const Holdings& held, std::string_view value, const LineStore& store) {
    std::string text;
    if (held.keys.any()) {
        text = "one of the choices \"" + choicesShown(held, store) + "\"";
    }
    if (held.mayBeTyped) {
        text += text.empty() ? "" : " or ";
        text += value.size() > held.longestTyped
                    ? "at most " + plural(held.longestTyped, "character")
                    : "at least " + plural(held.shortestTyped, "character");
    }
    return text;
}

// ---- The run, followed forward ----

// Why lines do not run.
struct DeadEnd {
    enum class Cause { None, Quit, EveryBranchEnds, SecondElse, ElseWithoutIf };
    Cause cause = Cause::None;
    int line = 0;  // the file line of the Quit, If or Else that is the cause

    std::string why() const {
        const std::string at = std::to_string(line);
        switch (cause) {
            case Cause::Quit:
                return "the Quit of line " + at + " ends the run before it";
            case Cause::EveryBranchEnds:
                return "every branch of the If of line " + at + " ends the run before it";
            case Cause::SecondElse:
                return "the run passes over what follows the second Else of line " + at +
                       " up to its Endif";
            case Cause::ElseWithoutIf:
                return "the run passes over what follows the Else of line " + at +
                       ", which has no If, up to the next Endif";
            case Cause::None:
                break;
        }
        return "no run reaches it";
    }
};

// Where the run may stand before a line: whether any path gets there, and
// what each variable may hold there.
struct FlowState {
    bool runs = true;
    DeadEnd deadEnd;
    std::array<Holdings, RUN_VARIABLES> variables{};

    void endRun(DeadEnd why) {
        if (runs) {
            runs = false;
            deadEnd = why;
        }
    }

    // The paths of other join those of this state.
    void merge(const FlowState& other) {
        if (!other.runs) {
            return;
        }
        if (!runs) {
            *this = other;
            return;
        }
        for (std::size_t i = 0; i < variables.size(); ++i) {
            mergeHoldings(variables[i], other.variables[i]);
        }
    }
};

// What a line does to the way a run goes: an If, Else or Endif moves it, a
// Quit ends it, and every other line goes on to the next one.
enum class FlowStep : std::uint8_t { If, Else, Endif, Quit, Line };

FlowStep flowStepOf(CommandCode code) {
    switch (code) {
        case CMD_IF:
            return FlowStep::If;
        case CMD_ELSE:
            return FlowStep::Else;
        case CMD_ENDIF:
            return FlowStep::Endif;
        case CMD_QUIT:
            return FlowStep::Quit;
        case CMD_ASK:
        case CMD_CHANGECOLOR:
        case CMD_CLEARSCREEN:
        case CMD_DISPLAY:
        case CMD_GETCHOICE:
        case CMD_LISTANSWER:
        case CMD_OUTPUTANSWER:
        case CMD_POSTINFO:
        case CMD_SETFLAG:
        case CMD_SETSECURITY:
        case CMD_LOGENTRY:
        case CMD_UPDATEBOARDS:
        case CMD_TEXT:
        case CMD_UNKNOWN:
            return FlowStep::Line;
    }
    return FlowStep::Line;
}

// What an If, Else or Endif record is to a run, as the script's one pairing
// of them says, so that the flow pairs them exactly as the interpreter does.
enum class IfRole : std::uint8_t {
    Other,
    If,
    Else,        // the Else of its If
    SecondElse,  // an Else in an If that had its Else already
    ElseWithoutIf,
    Endif,
    EndifWithoutIf,
};

struct IfLink {
    IfRole role = IfRole::Other;
    int elseRecord = NO_RECORD;   // an If's or Endif's: the Else of their If
    int endifRecord = NO_RECORD;  // an If's: its Endif; an Else's: where its branch ends
};

struct IfStructure {
    std::vector<IfLink> links;  // for each record
    std::size_t deepest = 0;    // the most Ifs open at once
};

IfStructure ifStructure(const LineStore& store) {
    const IfPairing pairing = pairIfs(store);
    IfStructure structure;
    structure.links.resize(static_cast<std::size_t>(store.count));
    auto linkAt = [&](int record) -> IfLink& {
        return structure.links[static_cast<std::size_t>(record)];
    };
    for (const IfBlock& block : pairing.blocks) {
        linkAt(block.ifRecord) = {IfRole::If, block.elseRecord, block.endifRecord};
        if (block.elseRecord != NO_RECORD) {
            linkAt(block.elseRecord) = {IfRole::Else, NO_RECORD, block.endifRecord};
        }
        if (block.endifRecord != NO_RECORD) {
            linkAt(block.endifRecord) = {IfRole::Endif, block.elseRecord, NO_RECORD};
        }
        structure.deepest = std::max(structure.deepest, static_cast<std::size_t>(block.depth) + 1);
    }
    for (const StrayIfLine& stray : pairing.strays) {
        const IfRole role = store.lines[stray.record].code == CMD_ENDIF ? IfRole::EndifWithoutIf
                            : stray.openIfRecord != NO_RECORD           ? IfRole::SecondElse
                                                                        : IfRole::ElseWithoutIf;
        linkAt(stray.record) = {role, NO_RECORD, stray.endifRecord};
    }
    return structure;
}

// An If whose Endif has not come yet.
struct OpenIf {
    int ifLine = 0;
    bool ifRuns = true;  // whether the If itself is reached
    DeadEnd ifDeadEnd;   // and why not
    // Before its Else, the run where the test fails, which goes on there or
    // at the Endif; after it, the branches that have gone to the Endif.
    FlowState saved;
};

// The run that reached Elses without an If, which goes on at the Endif
// their branches end at.
struct PassedOver {
    int endifRecord = NO_RECORD;
    FlowState saved;
};

class ForwardFlow {
  public:
    ForwardFlow(const LineStore& script, const ScriptPlaces& placesOfScript,
                const IfStructure& structure, Findings& out)
        : store(script), places(placesOfScript), links(structure.links), findings(out) {
        openIfs.reserve(structure.deepest);
    }

    // Follows the whole script; returns, for each record, whether any run
    // reaches it.
    std::vector<bool> follow() {
        std::vector<bool> reached(static_cast<std::size_t>(store.count));
        for (int record = 0; record < store.count; ++record) {
            const CommandCode code = store.lines[record].code;
            const bool structure = code == CMD_ELSE || code == CMD_ENDIF;
            reached[static_cast<std::size_t>(record)] = state.runs;
            if (!structure) {
                noteDeadRun(record);
            }
            step(record);
            // An Else or Endif belongs to the lines that never run only when
            // no branch goes on after it.
            if (structure) {
                noteDeadRun(record);
            }
        }
        return reached;
    }

  private:
    const LineStore& store;
    const ScriptPlaces& places;
    const std::vector<IfLink>& links;
    Findings& findings;
    FlowState state;
    // The Ifs open, the innermost last: the pairing nests them, so the If of
    // an Else or Endif is always the innermost.
    std::vector<OpenIf> openIfs;
    std::optional<PassedOver> passedOver;
    bool deadRunReported = false;

    std::string_view textOf(int record) const { return lineText(store.lines[record]); }
    const IfLink& linkOf(int record) const { return links[static_cast<std::size_t>(record)]; }

    void step(int record) {
        const CommandCode code = store.lines[record].code;
        if (state.runs) {
            checkRead(record);
        }
        switch (flowStepOf(code)) {
            case FlowStep::If:
                openIf(record);
                break;
            case FlowStep::Else:
                reachElse(record);
                break;
            case FlowStep::Endif:
                reachEndif(record);
                break;
            case FlowStep::Quit:
                state.endRun({DeadEnd::Cause::Quit, places.lineOf(record)});
                break;
            case FlowStep::Line:
                assign(code, textOf(record), record);
                break;
        }
    }

    // One finding at the first command of each stretch of lines that never runs.
    void noteDeadRun(int record) {
        if (state.runs) {
            deadRunReported = false;
            return;
        }
        const CommandCode code = store.lines[record].code;
        if (deadRunReported || !isCommandCode(code) || code == CMD_ELSE || code == CMD_ENDIF) {
            return;
        }
        findings.push_back(findingOnRecord(places, record, FindingCode::Unreachable,
                                           "never runs: " + state.deadEnd.why()));
        deadRunReported = true;
    }

    void assign(CommandCode code, std::string_view text, int record) {
        std::optional<Assignment> assignment = assignmentOf(code, text);
        if (!assignment) {
            return;
        }
        Holdings& held = state.variables[slotOf(assignment->variable)];
        if (assignment->taken == ChoiceTaken::Sometimes) {
            mergeHoldings(held, holdingsAfter(*assignment, record));
        } else {
            held = holdingsAfter(*assignment, record);
        }
    }

    void checkRead(int record) {
        const CommandCode code = store.lines[record].code;
        std::optional<VariableRead> read = readOf(code, textOf(record));
        if (!read) {
            return;
        }
        const Holdings& held = state.variables[slotOf(read->variable)];
        const std::string variable = "variable " + std::to_string(read->variable);
        const std::string command = commandKeyword(code);
        if (!held.mayBeAssigned) {
            findings.push_back(
                findingInText(places, record, read->span, FindingCode::Unassigned,
                              variable + " is never assigned before this " + command));
        } else if (held.mayBeUnassigned) {
            findings.push_back(findingInText(places, record, read->span, FindingCode::Unassigned,
                                             variable +
                                                 " may be unassigned here: no Ask or GetChoice "
                                                 "assigns it on some path to this " +
                                                 command));
        }
        if (code == CMD_IF && held.mayBeAssigned) {
            checkNeverTrue(record, read->variable, held);
        }
    }

    void checkNeverTrue(int record, int variable, const Holdings& held) {
        const std::string_view text = textOf(record);
        const std::string value = readIf(text).value;
        if (mayHold(held, value)) {
            return;
        }
        const std::string message = "If " + std::to_string(variable) + " = \"" + value +
                                    "\" is never true: variable " + std::to_string(variable) +
                                    " holds " + whatItHolds(held, value, store) + " here";
        const std::size_t quote = text.find('"');
        findings.push_back(
            quote == std::string_view::npos
                ? findingAtKeyword(store, places, record, FindingCode::NeverTrue, message)
                : findingInText(places, record, {quote, text.size() - quote},
                                FindingCode::NeverTrue, message));
    }

    void openIf(int record) {
        OpenIf open;
        open.ifLine = places.lineOf(record);
        open.ifRuns = state.runs;
        open.ifDeadEnd = state.deadEnd;
        open.saved = state;
        openIfs.push_back(open);
    }

    // An Else reached at the end of a branch skips to the Endif; the Else of
    // an If is also where the failed test goes on.
    void reachElse(int record) {
        const int line = places.lineOf(record);
        switch (linkOf(record).role) {
            case IfRole::Else:
                std::swap(state, openIfs.back().saved);
                break;
            case IfRole::SecondElse:
                openIfs.back().saved.merge(state);
                state.endRun({DeadEnd::Cause::SecondElse, line});
                break;
            case IfRole::ElseWithoutIf:
                passOver(linkOf(record).endifRecord);
                state.endRun({DeadEnd::Cause::ElseWithoutIf, line});
                break;
            case IfRole::Other:
            case IfRole::If:
            case IfRole::Endif:
            case IfRole::EndifWithoutIf:
                break;  // only Elses come here
        }
    }

    // The run at an Else without an If waits for the Endif its branch ends
    // at; with none, it ends. Those that wait for one Endif join there.
    void passOver(int endifRecord) {
        if (endifRecord == NO_RECORD) {
            return;
        }
        if (passedOver && passedOver->endifRecord == endifRecord) {
            passedOver->saved.merge(state);
        } else {
            passedOver = PassedOver{endifRecord, state};
        }
    }

    // Every branch meets at the Endif; without an Else the failed test goes
    // straight to it. An Endif without an If goes on with the run passed
    // over to it, if any.
    void reachEndif(int record) {
        const IfLink& link = linkOf(record);
        if (link.role == IfRole::EndifWithoutIf) {
            if (passedOver && passedOver->endifRecord == record) {
                passedOver->saved.merge(state);
                state = passedOver->saved;
                passedOver.reset();
            }
            return;
        }
        OpenIf& open = openIfs.back();
        if (link.elseRecord == NO_RECORD) {
            state.merge(open.saved);
        } else {
            open.saved.merge(state);
            state = open.saved;
        }
        if (!state.runs) {
            state.deadEnd = open.ifRuns ? DeadEnd{DeadEnd::Cause::EveryBranchEnds, open.ifLine}
                                        : open.ifDeadEnd;
        }
        openIfs.pop_back();
    }
};

// ---- Answers nothing reads, found backward ----

// The variables that some path from a point reads before it assigns them.
using LiveSet = std::uint32_t;  // variable v at bit v - 1

LiveSet bitOf(int variable) {
    return LiveSet{1} << slotOf(variable);
}

// What is live where a jump lands: nothing where it has no line to land on,
// since the run ends there.
LiveSet liveAtRecord(const std::vector<LiveSet>& liveAt, int record) {
    return record == NO_RECORD ? 0 : liveAt[static_cast<std::size_t>(record)];
}

void addUnusedFindings(const LineStore& store, const ScriptPlaces& places,
                       const IfStructure& structure, const std::vector<bool>& reached,
                       Findings& findings) {
    // What is live before each record, and after the last; filled going
    // backward, so each is known before a jump to it is met.
    std::vector<LiveSet> liveAt(static_cast<std::size_t>(store.count) + 1, 0);
    LiveSet live = 0;  // at the line after the current one
    for (int record = store.count - 1; record >= 0; --record) {
        liveAt[static_cast<std::size_t>(record) + 1] = live;
        const CommandCode code = store.lines[record].code;
        const std::string_view text = lineText(store.lines[record]);
        const IfLink& link = structure.links[static_cast<std::size_t>(record)];
        switch (flowStepOf(code)) {
            case FlowStep::Endif:
                continue;
            case FlowStep::Else:
                live = liveAtRecord(liveAt, link.endifRecord);
                continue;
            case FlowStep::If:
                // The failed test goes on after the Else, or at the Endif.
                live |= liveAtRecord(
                    liveAt, link.elseRecord != NO_RECORD ? link.elseRecord + 1 : link.endifRecord);
                break;
            case FlowStep::Quit:
                live = 0;
                continue;
            case FlowStep::Line:
                break;
        }
        if (std::optional<VariableRead> read = readOf(code, text)) {
            live |= bitOf(read->variable);
            continue;
        }
        std::optional<Assignment> assignment = assignmentOf(code, text);
        if (!assignment) {
            continue;
        }
        const LiveSet assigned = bitOf(assignment->variable);
        if (reached[static_cast<std::size_t>(record)] && (live & assigned) == 0) {
            findings.push_back(
                findingInText(places, record, assignment->span, FindingCode::Unused,
                              "the answer in variable " + std::to_string(assignment->variable) +
                                  " is never read after this " + commandKeyword(code)));
        }
        // A GetChoice that some callers cannot answer may leave the old answer.
        if (assignment->taken == ChoiceTaken::Always) {
            live &= ~assigned;
        }
    }
}

}  // namespace

std::vector<Finding> flowFindings(const LineStore& store, const ScriptPlaces& places) {
    Findings findings;
    const IfStructure structure = ifStructure(store);
    const std::vector<bool> reached = ForwardFlow(store, places, structure, findings).follow();
    addUnusedFindings(store, places, structure, reached, findings);
    return findings;
}

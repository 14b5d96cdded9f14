/*
 * Carries out one script line by its command code and tells the run which line comes next. Most
 * commands act through the caller held in the state or through the answer log, and go on at the
 * following line. If and Else can jump ahead, and a missing Endif ends the run by giving the line
 * count as the next index. ifDepth follows the open Ifs: a tested If raises it and an executed
 * Endif lowers it, so skips must land where that balance holds.
 */
#include "sim/execute_line.h"

#include <string>
#include <string_view>

#include "screen/screen.h"
#include "script/arguments.h"
#include "script/letter_case.h"
#include "sim/answer_log.h"
#include "sim/caller_input.h"
#include "sim/flag_sets.h"
#include "sim/if_structure.h"
#include "sim/status_row.h"

namespace {

constexpr const char* POST_INFO_STATEMENT = "** Dummy User answered on 27-Aug-91 at 04:00";

// A remark of the simulator on a row of its own.
void showNote(const SimulationState& state, std::string_view note) {
    // showText does not move the output position, so the second newLine is what keeps later output
    // from overwriting the note.
    state.caller->newLine();
    state.caller->showText(note, ATTR_BLACK_ON_GREY);
    state.caller->newLine();
}

void showOutput(std::string_view text, const SimulationState& state) {
    for (char ch : text) {
        // A bar is a line end and is not shown itself: "ab|c" puts "c" at the start of the row
        // after "ab".
        if (ch == '|') {
            state.caller->newLine();
        } else {
            state.caller->putChar(ch, outputAttr(state));
        }
    }
}

// A skip that ran off the end of the script: the error, and the run ends.
int missingEndif(SimulationState& state, const LineStore& store) {
    showNote(state,
             "[ ERROR -- Missing Endif statement -- check that each If has a matching Endif ]");
    // The Endif that would have lowered the count was never found, so it is cleared here as the
    // run ends.
    state.ifDepth = 0;
    return store.count;
}

void ask(SimulationState& state, std::string_view text) {
    AskValues values = readAsk(text);
    // Without a readable maximum nothing can be typed, only Enter ends it.
    state.caller->askAnswer(state, values.maximum.value_or(0), values.variable,
                            values.minimum.value_or(0));
}

void changeColor(SimulationState& state, std::string_view text) {
    ColorValues values = readChangeColor(text);
    // Both colours or neither: a line with only one readable colour leaves the current pair as it
    // is.
    if (values.foreground && values.background) {
        state.foreground = *values.foreground;
        state.background = *values.background;
    }
}

int testAnswer(SimulationState& state, const LineStore& store, int index) {
    IfValues values = readIf(lineText(store.lines[index]));
    // An unassigned variable only brings a warning; the comparison below still decides the branch.
    if (!isAssigned(state, values.variable)) {
        showNote(state, "[ WARNING--the answer variable in the 'if' statement was unassigned ]");
    }
    // Counted before the outcome is known, because either branch later reaches the Endif that
    // takes it back. With the If at 4, Else at 7 and Endif at 9, a match goes on at 5 and a
    // failure at 8; without the Else, a failure goes on at 9 and executes the Endif itself.
    ++state.ifDepth;
    if (equalIgnoringCase(values.value, answerOf(state, values.variable))) {
        return index + 1;
    }
    std::optional<int> next = skipFailedIf(store, index);
    return next ? *next : missingEndif(state, store);
}

void choose(SimulationState& state, std::string_view text) {
    GetChoiceValues values = readGetChoice(text);
    // With no choice that a key gives, nothing could end the wait; the line
    // is passed over.
    if (canBeChosen(values.choices, state.caller->typesHighCharacters())) {
        state.caller->getChoice(state, values.choices, values.variable);
    }
}

void listAnswer(const SimulationState& state, std::string_view text) {
    std::optional<int> variable = readListAnswer(text);
    if (!isAssigned(state, variable)) {
        state.caller->newLine();
        showNote(state, "[ WARNING--the answer variable you tried to list was unassigned ]");
        state.caller->newLine();
        return;
    }
    // The answer is shown character by character as it stands; unlike in showOutput, a bar in it
    // does not end the line.
    for (char ch : answerOf(state, variable)) {
        state.caller->putChar(ch, outputAttr(state));
    }
    state.caller->newLine();
}

void outputAnswer(const SimulationState& state, std::string_view text) {
    OutputAnswerValues values = readOutputAnswer(text);
    if (!isAssigned(state, values.variable)) {
        state.caller->newLine();
        showNote(state, "[ WARNING--the answer variable you are trying to output is unassigned ]");
    }
    // Reached after the warning too, so an unassigned variable still gives a statement in the log.
    // Label and answer are joined first because each logStatement call makes a line of its own.
    logStatement(values.label + std::string(answerOf(state, values.variable)));
}

// Only a set A to D and a flag 1 to 8 name a cell of the status row; the
// switch word must be there to say on or off.
void setFlag(const SimulationState& state, std::string_view text) {
    SetFlagValues values = readSetFlag(text);
    int set = values.letter ? flagSetOfLetter(*values.letter) : -1;
    // A missing letter has become -1 above, so it is turned away like an unknown set. Numbers 0
    // and 9 fall outside the range and change nothing.
    if (set < 0 || !values.number || *values.number < 1 || *values.number > FLAGS_PER_SET ||
        !values.onOff) {
        return;
    }
    state.caller->showFlag(set, *values.number, values.on());
}

void logEntry(const SimulationState& state, std::string_view text) {
    state.caller->newLine();
    showNote(state, "[ LogEntry command -- following line would be written to system.log ]");
    state.caller->showText(text, ATTR_NORMAL);
    state.caller->newLine();
}

}  // namespace

int executeLine(SimulationState& state, const LineStore& store, int index) {
    const std::string_view text = lineText(store.lines[index]);
    switch (store.lines[index].code) {
        case CMD_ASK:
            ask(state, text);
            break;
        case CMD_CHANGECOLOR:
            changeColor(state, text);
            break;
        case CMD_CLEARSCREEN:
            state.caller->clear();
            break;
        case CMD_DISPLAY:
            showOutput(readDisplay(text), state);
            break;
        case CMD_ENDIF:
            // Lowered without a check, so an Endif with no open If takes the count below zero.
            --state.ifDepth;
            break;
        case CMD_IF:
            return testAnswer(state, store, index);
        case CMD_GETCHOICE:
            choose(state, text);
            break;
        case CMD_LISTANSWER:
            listAnswer(state, text);
            break;
        case CMD_OUTPUTANSWER:
            outputAnswer(state, text);
            break;
        case CMD_POSTINFO:
            logStatement(POST_INFO_STATEMENT);
            break;
        case CMD_SETFLAG:
            setFlag(state, text);
            break;
        case CMD_SETSECURITY:
            state.caller->showSecurityLevel(text);
            break;
        // Execution gets here only from the branch that was taken, as a failed If lands behind its
        // Else. The jump goes to the Endif itself, not past it, so that ifDepth is lowered.
        case CMD_ELSE: {
            std::optional<int> next = skipElseBranch(store, index);
            return next ? *next : missingEndif(state, store);
        }
        case CMD_LOGENTRY:
            logEntry(state, text);
            break;
        case CMD_UPDATEBOARDS:
            showNote(state, "[ UpdateBoards command would have been executed]");
            break;
        case CMD_QUIT:  // the run ends before a Quit line; nothing to do here
        case CMD_TEXT:
            break;
        case CMD_UNKNOWN:
        default:
            showNote(state, "[ Unknown command ]");
            break;
    }
    return index + 1;
}

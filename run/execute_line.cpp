#include "run/execute_line.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "run/run_colours.h"
#include "script/answer_rules.h"
#include "script/arguments.h"
#include "script/letter_case.h"

namespace {

constexpr const char* POST_INFO_STATEMENT = "** Dummy User answered on 27-Aug-91 at 04:00";

// A remark of the simulator on a row of its own.
void showNote(const RunParts& run, std::string_view note) {
    run.caller.newLine();
    run.caller.showText(note, NOTE_ATTR);
    run.caller.newLine();
}

void showOutput(const RunParts& run, std::string_view text) {
    for (char ch : text) {
        if (ch == '|') {
            run.caller.newLine();
        } else {
            run.caller.putChar(ch, outputAttr(run.state));
        }
    }
}

// A statement goes to the answer sink and, while there is room, the listing.
void logStatement(const RunParts& run, std::string_view statement) {
    run.sink.write(statement);
    run.listing.add(statement);
}

// A skip that ran off the end of the script: the error, and the run ends.
int missingEndif(const RunParts& run) {
    showNote(run,
             "[ ERROR -- Missing Endif statement -- check that each If has a matching Endif ]");
    run.state.ifDepth = 0;
    return run.store.count;
}

// A caller that could not answer ends the run at the line that asked.
void ask(const RunParts& run, std::string_view text) {
    AskValues values = readAsk(text);
    // Without a readable maximum nothing can be typed, only Enter ends it.
    std::optional<std::string> answer = run.caller.askAnswer(
        run.state.line, values.maximum.value_or(0), values.minimum.value_or(0));
    putColourBackForAKey(run.state);
    if (!answer) {
        run.state.halted = true;
        return;
    }
    storeAnswer(run.state, values.variable, *answer);
}

void changeColor(const RunParts& run, std::string_view text) {
    ColorValues values = readChangeColor(text);
    if (values.foreground && values.background) {
        run.state.foreground = *values.foreground;
        run.state.background = *values.background;
    }
}

int testAnswer(const RunParts& run, int index) {
    IfValues values = readIf(lineText(run.store.lines[index]));
    if (!isAssigned(run.state, values.variable)) {
        showNote(run, "[ WARNING--the answer variable in the 'if' statement was unassigned ]");
    }
    ++run.state.ifDepth;
    if (equalIgnoringCase(values.value, answerOf(run.state, values.variable))) {
        return index + 1;
    }
    std::optional<int> next = run.jumps.afterFailedIf(index);
    return next ? *next : missingEndif(run);
}

void choose(const RunParts& run, std::string_view text) {
    GetChoiceValues values = readGetChoice(text);
    // With no choice that a key gives, nothing could end the wait; the line
    // is passed over.
    if (!canBeChosen(values.choices, run.caller.typesHighCharacters())) {
        return;
    }
    std::optional<char> typed = run.caller.getChoice(run.state.line, values.choices);
    if (!typed) {
        run.state.halted = true;
        return;
    }
    storeAnswer(run.state, values.variable, std::string_view(&*typed, 1));
}

void listAnswer(const RunParts& run, std::string_view text) {
    std::optional<int> variable = readListAnswer(text);
    if (!isAssigned(run.state, variable)) {
        run.caller.newLine();
        showNote(run, "[ WARNING--the answer variable you tried to list was unassigned ]");
        run.caller.newLine();
        return;
    }
    for (char ch : answerOf(run.state, variable)) {
        run.caller.putChar(ch, outputAttr(run.state));
    }
    run.caller.newLine();
}

void outputAnswer(const RunParts& run, std::string_view text) {
    OutputAnswerValues values = readOutputAnswer(text);
    if (!isAssigned(run.state, values.variable)) {
        run.caller.newLine();
        showNote(run, "[ WARNING--the answer variable you are trying to output is unassigned ]");
    }
    logStatement(run, values.label + std::string(answerOf(run.state, values.variable)));
}

// Only a set A to D and a flag 1 to 8 name a cell of the status row; the
// switch word must be there to say on or off.
void setFlag(const RunParts& run, std::string_view text) {
    SetFlagValues values = readSetFlag(text);
    int set = values.letter ? flagSetOfLetter(*values.letter) : -1;
    if (set < 0 || !values.number || *values.number < 1 || *values.number > FLAGS_PER_SET ||
        !values.onOff) {
        return;
    }
    run.state.flags[static_cast<std::size_t>(set)][static_cast<std::size_t>(*values.number - 1)] =
        values.on() ? 'X' : '-';
    run.caller.showFlag(set, *values.number, values.on());
}

void setSecurity(const RunParts& run, std::string_view text) {
    run.state.level = text;
    run.caller.showSecurityLevel(text);
}

void logEntry(const RunParts& run, std::string_view text) {
    run.caller.newLine();
    showNote(run, "[ LogEntry command -- following line would be written to system.log ]");
    run.caller.showText(text, LOG_TEXT_ATTR);
    run.caller.newLine();
}

}  // namespace

int executeLine(const RunParts& run, int index) {
    const std::string_view text = lineText(run.store.lines[index]);
    switch (run.store.lines[index].code) {
        case CMD_ASK:
            ask(run, text);
            break;
        case CMD_CHANGECOLOR:
            changeColor(run, text);
            break;
        case CMD_CLEARSCREEN:
            run.caller.clear();
            break;
        case CMD_DISPLAY:
            showOutput(run, readDisplay(text));
            break;
        case CMD_ENDIF:
            --run.state.ifDepth;
            break;
        case CMD_IF:
            return testAnswer(run, index);
        case CMD_GETCHOICE:
            choose(run, text);
            break;
        case CMD_LISTANSWER:
            listAnswer(run, text);
            break;
        case CMD_OUTPUTANSWER:
            outputAnswer(run, text);
            break;
        case CMD_POSTINFO:
            logStatement(run, POST_INFO_STATEMENT);
            break;
        case CMD_SETFLAG:
            setFlag(run, text);
            break;
        case CMD_SETSECURITY:
            setSecurity(run, text);
            break;
        case CMD_ELSE: {
            std::optional<int> next = run.jumps.afterElse(index);
            return next ? *next : missingEndif(run);
        }
        case CMD_LOGENTRY:
            logEntry(run, text);
            break;
        case CMD_UPDATEBOARDS:
            showNote(run, "[ UpdateBoards command would have been executed]");
            break;
        case CMD_QUIT:  // the run ends before a Quit line; nothing to do here
        case CMD_TEXT:
            break;
        case CMD_UNKNOWN:
            showNote(run, "[ Unknown command ]");
            break;
    }
    return index + 1;
}

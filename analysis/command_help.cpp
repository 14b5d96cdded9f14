/*
 * Turns a command code into the help a person reads: a meaning, the form of the line, its fields
 * and some notes. commandHelp is the way in; it switches on the code and either fills a
 * CommandHelp in place or hands over to a builder for that command. The builders write the prose
 * here but take keywords, forms and number ranges from the script's tables and limits, so a
 * changed limit reaches the help by itself. Nothing is kept between calls.
 */
#include "analysis/command_help.h"

#include <string_view>
#include <utility>

#include "script/command_table.h"
#include "script/field_limits.h"

namespace {

std::string fromTo(int first, int last) {
    return std::to_string(first) + " to " + std::to_string(last);
}

// The overload for letters: through the int version a letter would come out as its character code.
// Both arguments must be char, since one char and one int match neither overload better.
std::string fromTo(char first, char last) {
    return std::string(1, first) + " to " + std::string(1, last);
}

// The amount is the wording before the number, without a space of its own: "at most" and 3 give
// "at most 3 characters".
std::string characters(std::string_view amount, int count) {
    return std::string(amount) + " " + std::to_string(count) + " characters";
}

// Makes a std::string of the keyword, so that it can be joined by + with string literals; two C
// strings cannot be added.
std::string keyword(CommandCode code) {
    return commandKeyword(code);
}

// The keyword, then the fields as a line writes them.
std::string formOf(CommandCode code) {
    std::string form = keyword(code);
    const std::string fields = fieldsForm(code);
    // A command without fields is its keyword alone, with no space left at the end.
    if (!fields.empty()) {
        form += ' ';
        form += fields;
    }
    return form;
}

// The index counts the fields of the command's row from 0, in the order the line writes them, so
// it has to follow any change of that row.
std::string rangeOf(CommandCode code, int index) {
    const CommandField& field = commandRow(code).field(index);
    return fromTo(field.first, field.last);
}

// Looks the variable up by the command, not by an index, because it stands at different places:
// second in an Ask, first in an If.
FieldHelp variableField(CommandCode code, std::string meaning) {
    const CommandField& field = variableFieldOf(code);
    return {"variable number", fromTo(field.first, field.last), std::move(meaning)};
}

FieldHelp quotedText(std::string meaning) {
    return {"quoted text", "", std::move(meaning)};
}

// The form still comes from formOf, so it is the bare keyword only as long as the table gives the
// command no fields.
CommandHelp withoutArgument(CommandCode code, std::string meaning) {
    return {std::move(meaning), formOf(code), {}, ""};
}

CommandHelp askHelp() {
    return {"ask the caller to type an answer",
            formOf(CMD_ASK),
            {{"maximum length", rangeOf(CMD_ASK, 0), "the longest answer the caller may type"},
             variableField(CMD_ASK, "the answer variable that receives the answer"),
             {"minimum length", rangeOf(CMD_ASK, 2),
              "the shortest answer accepted; absent means no minimum", true}},
            "While the answer is shorter than the minimum, Enter is refused."};
}

CommandHelp changeColorHelp() {
    return {"colours of later output",
            formOf(CMD_CHANGECOLOR),
            {{"foreground", rangeOf(CMD_CHANGECOLOR, 0),
              "the colour of the characters, a colour number of the PC text attribute"},
             {"background", rangeOf(CMD_CHANGECOLOR, 1),
              "the colour behind them, a colour number of the PC text attribute"}},
            "Before the first " + keyword(CMD_CHANGECOLOR) + " of a run the colours are " +
                std::to_string(DEFAULT_FOREGROUND) + " on " + std::to_string(DEFAULT_BACKGROUND) +
                "."};
}

CommandHelp displayHelp() {
    return {"show a string or question",
            formOf(CMD_DISPLAY),
            {quotedText("what the caller sees")},
            "Each \"|\" is a line break on the caller's screen. The text ends at the first "
            "double quote after the opening one."};
}

CommandHelp ifHelp() {
    return {"run the following lines only if the answer equals the value",
            formOf(CMD_IF),
            {variableField(CMD_IF, "the answer variable to compare"),
             {"=", "", "stands between the variable and the value"},
             {"quoted value", characters("up to", commandRow(CMD_IF).field(2).last),
              "the text the answer is compared with, in double quotes"}},
            "The answer and the value are compared without regard to letter case. When they "
            "differ, the run goes on after the matching " +
                keyword(CMD_ELSE) + ", or at the matching " + keyword(CMD_ENDIF) + "."};
}

CommandHelp getChoiceHelp() {
    return {"wait for one key out of a set",
            formOf(CMD_GETCHOICE),
            {{"choice characters", rangeOf(CMD_GETCHOICE, 0) + " characters",
              "the keys the caller may press, written as one word"},
             variableField(CMD_GETCHOICE, "the answer variable that receives the key")},
            "The key is stored as typed; the match ignores letter case."};
}

CommandHelp outputAnswerHelp() {
    return {"write an answer to the answer file",
            formOf(CMD_OUTPUTANSWER),
            {{"label", characters("up to", commandRow(CMD_OUTPUTANSWER).field(0).last),
              "a text in double quotes written before the answer", true},
             variableField(CMD_OUTPUTANSWER, "the answer variable to write")},
            "The label is followed directly by the answer."};
}

CommandHelp setFlagHelp() {
    const std::string switches = std::string(SWITCH_ON) + " or " + std::string(SWITCH_OFF);
    // Builds the sample from the highest letter and number, so it stays valid when the limits
    // change: Z with 8 flags to a set would give "Z8".
    const std::string example = std::string(1, FLAG_LETTER_LAST) + std::to_string(FLAGS_PER_SET);
    return {
        "set or clear one of the caller's flags",
        formOf(CMD_SETFLAG),
        {{"flag letter", fromTo(FLAG_LETTER_FIRST, FLAG_LETTER_LAST), "the set of flags"},
         // The flags of a set are counted from one.
         {"flag number", rangeOf(CMD_SETFLAG, 0),
          "the flag of that set, written after the letter as one word, such as " + example},
         {"switch", switches,
          std::string(SWITCH_ON) + " sets the flag, " + std::string(SWITCH_OFF) + " clears it"}},
        ""};
}

CommandHelp setSecurityHelp() {
    // Two limits hold at once: the range bounds the value, SECURITY_CHARS the characters it is
    // written with. Written as 0010, a level of ten takes four characters.
    return {"set the caller's security level",
            formOf(CMD_SETSECURITY),
            {{"level", rangeOf(CMD_SETSECURITY, 0),
              "the caller's new security level, written with " +
                  characters("at most", SECURITY_CHARS)}},
            ""};
}

CommandHelp logEntryHelp() {
    return {"post a line to the board's system log",
            formOf(CMD_LOGENTRY),
            {quotedText("the line to post")},
            "\"|\" has no special meaning here."};
}

}  // namespace

CommandHelp commandHelp(CommandCode code) {
    // There is no default, so a compiler that warns about unhandled enumerators points here when a
    // command is added without help.
    switch (code) {
        case CMD_ASK:
            return askHelp();
        case CMD_CHANGECOLOR:
            return changeColorHelp();
        case CMD_CLEARSCREEN:
            return withoutArgument(code, "clear the caller's screen");
        case CMD_DISPLAY:
            return displayHelp();
        case CMD_ENDIF:
            return withoutArgument(code, "end the innermost open " + keyword(CMD_IF));
        case CMD_IF:
            return ifHelp();
        case CMD_GETCHOICE:
            return getChoiceHelp();
        case CMD_LISTANSWER:
            return {"show an answer",
                    formOf(code),
                    {variableField(code, "the answer variable to show")},
                    ""};
        case CMD_OUTPUTANSWER:
            return outputAnswerHelp();
        case CMD_POSTINFO:
            return withoutArgument(
                code, "write the caller's name, date and time answered to the answer file");
        case CMD_QUIT:
            return withoutArgument(code, "end the questionnaire at once");
        case CMD_SETFLAG:
            return setFlagHelp();
        case CMD_SETSECURITY:
            return setSecurityHelp();
        case CMD_ELSE:
            return withoutArgument(
                code, "start the lines that run when the " + keyword(CMD_IF) + " failed");
        case CMD_LOGENTRY:
            return logEntryHelp();
        case CMD_UPDATEBOARDS:
            return withoutArgument(code, "a board action without argument");
        case CMD_TEXT:
            return {"a blank line, for layout only", "", {}, ""};
        case CMD_UNKNOWN:
            break;
    }
    // So is any code outside the table.
    return {"a line whose first word is no keyword", "", {}, ""};
}

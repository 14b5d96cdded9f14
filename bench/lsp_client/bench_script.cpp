#include "bench_script.h"

#include <string_view>

namespace {

constexpr int BLOCK_LINES = 20;
constexpr int BLOCKS = BENCH_SCRIPT_LINES / BLOCK_LINES;
constexpr int VARIABLES = 20;
// The Display that opens a block, where the incremental edits go: its text
// from this character on is the question's words.
constexpr std::string_view QUESTION_START = "Display \"|Question ";

// One block of twenty lines; the last block ends the run with Quit.
std::string block(int number, int edit) {
    // Each block asks into three variables of its own, round the twenty.
    const std::string choice = std::to_string(number * 3 % VARIABLES + 1);
    const std::string liked = std::to_string((number * 3 + 1) % VARIABLES + 1);
    const std::string place = std::to_string((number * 3 + 2) % VARIABLES + 1);
    const std::string question = std::to_string(number + 1);
    const std::string edited = std::to_string(number == BLOCKS / 2 ? edit : 0);
    const std::string lines[BLOCK_LINES] = {
        std::string(QUESTION_START) + question + ": how often do you call (D/W/M)? \"",
        "GetChoice DWM " + choice,
        "If " + choice + " = \"D\"",
        "Display \"|Every day! What do you like most? \"",
        "Ask 60 " + liked,
        "If " + liked + " = \"NOTHING\"",
        "Display \"|Sorry to hear that.\"",
        "SetFlag A1 ON",
        "Else",
        "OutputAnswer \"Likes (question " + question + "): \" " + liked,
        "Endif",
        "Else",
        "Display \"|Thank you all the same.\"",
        "Endif",
        "Display \"|Where do you call from (edit " + edited + ")? \"",
        "Ask 30 " + place + " 2",
        "OutputAnswer \"From: \" " + place,
        "ListAnswer " + choice,
        "LogEntry \"Question " + question + " answered\"",
        number + 1 == BLOCKS ? "Quit" : "Display \"||\"",
    };
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

}  // namespace

std::string benchScript(int edit) {
    std::string script;
    for (int number = 0; number < BLOCKS; ++number) {
        script += block(number, edit);
    }
    return script;
}

EditPlace editPlace(int pair) {
    // The middle blocks, in turn a few characters into the words of the
    // question that opens the block and into the keyword on the next line.
    constexpr int MIDDLE_BLOCKS = 20;
    constexpr int SPREAD = 10;
    constexpr int INTO_KEYWORD = 3;
    const int firstLine = (BLOCKS / 2 - MIDDLE_BLOCKS / 2 + pair % MIDDLE_BLOCKS) * BLOCK_LINES;
    if (pair % 2 == 1) {
        return {firstLine + 1, INTO_KEYWORD, true};
    }
    return {firstLine, static_cast<int>(QUESTION_START.size()) + 4 + pair % SPREAD, false};
}

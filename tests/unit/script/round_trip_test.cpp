// Generated scripts through the writer and back through the reader: what the
// dialogs can build comes back exactly, nothing of any store is lost on the
// way, and a script read from any file is saved the same way every time.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "script/script_writer.h"
#include "script_lines.h"

namespace {

using namespace script_tests;

class Generator {
  public:
    explicit Generator(unsigned seed) : rng(seed) {}

    int upTo(int last) { return std::uniform_int_distribution<int>(0, last)(rng); }
    bool chance(int percent) { return upTo(99) < percent; }
    template <typename T>
    const T& pick(const std::vector<T>& items) {
        return items[upTo(static_cast<int>(items.size()) - 1)];
    }

    std::string number() {
        std::string digits = std::to_string(upTo(300));
        if (chance(10)) {
            digits += pick<std::string>({".5", "x", ".", "abc"});
        }
        return digits;
    }
    // One blank between fields as the dialogs write them, now and then more.
    std::string separator() { return chance(85) ? " " : pick<std::string>({"  ", " \t", "   "}); }
    // Characters of a free text: anything a line can hold but the double quote.
    std::string freeText(int longest) {
        static const std::vector<std::string> pieces = {
            "a", "Z",  "Quit", " ",    " ",       "|",  "?", "=", "on",
            "7", "\t", "\x82", "\xdb", "Display", "x1", "-", ":"};
        std::string text;
        int length = upTo(longest);
        while (static_cast<int>(text.size()) < length) {
            text += pick(pieces);
        }
        return text.substr(0, length);
    }
    std::string plainWord() {
        static const std::vector<std::string> pieces = {"A", "b", "Q", "u", "1", "9", "z", "\x9a"};
        std::string word;
        int length = 1 + upTo(5);
        while (static_cast<int>(word.size()) < length) {
            word += pick(pieces);
        }
        return findCommand(word) == CMD_UNKNOWN ? word : word + "0";
    }

    // A line in a form the dialogs write (or a file can hold without a split).
    Line wellFormedLine() {
        switch (upTo(13)) {
            case 0:
                return {CMD_TEXT, chance(50) ? "" : " "};
            case 1:
                return {pick<CommandCode>({CMD_CLEARSCREEN, CMD_ENDIF, CMD_ELSE, CMD_POSTINFO,
                                           CMD_QUIT, CMD_UPDATEBOARDS}),
                        chance(80) ? " " : ""};
            case 2: {
                std::string text = number() + separator() + number();
                return {CMD_ASK, chance(50) ? text + separator() + number() : text};
            }
            case 3:
                return {CMD_CHANGECOLOR, std::to_string(upTo(15)) + " " + std::to_string(upTo(7))};
            case 4:
                return {CMD_DISPLAY, "\"" + freeText(120) + "\""};
            case 5:
                return {CMD_LOGENTRY, "\"" + freeText(232) + "\""};
            case 6:
                return {CMD_IF, number() + " =" + separator() + "\"" + freeText(40) + "\""};
            case 7:
                return {CMD_GETCHOICE, plainWord() + separator() + number()};
            case 8:
                return {CMD_LISTANSWER, number()};
            case 9:
                return {CMD_SETSECURITY, number()};
            case 10:
                return {CMD_OUTPUTANSWER,
                        chance(50) ? number() : "\"" + freeText(60) + "\" " + number()};
            case 11:
                return {CMD_SETFLAG, std::string(1, static_cast<char>('A' + upTo(3))) +
                                         std::to_string(1 + upTo(7)) + separator() +
                                         pick<std::string>({"ON", "OFF", "on", "Off"})};
            default: {
                // An unknown line as the reader makes one: a word that is no
                // keyword, then only words that begin no command.
                std::string text = plainWord();
                for (int i = upTo(3); i > 0; --i) {
                    text += separator() + pick<std::string>({"12", "on", "=", "OFF", "3x"});
                }
                return {CMD_UNKNOWN, text};
            }
        }
    }

    // Any code with any text a record can hold.
    Line anyLine() {
        static const std::vector<std::string> pieces = {
            "Quit", "setflag", "GetChoice", "Hello", "on",   "OFF", "=",
            "\"",   "\"\"",    "12",        "-3",    " ",    " ",   "  ",
            "\t",   "\v",      "x",         "\x80",  "\xff", "If",  "A1"};
        std::string text;
        int length = chance(10) ? upTo(SCRIPT_TEXT_MAX) : upTo(60);
        while (static_cast<int>(text.size()) < length) {
            text += pick(pieces);
        }
        return {static_cast<CommandCode>(upTo(COMMAND_COUNT - 1)), text.substr(0, length)};
    }

    // The bytes of a file nobody checked: line ends of all kinds, long lines,
    // NUL and Ctrl-Z now and then.
    std::string anyFile() {
        static const std::vector<std::string> pieces = {
            "Quit", "ask", "SetFlag", "GetChoice", "Display", "if", "Endif", "Hello",
            "on",   "off", "=",       "\"",        "12",      "-1", " ",     " ",
            " ",    "\t",  "\n",      "\n",        "\r\n",    "\r", "\x82",  "y"};
        std::string file;
        int pieceCount = upTo(chance(20) ? 400 : 60);
        for (int i = 0; i < pieceCount; ++i) {
            if (chance(1)) {
                file += chance(50) ? std::string(1, '\0') : std::string(1, '\x1a');
            } else if (chance(2)) {
                file += std::string(200 + upTo(150), chance(50) ? 'w' : ' ');
            } else {
                file += pick(pieces);
            }
        }
        return file;
    }

  private:
    std::mt19937 rng;
};

// The words of a file; keywords as the table spells them, since the writer
// spells them so whatever case they were read in.
std::vector<std::string> wordsOf(std::string_view bytes) {
    std::vector<std::string> words;
    std::string word;
    auto take = [&]() {
        if (!word.empty()) {
            CommandCode code = findCommand(word);
            words.push_back(code == CMD_UNKNOWN ? word : commandKeyword(code));
        }
        word.clear();
    };
    for (char c : bytes) {
        if (isWhiteSpace(c)) {
            take();
        } else {
            word += c;
        }
    }
    take();
    return words;
}

TEST(RoundTrip, LinesTheDialogsBuildComeBackExactly) {
    Generator generate(20240601);
    for (int round = 0; round < 400; ++round) {
        std::vector<Line> lines;
        for (int i = generate.upTo(30); i > 0; --i) {
            lines.push_back(generate.wellFormedLine());
        }
        std::string file = formatScript(storeOf(lines));

        std::vector<Line> expected = lines;
        for (Line& line : expected) {
            if (line.code == CMD_TEXT) {
                line.text.clear();  // a blank line reads back with an empty text
            }
        }
        ASSERT_EQ(readLines(file), expected) << "round " << round;
        ASSERT_EQ(formatScript(storeOf(readLines(file))), file) << "round " << round;
    }
}

TEST(RoundTrip, NoWordOfAnyStoreIsLostAndTheSecondSaveChangesNothing) {
    Generator generate(77);
    for (int round = 0; round < 400; ++round) {
        std::vector<Line> lines;
        // Eight lines of at most 118 words each always fit a store of 1000.
        for (int i = generate.upTo(8); i > 0; --i) {
            lines.push_back(generate.anyLine());
        }
        std::string first = formatScript(storeOf(lines));
        std::vector<Line> read = readLines(first);
        std::string second = formatScript(storeOf(read));
        ASSERT_EQ(wordsOf(second), wordsOf(first)) << "round " << round;
        ASSERT_EQ(readLines(second), read) << "round " << round;
        ASSERT_EQ(formatScript(storeOf(readLines(second))), second) << "round " << round;
    }
}

TEST(RoundTrip, AScriptReadFromAnyFileIsSavedTheSameEveryTime) {
    Generator generate(4242);
    for (int round = 0; round < 600; ++round) {
        std::string file = generate.anyFile();
        int capacity = generate.chance(20) ? 1 + generate.upTo(5) : 1000;
        LineStore store = storeWithCapacity(capacity);
        ScriptFit fit;
        readScriptText(file, store, fit);
        ASSERT_LE(store.count, store.capacity);

        std::string saved = formatScript(store);
        LineStore again = storeWithCapacity(capacity);
        ScriptFit fitAgain;
        readScriptText(saved, again, fitAgain);
        ASSERT_EQ(linesOf(again), linesOf(store)) << "round " << round;
        ASSERT_TRUE(fitAgain.complete()) << "round " << round;
        ASSERT_EQ(formatScript(again), saved) << "round " << round;
    }
}

}  // namespace

#include "script/line_splitter.h"

#include <algorithm>

#include "script/command_table.h"
#include "script/field_limits.h"
#include "script/letter_case.h"

namespace {

using Quote = LineSplitter::Quote;

// The bare words that may stand in an argument besides numbers.
bool isArgumentWord(std::string_view word) {
    return equalIgnoringCase(word, SWITCH_ON) || equalIgnoringCase(word, SWITCH_OFF) || word == "=";
}

Quote afterQuotes(std::string_view word, Quote quote) {
    auto quotes = std::count(word.begin(), word.end(), '"');
    if (quotes == 1 || quotes == 3) {
        return quote == Quote::Outside ? Quote::Inside : Quote::Closing;
    }
    if (quotes == 2) {
        return quote == Quote::Outside ? Quote::Closing : Quote::Inside;
    }
    return quote;  // none, or four and more
}

}  // namespace

bool LineSplitter::beginsCommand(std::string_view word, bool first, State& state) {
    if (state.quote == Quote::Closing) {
        state.quote = Quote::Outside;
    }
    state.quote = afterQuotes(word, state.quote);
    bool outside = state.quote == Quote::Outside;
    CommandCode code = outside ? findCommand(word) : CMD_UNKNOWN;
    if (code != CMD_UNKNOWN) {
        // A keyword that begins a command also ends the exemption of the
        // command before it, so that the word after "SetFlag Quit" is judged
        // as it is when "Quit" begins a line of its own.
        state.exempt = commandRow(code).wordsAfter == WordsAfter::KeepFirst;
        return !first;
    }
    if (state.exempt) {
        state.exempt = false;
        return false;
    }
    bool number = word[0] >= '0' && word[0] <= '9';
    return outside && !first && !number && !isArgumentWord(word);
}

void LineSplitter::findWords(std::string_view body) {
    words.clear();
    commandStarts.clear();
    State state;
    std::size_t at = 0;
    while (at < body.size()) {
        if (isWhiteSpace(body[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < body.size() && !isWhiteSpace(body[end])) {
            ++end;
        }
        Word word{at, end, state};
        if (beginsCommand(body.substr(at, end - at), words.empty(), state)) {
            commandStarts.push_back(words.size());
        }
        words.push_back(word);
        at = end;
    }
}

// Where a text that is too long is cut: after SCRIPT_TEXT_MAX characters,
// unless that leaves the beginning of a word that, read back from the file,
// would begin a command of its own ("of" from "off", "Quit" from `Quit"`).
// The cut then falls before that word, so the saved line reads back as it was
// stored.
std::size_t LineSplitter::cutPoint(std::string_view body, std::size_t from, std::size_t firstWord,
                                   std::size_t endWord) const {
    std::size_t cut = from + SCRIPT_TEXT_MAX;
    for (std::size_t w = firstWord + 1; w < endWord; ++w) {
        const Word& word = words[w];
        if (word.start < cut && cut < word.end) {
            State state = word.before;
            if (beginsCommand(body.substr(word.start, cut - word.start), false, state)) {
                return word.start;
            }
            break;
        }
    }
    return cut;
}

void LineSplitter::addRecord(std::string_view body, std::size_t firstWord, std::size_t endWord) {
    // A command's segment runs from its first word to the white space that
    // precedes the next command (that character becomes the line break); the
    // line's first segment also keeps what stands before its first word.
    std::size_t start = firstWord == 0 ? 0 : words[firstWord].start;
    std::size_t end = endWord < words.size() ? words[endWord].start - 1 : body.size();
    const Word& first = words[firstWord];
    CommandCode code = findCommand(body.substr(first.start, first.end - first.start));

    std::size_t textStart = start;
    if (code != CMD_UNKNOWN) {
        textStart = first.end;
        if (textStart == end) {
            // A keyword alone: no argument.
            records.push_back({code, " ", false, offset + first.start, offset + end, offset + end});
            return;
        }
        // One blank separates the keyword from its text. Any other white space
        // there is part of the text, so that nothing after the keyword is lost.
        if (body[textStart] == ' ') {
            ++textStart;
        }
    }
    bool cut = end - textStart > static_cast<std::size_t>(SCRIPT_TEXT_MAX);
    if (cut) {
        end = cutPoint(body, textStart, firstWord, endWord);
    }
    records.push_back({code, body.substr(textStart, end - textStart), cut, offset + first.start,
                       offset + textStart, offset + end});
}

const std::vector<LineRecord>& LineSplitter::split(std::string_view line) {
    records.clear();
    std::size_t blanks = line.find_first_not_of(' ');
    offset = blanks == std::string_view::npos ? line.size() : blanks;
    line.remove_prefix(offset);
    bool hasLineEnd = !line.empty() && line.back() == '\n';
    std::string_view body = hasLineEnd ? line.substr(0, line.size() - 1) : line;

    findWords(body);
    if (words.empty()) {
        // Nothing but white space: a blank line, or nothing at all when no
        // line feed ends it (the file's last line, or the piece of a longer one).
        if (hasLineEnd) {
            records.push_back({CMD_TEXT, "", false, offset, offset, offset});
        }
        return records;
    }
    // The first word always begins the line's first command.
    commandStarts.insert(commandStarts.begin(), 0);
    for (std::size_t i = 0; i < commandStarts.size(); ++i) {
        std::size_t endWord = i + 1 < commandStarts.size() ? commandStarts[i + 1] : words.size();
        addRecord(body, commandStarts[i], endWord);
    }
    return records;
}

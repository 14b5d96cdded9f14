#pragma once
// How the reader takes one physical line of a script file apart. A line may
// hold several commands; a new command begins at every keyword outside double
// quotes, and at every other word outside quotes unless it is a number (begins
// with a digit), one of "on", "off", "=", or the word right after GetChoice or
// SetFlag. Words that begin no command stay with the command before them.
#include <cstddef>
#include <string_view>
#include <vector>

#include "script/script_line.h"

// One record of a line: its code and its text, a view into the line, already
// cut to what a record holds, and where it stands in the line (offsets from
// the start of the line given to split).
struct LineRecord {
    CommandCode code;
    std::string_view text;
    bool cut;                // the text was longer than a record holds
    std::size_t start = 0;   // the record's first word
    std::size_t textAt = 0;  // the first byte of its text; for a keyword alone, just past it
    std::size_t end = 0;     // just past its last byte
};

class LineSplitter {
  public:
    // The records of one line as read: at most 254 characters, ending with its
    // line feed unless the line was longer or was the last of the file, and
    // without carriage returns. The views stay valid while the line does and
    // until the next call.
    const std::vector<LineRecord>& split(std::string_view line);

    enum class Quote { Outside, Inside, Closing };
    struct State {
        Quote quote = Quote::Outside;
        bool exempt = false;  // the next word is the command's own (WordsAfter::KeepFirst)
    };
    // Takes one word into the state; true when a new command begins at it.
    static bool beginsCommand(std::string_view word, bool first, State& state);

  private:
    struct Word {
        std::size_t start;
        std::size_t end;
        State before;
    };
    void findWords(std::string_view body);
    void addRecord(std::string_view body, std::size_t firstWord, std::size_t endWord);
    std::size_t cutPoint(std::string_view body, std::size_t from, std::size_t firstWord,
                         std::size_t endWord) const;

    std::vector<Word> words;
    std::vector<std::size_t> commandStarts;  // indices into words
    std::vector<LineRecord> records;
    std::size_t offset = 0;  // the blanks before the body of the line being split
};

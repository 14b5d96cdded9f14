#pragma once
// The dummy caller of a run without a terminal: what the caller window would
// show goes into plain text (a line end for each new row, a form feed for a
// cleared window), and the answers come one a line from a list. An answer
// that is missing or that the Ask or GetChoice would not take halts the run.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "run/caller_side.h"
#include "run/run_state.h"

class TextCaller final : public CallerSide {
  public:
    // colour: the attributes of what is shown come out as ANSI colour
    // sequences, as a terminal shows the script's Changecolor.
    explicit TextCaller(std::vector<std::string> answers, bool colour = false);

    void newLine() override;
    void putChar(char ch, int attr) override;
    void showText(std::string_view text, int attr) override;
    void clear() override;
    // Plain text has no status row: the run keeps the flags and the level.
    void showFlag(int /*set*/, int /*number*/, bool /*on*/) override {}
    void showSecurityLevel(std::string_view /*level*/) override {}
    std::optional<std::string> askAnswer(int line, int maximum, int minimum) override;
    std::optional<char> getChoice(int line, std::string_view choices) override;
    bool typesHighCharacters() const override { return true; }

    // Ends the row the output stands in, if anything was written on it, and
    // puts the terminal's own colours back after coloured output.
    void endRow();
    // Ends the output of a run whose script has ended as F2's closing would
    // leave it: the row ended, then the mismatch report when the closing has
    // one. The rest of the closing is the listing, which goes elsewhere.
    void endOutput(const SimulationState& state);

    const std::string& output() const { return shown; }
    // Why the run halted; empty while it has not.
    const std::string& refusal() const { return haltReason; }

  private:
    const std::string* nextAnswer();
    void useColour(int attr);

    std::vector<std::string> queuedAnswers;
    std::size_t answersTaken = 0;
    std::string shown;
    std::string haltReason;
    int column = 0;
    bool colour = false;
    int shownAttr = -1;  // the attribute the colour sequences last set; -1 none
};

// The lines of a text without their line ends, LF or CR LF; a last line
// without one counts too.
std::vector<std::string_view> textLines(std::string_view text);

// The answers of a text, one a line; a line may end in CR LF.
std::vector<std::string> answerLines(std::string_view text);

#pragma once
// The dummy caller of a run without a terminal: what the caller window would
// show goes into plain text (a line end for each new row, a form feed for a
// cleared window), and the answers come one a line from a list. An answer
// that is missing or that the Ask or GetChoice would not take halts the run.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "sim/caller_side.h"
#include "sim/flag_sets.h"

class TextCaller final : public CallerSide {
  public:
    // colour: the attributes of what is shown come out as ANSI colour
    // sequences, as a terminal shows the script's Changecolor.
    TextCaller(std::vector<std::string> answers, const std::array<FlagSet, FLAG_SET_COUNT>& flags,
               std::string level, bool colour = false);

    void newLine() override;
    void putChar(char ch, int attr) override;
    void showText(std::string_view text, int attr) override;
    void clear() override;
    void showFlag(int set, int number, bool on) override;
    void showSecurityLevel(std::string_view level) override;
    void askAnswer(SimulationState& state, int maximum, std::optional<int> variable,
                   int minimum) override;
    void getChoice(SimulationState& state, std::string_view choices,
                   std::optional<int> variable) override;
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
    const std::array<FlagSet, FLAG_SET_COUNT>& flags() const { return callerFlags; }
    const std::string& level() const { return callerLevel; }

  private:
    const std::string* nextAnswer(SimulationState& state);
    void useColour(int attr);
    void halt(SimulationState& state, std::string reason);

    std::vector<std::string> queuedAnswers;
    std::size_t answersTaken = 0;
    std::array<FlagSet, FLAG_SET_COUNT> callerFlags;
    std::string callerLevel;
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

#pragma once
// The dummy caller as a run sees it: where its output goes and where its
// answers come from. F2 puts both on the screen and the keyboard; a run from
// the command line writes plain text and takes its answers from a file. The
// interpreter talks to the caller through this alone.
#include <optional>
#include <string_view>

struct SimulationState;

class CallerSide {
  public:
    virtual ~CallerSide() = default;

    // The caller window: a line end, one character that advances (and wraps),
    // a text that leaves the position where it was, and a cleared window.
    virtual void newLine() = 0;
    virtual void putChar(char ch, int attr) = 0;
    virtual void showText(std::string_view text, int attr) = 0;
    virtual void clear() = 0;

    // The caller's flags and security level as the script changes them.
    virtual void showFlag(int set, int number, bool on) = 0;
    virtual void showSecurityLevel(std::string_view level) = 0;

    // The answer of an Ask and the key of a GetChoice, stored in the state.
    // A side that cannot answer sets state.halted.
    virtual void askAnswer(SimulationState& state, int maximum, std::optional<int> variable,
                           int minimum) = 0;
    virtual void getChoice(SimulationState& state, std::string_view choices,
                           std::optional<int> variable) = 0;
    // Whether the caller can give code page characters of 0x80 to 0xFF.
    virtual bool typesHighCharacters() const = 0;
};

// The caller of F2: the caller window, the status row and the keyboard.
CallerSide& screenCaller();

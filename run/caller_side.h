#pragma once
// The dummy caller as a run sees it: where its output goes and where its
// answers come from. F2 puts both on the screen and the keyboard; a run from
// the command line writes plain text and takes its answers from a list. The
// interpreter talks to the caller through this alone and never knows which
// one it has.
#include <optional>
#include <string>
#include <string_view>

class CallerSide {
  public:
    virtual ~CallerSide() = default;

    // The caller's screen: a line end, one character that advances (and
    // wraps), a text that leaves the position where it was, and a cleared
    // screen.
    virtual void newLine() = 0;
    virtual void putChar(char ch, int attr) = 0;
    virtual void showText(std::string_view text, int attr) = 0;
    virtual void clear() = 0;

    // The caller's flags and security level as the script changes them.
    virtual void showFlag(int set, int number, bool on) = 0;
    virtual void showSecurityLevel(std::string_view level) = 0;

    // The answer of the Ask at record `line` of the script (at most maximum
    // characters, Enter refused before minimum; see script/answer_rules.h),
    // and the key of a GetChoice, one of the choices. Nothing when the
    // caller cannot answer: the run stops there.
    virtual std::optional<std::string> askAnswer(int line, int maximum, int minimum) = 0;
    virtual std::optional<char> getChoice(int line, std::string_view choices) = 0;
    // Whether the caller can give code page characters of 0x80 to 0xFF.
    virtual bool typesHighCharacters() const = 0;
};

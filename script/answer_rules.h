#pragma once
// How a run takes the caller's answers, for the simulator that takes them and
// for the analysis that reasons about what a variable can hold.
#include <cstddef>
#include <string_view>

#include "script/arguments.h"

// The longest answer an Ask takes: its maximum, within 0 to ANSWER_MAX.
std::size_t longestAnswer(int maximum);
// The shortest: its minimum, held to the longest answer, since an Ask cannot
// be abandoned and a minimum beyond what may be typed would hold the run for
// ever.
int shortestAnswer(int maximum, int minimum);

// The lengths an Ask takes an answer of, as the analysis reasons about them:
// a maximum or minimum the text lacks counts as 0, and a minimum below 0
// as 0.
struct AnswerLengths {
    std::size_t shortest;
    std::size_t longest;
};
AnswerLengths answerLengths(const AskValues& ask);

// Whether a typed character is one of the choices (compared in lower case).
bool isOneOfChoices(std::string_view choices, char typed);

// Whether one of the choices is a character the caller types as text:
// printable ASCII, or a code page character of 0x80 to 0xFF where the caller
// gives those (highTyped: a UTF-8 terminal, or answers from a file). Control
// codes do not count: the caller answers with text, not with Ctrl and a key,
// Enter, Tab or Esc; and no key gives 127.
bool canBeChosen(std::string_view choices, bool highTyped);

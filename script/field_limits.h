#pragma once
// The ranges of the fields of the questionnaire language: what the dialogs
// accept, what the checks of a script compare with, and what a run holds.
// No other file spells these numbers.
#include <string_view>

#include "script/letter_case.h"

// Answer variables: the dialogs write 1 to 20; a run holds one more.
constexpr int VARIABLE_FIRST = 1;
constexpr int VARIABLE_LAST = 20;
constexpr int RUN_VARIABLES = 21;

// The numbers a run keeps an answer in; any other is never assigned.
constexpr bool isRunVariable(int variable) {
    return variable >= VARIABLE_FIRST && variable <= RUN_VARIABLES;
}

// Ask: the longest and shortest answer, 1 to 255 characters each; an answer
// holds at most as many.
constexpr int ASK_LENGTH_FIRST = 1;
constexpr int ASK_LENGTH_LAST = 255;
constexpr int ANSWER_MAX = ASK_LENGTH_LAST;

// Changecolor: the colour numbers of the PC text attribute.
constexpr int COLOR_FIRST = 0;
constexpr int FOREGROUND_LAST = 15;
constexpr int BACKGROUND_LAST = 7;
constexpr int DEFAULT_FOREGROUND = 15;
constexpr int DEFAULT_BACKGROUND = 0;

// GetChoice: the choice characters, one word.
constexpr int CHOICES_FIRST = 2;
constexpr int CHOICES_LAST = 20;

// SetFlag: four sets A to D of eight flags each.
constexpr char FLAG_LETTER_FIRST = 'A';
constexpr char FLAG_LETTER_LAST = 'D';
constexpr int FLAG_SET_COUNT = FLAG_LETTER_LAST - FLAG_LETTER_FIRST + 1;
constexpr int FLAGS_PER_SET = 8;
inline constexpr std::string_view SWITCH_ON = "ON";
inline constexpr std::string_view SWITCH_OFF = "OFF";

// Set 0 to 3 for a flag letter A to D in either case; -1 for any other character.
constexpr int flagSetOfLetter(char letter) {
    char upper = upperLetter(letter);
    return upper >= FLAG_LETTER_FIRST && upper <= FLAG_LETTER_LAST ? upper - FLAG_LETTER_FIRST : -1;
}

// SetSecurity: the level, at most five characters.
constexpr int SECURITY_FIRST = 0;
constexpr int SECURITY_LAST = 32000;
constexpr int SECURITY_CHARS = 5;

// The texts the dialogs write: an If value, an OutputAnswer label, and the
// text of Display and LogEntry, which with its two quotes fills a record.
constexpr int IF_VALUE_MAX = 40;
constexpr int OUTPUT_LABEL_MAX = 229;
constexpr int QUOTED_TEXT_MAX = 232;

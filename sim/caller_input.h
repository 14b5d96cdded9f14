#pragma once
// The dummy caller's typing: the answer of an Ask and the key of a GetChoice.
// Neither can be abandoned; ESC is ignored like any other key they do not take.
#include <cstddef>
#include <optional>
#include <string_view>

#include "sim/simulation_state.h"

// Reads an answer of at most maximum characters (and at most 255) at the
// output position; Enter is refused while fewer than minimum were typed. A
// minimum over that longest answer is held to it, so an answer as long as
// the Ask allows always ends it.
void askAnswer(SimulationState& state, int maximum, std::optional<int> variable, int minimum);

// Waits for a key that is one of the choices (compared in lower case),
// echoes it and stores it as typed. The choices must hold one that a key
// gives (see canBeChosen), or the wait would never end.
void getChoice(SimulationState& state, std::string_view choices, std::optional<int> variable);

// Whether one of the choices is a character the caller types as text:
// printable ASCII, or a code page character of 0x80 to 0xFF where the caller
// gives those (highTyped: a UTF-8 terminal, or answers from a file). Control
// codes do not count: the caller answers with text, not with Ctrl and a key,
// Enter, Tab or Esc; and no key gives 127.
bool canBeChosen(std::string_view choices, bool highTyped);

// The rules both callers answer by. The longest answer an Ask takes, and the
// shortest: a minimum over the longest is held to it.
std::size_t longestAnswer(int maximum);
int shortestAnswer(int maximum, int minimum);
// Whether a typed character is one of the choices (compared in lower case).
bool isOneOfChoices(std::string_view choices, char typed);

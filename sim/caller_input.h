#pragma once
// The dummy caller's typing in F2: the answer of an Ask and the key of a
// GetChoice, on the caller window. Neither can be abandoned; ESC is ignored
// like any other key they do not take.
#include <string>
#include <string_view>

#include "sim/caller_window.h"

// Reads an answer of at most maximum characters (and at most 255) at the
// output position; Enter is refused while fewer than minimum were typed. A
// minimum over that longest answer is held to it, so an answer as long as
// the Ask allows always ends it.
std::string askAnswer(CallerWindow& window, int maximum, int minimum);

// Waits for a key that is one of the choices (compared in lower case),
// echoes it and gives it as typed. The choices must hold one that a key
// gives (see canBeChosen in script/answer_rules.h), or the wait would never end.
char getChoice(CallerWindow& window, std::string_view choices);

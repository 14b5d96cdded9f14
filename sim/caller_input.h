#pragma once
// The dummy caller's typing: the answer of an Ask and the key of a GetChoice.
// Neither can be abandoned; ESC is ignored like any other key they do not take.
#include <optional>
#include <string_view>

#include "script/answer_rules.h"
#include "sim/simulation_state.h"

// Reads an answer of at most maximum characters (and at most 255) at the
// output position; Enter is refused while fewer than minimum were typed. A
// minimum over that longest answer is held to it, so an answer as long as
// the Ask allows always ends it.
void askAnswer(SimulationState& state, int maximum, std::optional<int> variable, int minimum);

// Waits for a key that is one of the choices (compared in lower case),
// echoes it and stores it as typed. The choices must hold one that a key
// gives (see canBeChosen in script/answer_rules.h), or the wait would never end.
void getChoice(SimulationState& state, std::string_view choices, std::optional<int> variable);

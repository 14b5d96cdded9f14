#pragma once
// Where a script assigns its answer variables and where it reads them, and
// the question a caller has on the screen when a line runs: what the
// language server shows and links for an answer variable.
#include <string>
#include <vector>

#include "analysis/finding_places.h"
#include "script/line_store.h"

// Where a script assigns its answer variables and where it reads them.
struct VariableUse {
    int record;     // the record of the store (index from 0)
    int variable;   // the number as a run reads it
    bool assigns;   // the command assigns it (Ask, GetChoice), or reads it
    TextSpan span;  // the characters of the number in the record's text, its sign included
};

// Every use, in record order; a record whose number a run cannot read gives
// none. Numbers outside the answer variables are reported too.
std::vector<VariableUse> variableUses(const LineStore& store);

// The text a caller sees last before record (what the simulator would show of the
// last Display between the assignment before it, if any, and record); empty when none.
// Every Ask and GetChoice ends a question, whether or not its variable can be read,
// since the run waits for the caller there. A "|" is kept as it stands.
std::string questionBefore(const LineStore& store, int record);

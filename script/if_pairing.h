#pragma once
// How the Ifs of a script pair with their Elses and Endifs. The interpreter
// goes by it where an If fails or an Else is reached, the language server
// matches and folds by it, and the check of the if structure reports what it
// leaves over, so that all of them always agree on which Else is whose.
#include <vector>

#include "script/line_store.h"

// One If of the script with the Else and Endif that belong to it, as If,
// Else and Endif nest; -1 where the script has none.
struct IfBlock {
    int ifRecord;
    int elseRecord = -1;
    int endifRecord = -1;
    int depth = 0;  // 0 for an If outside every other
};

// An Else or Endif that belongs to no If.
struct StrayIfLine {
    int record;
    // For a second Else, the If open around it, which had its Else already;
    // -1 when no If was open.
    int openIfRecord = -1;
    // For an Else, the Endif its branch ends at when a run reaches it: the
    // Endif of the If open around it, or with none open the next Endif that
    // closes nothing; -1 when the script has no such Endif, and for an Endif.
    int endifRecord = -1;
};

struct IfPairing {
    std::vector<IfBlock> blocks;      // every If, in the order of the records
    std::vector<StrayIfLine> strays;  // in the order of the records
};

// An If opens a block; an Else belongs to the innermost open If when that
// has no Else yet; an Endif closes the innermost open If.
IfPairing pairIfs(const LineStore& store);

// Every If, in the order of the records.
std::vector<IfBlock> ifBlocks(const LineStore& store);

/*
 * Flattens the pairing of If, Else and Endif into one table indexed by record, so that each jump
 * of a run is a single lookup.
 */
#include "run/if_jumps.h"

#include <cstddef>

#include "script/if_pairing.h"

IfJumps::IfJumps(const LineStore& store) : next(static_cast<std::size_t>(store.count), -1) {
    const IfPairing pairing = pairIfs(store);
    for (const IfBlock& block : pairing.blocks) {
        // With an If at 2, its Else at 5 and its Endif at 8, the If gets 6 and the Else 8; without
        // the Else the If gets 8.
        next[static_cast<std::size_t>(block.ifRecord)] =
            block.elseRecord >= 0 ? block.elseRecord + 1 : block.endifRecord;
        if (block.elseRecord >= 0) {
            next[static_cast<std::size_t>(block.elseRecord)] = block.endifRecord;
        }
    }
    // A stray Endif keeps -1: no run jumps from it.
    for (const StrayIfLine& stray : pairing.strays) {
        next[static_cast<std::size_t>(stray.record)] = stray.endifRecord;
    }
}

std::optional<int> IfJumps::at(int record) const {
    const int line = next[static_cast<std::size_t>(record)];
    return line >= 0 ? std::optional<int>(line) : std::nullopt;
}

std::optional<int> IfJumps::afterFailedIf(int ifRecord) const {
    return at(ifRecord);
}

std::optional<int> IfJumps::afterElse(int elseRecord) const {
    return at(elseRecord);
}

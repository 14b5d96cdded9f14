/*
 * Turns the result of pairIfs into findings: first the stray Else and Endif lines, then the Ifs
 * left open. They are not in line order; checkLoadedScript sorts them with the others.
 */
#include "analysis/check_if_structure.h"

#include <string>

#include "analysis/finding_places.h"
#include "script/if_pairing.h"

namespace {

// The order of the tests matters: an Endif is settled first, so what remains is an Else, and one
// that has an open If can only be a second Else.
std::string strayMessage(const LineStore& store, const ScriptPlaces& places,
                         const StrayIfLine& stray) {
    if (store.lines[stray.record].code == CMD_ENDIF) {
        return "Endif without an open If";
    }
    if (stray.openIfRecord < 0) {
        return "Else without an open If";
    }
    return "second Else in the If of line " + std::to_string(places.lineOf(stray.openIfRecord));
}

}  // namespace

std::vector<Finding> ifStructureFindings(const LineStore& store, const ScriptPlaces& places) {
    std::vector<Finding> findings;
    auto add = [&](int record, std::string message) {
        findings.push_back(
            findingAtKeyword(store, places, record, FindingCode::IfStructure, std::move(message)));
    };
    const IfPairing pairing = pairIfs(store);
    for (const StrayIfLine& stray : pairing.strays) {
        add(stray.record, strayMessage(store, places, stray));
    }
    for (const IfBlock& block : pairing.blocks) {
        if (block.endifRecord < 0) {
            add(block.ifRecord, "If never closed by an Endif");
        }
    }
    return findings;
}

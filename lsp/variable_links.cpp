/*
 * Answers definition, reference and highlight requests for the variable number under the cursor.
 * Each request gathers the variable's uses through usesOfVariableAt, then filters them and turns
 * them into JSON ranges. The result is an empty array, not null, when the cursor is on no
 * variable.
 */
#include <cstddef>
#include <optional>
#include <vector>

#include "analysis/variable_uses.h"
#include "lsp/features.h"

namespace {

// The protocol's DocumentHighlightKind.
constexpr int HIGHLIGHT_READ = 2;
constexpr int HIGHLIGHT_WRITE = 3;

// Every use of the variable whose number stands under the position, in
// document order; none when the position is on no variable number.
std::vector<VariableUse> usesOfVariableAt(const ScriptView& view, Position position) {
    const std::optional<RecordPoint> point = view.recordAt(position);
    if (!point || !point->textOffset) {
        return {};
    }
    std::vector<VariableUse> uses = variableUses(view.store());
    const VariableUse* under = useAt(uses, point->record, *point->textOffset);
    if (under == nullptr) {
        return {};
    }
    // Copied out first because under points into uses, and erase_if moves the elements about while
    // it compares them.
    const int variable = under->variable;
    std::erase_if(uses, [variable](const VariableUse& use) { return use.variable != variable; });
    return uses;
}

Json location(const std::string& uri, Range range) {
    return {{"uri", uri}, {"range", toJson(range)}};
}

}  // namespace

// Every assignment counts as a definition, so there may be several; each gives its whole record,
// not just the number.
Json definitionsAt(const ScriptView& view, Position position, const std::string& uri) {
    Json locations = Json::array();
    for (const VariableUse& use : usesOfVariableAt(view, position)) {
        if (use.assigns) {
            locations.push_back(location(uri, view.rangeOfRecord(use.record)));
        }
    }
    return locations;
}

Json referencesAt(const ScriptView& view, Position position, const std::string& uri,
                  bool includeDeclaration) {
    Json locations = Json::array();
    for (const VariableUse& use : usesOfVariableAt(view, position)) {
        // Assignments play the part of declarations: without includeDeclaration only the uses that
        // do not assign are listed.
        if (includeDeclaration || !use.assigns) {
            locations.push_back(location(uri, view.rangeOfText(use.record, use.span)));
        }
    }
    return locations;
}

// Reads and writes are both listed, told apart by kind; no uri is needed, since highlights concern
// the requested document alone.
Json highlightsAt(const ScriptView& view, Position position) {
    Json highlights = Json::array();
    for (const VariableUse& use : usesOfVariableAt(view, position)) {
        highlights.push_back({
            {"range", toJson(view.rangeOfText(use.record, use.span))},
            {"kind", use.assigns ? HIGHLIGHT_WRITE : HIGHLIGHT_READ},
        });
    }
    return highlights;
}

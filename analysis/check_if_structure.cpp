#include "analysis/check_if_structure.h"

#include <string>

#include "analysis/finding_places.h"

namespace {

struct OpenIf {
    int record;
    bool sawElse = false;
};

}  // namespace

std::vector<Finding> ifStructureFindings(const LineStore& store, const ScriptPlaces& places) {
    std::vector<Finding> findings;
    std::vector<OpenIf> open;
    auto add = [&](int record, std::string message) {
        findings.push_back(
            findingAtKeyword(store, places, record, "if-structure", std::move(message)));
    };
    for (int i = 0; i < store.count; ++i) {
        switch (store.lines[i].code) {
            case CMD_IF:
                open.push_back({i});
                break;
            case CMD_ELSE:
                if (open.empty()) {
                    add(i, "Else without an open If");
                } else if (open.back().sawElse) {
                    add(i, "second Else in the If of line " +
                               std::to_string(places.lineOf(open.back().record)));
                } else {
                    open.back().sawElse = true;
                }
                break;
            case CMD_ENDIF:
                if (open.empty()) {
                    add(i, "Endif without an open If");
                } else {
                    open.pop_back();
                }
                break;
            default:
                break;
        }
    }
    for (const OpenIf& unclosed : open) {
        add(unclosed.record, "If never closed by an Endif");
    }
    return findings;
}

/*
 * Collects the variable uses in a forward pass over the records, and finds the question on the
 * screen by walking backwards from a record.
 */
#include "analysis/variable_uses.h"

#include <algorithm>

#include "script/arguments.h"
#include "script/command_table.h"
#include "script/script_line.h"

std::vector<VariableUse> variableUses(const LineStore& store) {
    std::vector<VariableUse> uses;
    for (int i = 0; i < store.count; ++i) {
        const CommandCode code = store.lines[i].code;
        if (const std::optional<NumberAt> read = variableNumber(code, lineText(store.lines[i]))) {
            uses.push_back({i, read->value, assignsVariable(code), {read->offset, read->length}});
        }
    }
    return uses;
}

std::string questionBefore(const LineStore& store, int record) {
    // A record past the end is cut to the count, so the search starts at the last line; 0 gives an
    // empty text at once.
    for (int i = std::min(record, static_cast<int>(store.count)) - 1; i >= 0; --i) {
        const ScriptLine& line = store.lines[i];
        if (line.code == CMD_DISPLAY) {
            return readDisplay(lineText(line));
        }
        if (assignsVariable(line.code)) {
            break;
        }
    }
    return {};
}

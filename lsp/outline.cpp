#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/variable_uses.h"
#include "lsp/features.h"
#include "platform/cp437_text.h"
#include "script/command_table.h"
#include "script/if_pairing.h"
#include "script/script_line.h"

namespace {

// The protocol's SymbolKind. An If or Else part holds the lines that run
// under it as a namespace holds names, so both are namespaces.
constexpr int SYMBOL_NAMESPACE = 3;
constexpr int SYMBOL_VARIABLE = 13;

// What a record brings to the outline: the part of an If it opens or ends,
// and the variable it assigns.
struct RecordRole {
    enum class Pairing { None, If, Else, Endif };
    Pairing pairing = Pairing::None;
    std::size_t block = 0;  // the block of the If, Else or Endif
    const VariableUse* assignment = nullptr;
};

std::vector<RecordRole> rolesOf(int records, const std::vector<IfBlock>& blocks,
                                const std::vector<VariableUse>& uses) {
    std::vector<RecordRole> roles(static_cast<std::size_t>(records));
    const auto mark = [&roles](int record, RecordRole::Pairing pairing, std::size_t block) {
        if (record >= 0) {
            roles[static_cast<std::size_t>(record)].pairing = pairing;
            roles[static_cast<std::size_t>(record)].block = block;
        }
    };
    for (std::size_t block = 0; block < blocks.size(); ++block) {
        mark(blocks[block].ifRecord, RecordRole::Pairing::If, block);
        mark(blocks[block].elseRecord, RecordRole::Pairing::Else, block);
        mark(blocks[block].endifRecord, RecordRole::Pairing::Endif, block);
    }
    for (const VariableUse& use : uses) {
        if (use.assigns) {
            roles[static_cast<std::size_t>(use.record)].assignment = &use;
        }
    }
    return roles;
}

// The line as the editor shows it, for a person to recognise it by.
std::string shownLine(const ScriptView& view, int record) {
    return cp437ToUtf8(trimmedText(displayForm(view.store().lines[record])));
}

// An If or Else part from its first record; the end of its range comes
// when the part closes.
Json partSymbol(const ScriptView& view, int record, const std::string& name) {
    return {
        {"name", name},
        {"kind", SYMBOL_NAMESPACE},
        {"range", toJson(view.rangeOfRecord(record))},
        {"selectionRange", toJson(view.rangeOfKeyword(record))},
        {"children", Json::array()},
    };
}

Json variableSymbol(const ScriptView& view, const VariableUse& use) {
    const std::string_view number =
        lineText(view.store().lines[use.record]).substr(use.span.offset, use.span.length);
    return {
        {"name", "variable " + cp437ToUtf8(number)},
        {"detail", shownLine(view, use.record)},
        {"kind", SYMBOL_VARIABLE},
        {"range", toJson(view.rangeOfRecord(use.record))},
        {"selectionRange", toJson(view.rangeOfText(use.record, use.span))},
    };
}

// The symbols as far as the records read so far. The If and Else parts
// still open, the innermost last, take the symbols of the records that follow.
class SymbolTree {
  public:
    void openPart(Json symbol, std::size_t block) { parts.push_back({std::move(symbol), block}); }

    void add(Json symbol) {
        Json& into = parts.empty() ? top : parts.back().symbol["children"];
        into.push_back(std::move(symbol));
    }

    // Ends the open parts of block, its Else part and then its If, at end.
    void closeBlock(std::size_t block, Position end) {
        while (!parts.empty() && parts.back().block == block) {
            closeInnermost(end);
        }
    }

    // Ends the parts still open, whose Endif never came, at end.
    Json done(Position end) {
        while (!parts.empty()) {
            closeInnermost(end);
        }
        return std::move(top);
    }

  private:
    void closeInnermost(Position end) {
        Json symbol = std::move(parts.back().symbol);
        parts.pop_back();
        symbol["range"]["end"] = toJson(end);
        add(std::move(symbol));
    }

    struct OpenPart {
        Json symbol;
        std::size_t block;
    };
    Json top = Json::array();
    std::vector<OpenPart> parts;
};

Position endOfLastRecord(const ScriptView& view) {
    return view.rangeOfRecord(view.records() - 1).end;
}

}  // namespace

Json documentSymbols(const ScriptView& view) {
    if (view.records() == 0) {
        return Json::array();
    }
    const std::vector<VariableUse> uses = variableUses(view.store());
    const std::vector<RecordRole> roles = rolesOf(view.records(), ifBlocks(view.store()), uses);
    SymbolTree tree;
    for (int record = 0; record < view.records(); ++record) {
        const RecordRole& role = roles[static_cast<std::size_t>(record)];
        switch (role.pairing) {
            case RecordRole::Pairing::If:
                tree.openPart(partSymbol(view, record, shownLine(view, record)), role.block);
                break;
            case RecordRole::Pairing::Else:
                tree.openPart(partSymbol(view, record, "Else"), role.block);
                break;
            case RecordRole::Pairing::Endif:
                tree.closeBlock(role.block, view.rangeOfRecord(record).end);
                break;
            case RecordRole::Pairing::None:
                break;
        }
        if (role.assignment != nullptr) {
            tree.add(variableSymbol(view, *role.assignment));
        }
    }
    return tree.done(endOfLastRecord(view));
}

Json foldingRanges(const ScriptView& view) {
    Json ranges = Json::array();
    if (view.records() == 0) {
        return ranges;
    }
    const int lastRecord = view.records() - 1;
    for (const IfBlock& block : ifBlocks(view.store())) {
        const int start = view.rangeOfRecord(block.ifRecord).start.line;
        const int endRecord = block.endifRecord >= 0 ? block.endifRecord : lastRecord;
        const int end = view.rangeOfRecord(endRecord).start.line;
        if (end > start) {
            ranges.push_back({{"startLine", start}, {"endLine", end}, {"kind", "region"}});
        }
    }
    return ranges;
}

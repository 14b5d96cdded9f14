/*
 * Pairs every Else and Endif with the innermost If still open, in one pass over the records.
 * pairIfs feeds them in store order to a Pairing, whose stack of open blocks decides each match,
 * and takes the result at the end. An Else or Endif that finds no place becomes a stray and
 * changes no block.
 */
#include "analysis/if_blocks.h"

#include <cstddef>
#include <utility>

namespace {

// The pairing as far as the records read so far, with the blocks still open.
class Pairing {
  public:
    void openIf(int record) {
        // The depth is read before the push, so an outermost If gets 0 and one inside it 1; -1
        // stays where no Else or Endif comes.
        result.blocks.push_back({record, -1, -1, static_cast<int>(open.size())});
        open.push_back(result.blocks.size() - 1);
    }

    void takeElse(int record) {
        if (open.empty()) {
            result.strays.push_back({record});
            return;
        }
        IfBlock& innermost = result.blocks[open.back()];
        if (innermost.elseRecord >= 0) {
            result.strays.push_back({record, innermost.ifRecord});
        } else {
            innermost.elseRecord = record;
        }
    }

    void closeIf(int record) {
        if (open.empty()) {
            result.strays.push_back({record});
            return;
        }
        result.blocks[open.back()].endifRecord = record;
        open.pop_back();
    }

    IfPairing done() { return std::move(result); }

  private:
    IfPairing result;
    // Indexes rather than pointers, since a later push_back may move the blocks.
    std::vector<std::size_t> open;  // indexes of the open blocks, the innermost last
};

}  // namespace

IfPairing pairIfs(const LineStore& store) {
    Pairing pairing;
    for (int i = 0; i < store.count; ++i) {
        switch (store.lines[i].code) {
            case CMD_IF:
                pairing.openIf(i);
                break;
            case CMD_ELSE:
                pairing.takeElse(i);
                break;
            case CMD_ENDIF:
                pairing.closeIf(i);
                break;
            default:
                break;
        }
    }
    return pairing.done();
}

std::vector<IfBlock> ifBlocks(const LineStore& store) {
    return pairIfs(store).blocks;
}

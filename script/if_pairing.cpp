#include "script/if_pairing.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// The pairing as far as the records read so far, with the blocks still open.
class Pairing {
  public:
    void openIf(int record) {
        result.blocks.push_back({record, -1, -1, static_cast<int>(open.size())});
        open.push_back(result.blocks.size() - 1);
    }

    void takeElse(int record) {
        if (open.empty()) {
            waitingForEndif.push_back(result.strays.size());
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
            // The Elses with no If open run to the first Endif that closes
            // nothing: none of the Ifs after them is open at it.
            for (std::size_t stray : waitingForEndif) {
                result.strays[stray].endifRecord = record;
            }
            waitingForEndif.clear();
            result.strays.push_back({record});
            return;
        }
        result.blocks[open.back()].endifRecord = record;
        open.pop_back();
    }

    IfPairing done() {
        endStrayElses();
        return std::move(result);
    }

  private:
    // A second Else runs to the Endif of the If it stands in, known once
    // every record is read.
    void endStrayElses() {
        for (StrayIfLine& stray : result.strays) {
            if (stray.openIfRecord >= 0) {
                stray.endifRecord = blockOf(stray.openIfRecord).endifRecord;
            }
        }
    }

    const IfBlock& blockOf(int ifRecord) const {
        return *std::lower_bound(
            result.blocks.begin(), result.blocks.end(), ifRecord,
            [](const IfBlock& block, int record) { return block.ifRecord < record; });
    }

    IfPairing result;
    std::vector<std::size_t> open;             // indexes of the open blocks, the innermost last
    std::vector<std::size_t> waitingForEndif;  // the strays of Elses met with no If open
};

}  // namespace

IfPairing pairIfs(const LineStore& store) {
    Pairing pairing;
    for (int i = 0; i < store.count; ++i) {
        const CommandCode code = store.lines[i].code;
        if (code == CMD_IF) {
            pairing.openIf(i);
        } else if (code == CMD_ELSE) {
            pairing.takeElse(i);
        } else if (code == CMD_ENDIF) {
            pairing.closeIf(i);
        }
    }
    return pairing.done();
}

std::vector<IfBlock> ifBlocks(const LineStore& store) {
    return pairIfs(store).blocks;
}

#include "analysis/mends.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "script/command_table.h"
#include "script/if_pairing.h"

namespace {

bool loadedWhole(const ScriptLoad& load) {
    return load.loaded() && load.fit.complete();
}

// The keyword of a command record, as long in the file as in the table.
FileRange keywordRange(const LineStore& store, const ScriptPlaces& places, int record) {
    const RecordPlace& place = places.records[static_cast<std::size_t>(record)];
    const auto length = static_cast<int>(std::strlen(commandKeyword(store.lines[record].code)));
    const int last = std::min(place.column + length - 1, place.endColumn);
    return {{place.line, place.column}, {place.line, last + 1}};
}

// The first finding of a code on the lines first to last, if any.
Finding* firstFindingOn(std::vector<Finding>& findings, FindingCode code, int first, int last) {
    const auto found = std::find_if(findings.begin(), findings.end(), [&](const Finding& f) {
        return f.code == code && f.line >= first && f.line <= last;
    });
    return found == findings.end() ? nullptr : &*found;
}

// An If that no Endif closes: one Endif at the end closes it where the run
// takes it to end anyway.
Mend endifAtTheEnd(const LineStore& store, const ScriptPlaces& places, int ifRecord,
                   const FileLines& file) {
    const std::string_view bytes = file.bytes();
    const std::string lineEnd(lineEndOf(bytes));
    const bool endsLine = !bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r');
    const std::string endif = (endsLine ? "" : lineEnd) + commandKeyword(CMD_ENDIF) + lineEnd;
    return {"Add the missing Endif at the end",
            keywordRange(store, places, ifRecord),
            {{{file.end(), file.end()}, endif}}};
}

void addEndifMends(std::vector<Finding>& findings, const LineStore& store,
                   const ScriptPlaces& places, const IfPairing& pairing, const FileLines& file) {
    for (const IfBlock& block : pairing.blocks) {
        if (block.endifRecord >= 0) {
            continue;
        }
        const RecordPlace& place = places.records[static_cast<std::size_t>(block.ifRecord)];
        for (Finding& finding : findings) {
            if (finding.code == FindingCode::IfStructure && finding.line == place.line &&
                finding.column == place.column) {
                finding.mend = endifAtTheEnd(store, places, block.ifRecord, file);
            }
        }
    }
}

// The last record of the stretch after a Quit that the run never reaches:
// up to the Else or Endif that ends the part of the innermost If holding the
// Quit, or to the end.
int endOfDeadStretch(const LineStore& store, const IfPairing& pairing, int quit) {
    int end = store.count;
    for (const IfBlock& block : pairing.blocks) {
        if (block.ifRecord < quit && quit < block.endifRecord) {
            end = std::min(end, block.elseRecord > quit ? block.elseRecord : block.endifRecord);
        }
    }
    return end - 1;
}

// The lines after a Quit, when the analysis finds they never run and they
// are file lines of their own (no record of them shares a line with a
// record that runs): the mend of the first finding that they never run.
void addDeadLineMends(std::vector<Finding>& findings, const LineStore& store,
                      const ScriptPlaces& places, const IfPairing& pairing) {
    for (int quit = 0; quit < store.count; ++quit) {
        if (store.lines[quit].code != CMD_QUIT) {
            continue;
        }
        const int last = endOfDeadStretch(store, pairing, quit);
        if (last <= quit) {
            continue;
        }
        const int firstLine = places.lineOf(quit + 1);
        const int lastLine = places.lineOf(last);
        const bool ownLines = firstLine > places.lineOf(quit) &&
                              (last + 1 >= store.count || places.lineOf(last + 1) > lastLine);
        Finding* neverRuns =
            firstFindingOn(findings, FindingCode::Unreachable, firstLine, lastLine);
        if (!ownLines || neverRuns == nullptr) {
            continue;
        }
        const FileRange lines{{firstLine, 1}, {lastLine + 1, 1}};
        neverRuns->mend = Mend{"Remove the lines after the Quit of line " +
                                   std::to_string(places.lineOf(quit)) + ", which never run",
                               lines,
                               {{lines, ""}}};
    }
}

}  // namespace

void addMends(std::vector<Finding>& findings, const LineStore& store, const ScriptLoad& load,
              const FileLines& file) {
    if (!loadedWhole(load)) {
        return;
    }
    const IfPairing pairing = pairIfs(store);
    if (!pairing.strays.empty()) {
        return;
    }
    addEndifMends(findings, store, load.places, pairing, file);
    const bool allClosed = std::none_of(pairing.blocks.begin(), pairing.blocks.end(),
                                        [](const IfBlock& b) { return b.endifRecord < 0; });
    if (allClosed) {
        addDeadLineMends(findings, store, load.places, pairing);
    }
}

std::vector<Mend> keywordCaseMends(const LineStore& store, const ScriptLoad& load,
                                   const FileLines& file) {
    std::vector<Mend> mends;
    if (!loadedWhole(load)) {
        return mends;
    }
    for (int record = 0; record < store.count; ++record) {
        const CommandCode code = store.lines[record].code;
        if (!isCommandCode(code)) {
            continue;
        }
        const FileRange keyword = keywordRange(store, load.places, record);
        const std::string written(file.textOf(keyword));
        if (written != commandKeyword(code)) {
            mends.push_back({"Write " + written + " as " + commandKeyword(code),
                             keyword,
                             {{keyword, commandKeyword(code)}}});
        }
    }
    return mends;
}

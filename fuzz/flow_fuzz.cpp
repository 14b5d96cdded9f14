// Holds what the check says about the flow of a script against what runs of
// it do: for a script and its answers,
// - no line the check reports as unreachable is executed by the run of those
//   answers, nor by any path that `paths` finds;
// - no If the check reports as never true is taken by any of those runs;
// - each path that `paths` reports runs again, from its own answers alone,
//   exactly the lines it reports, so a replay of its answers covers them.
//
// An input is laid out as the run fuzzer's inputs are, so the two share their
// seeds: one byte of options (ignored here), then the script's bytes up to
// the first FS byte (0x1C), then the answers, one a line. The answers come
// first in the run; the Asks and GetChoices after them take the answers that
// `paths` gives where it has none.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/branch_cover.h"
#include "analysis/check_script.h"
#include "analysis/finding_places.h"
#include "cli/paths_run.h"
#include "fuzz_store.h"
#include "invariant.h"
#include "run/text_caller.h"
#include "script/if_pairing.h"
#include "script/script_reader.h"

namespace {

constexpr char ANSWERS_SEPARATOR = '\x1C';

LineStore& reusedStore() {
    static LineStore store = storeOf(STORE_MAX_LINES);
    return store;
}

// The records that findings of a code stand on: each finding names a place
// inside the record it is about (the records of one file line do not
// overlap).
std::set<int> recordsReported(const LineStore& store, const ScriptPlaces& places,
                              const std::vector<Finding>& findings, FindingCode code) {
    std::set<int> reported;
    for (const Finding& finding : findings) {
        if (finding.code != code) {
            continue;
        }
        for (int record = 0; record < store.count; ++record) {
            const Finding whole = findingOnRecord(places, record, code, "");
            if (whole.line == finding.line && whole.column <= finding.column &&
                finding.column <= whole.endColumn) {
                reported.insert(record);
            }
        }
    }
    return reported;
}

// Whether a run went on into the lines an If guards: to the line after it,
// when there is one and it is not the If's own Else or Endif.
bool takes(const ExecutedLine& executed, const IfBlock& block, int records) {
    const int next = executed.line + 1;
    return executed.next == next && next < records && next != block.elseRecord &&
           next != block.endifRecord;
}

struct Reported {
    std::set<int> unreachable;
    std::vector<IfBlock> neverTrue;  // the Ifs the check says can never be taken
};

void checkRun(const PathRun& run, const Reported& reported, int records) {
    for (const ExecutedLine& executed : run.executed) {
        check(!reported.unreachable.contains(executed.line), "no unreachable line runs");
        for (const IfBlock& block : reported.neverTrue) {
            check(executed.line != block.ifRecord || !takes(executed, block, records),
                  "no If that is never true is taken");
        }
    }
}

bool sameLines(const PathRun& a, const PathRun& b) {
    if (a.executed.size() != b.executed.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.executed.size(); ++i) {
        if (a.executed[i].line != b.executed[i].line || a.executed[i].next != b.executed[i].next) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t separator = input.find(ANSWERS_SEPARATOR);
    const std::string_view script = input.substr(0, separator);
    const std::vector<std::string> answers = answerLines(
        separator == std::string_view::npos ? std::string_view() : input.substr(separator + 1));

    LineStore& store = reusedStore();
    blank(store);
    ScriptLoad load;
    readScriptText(script, store, load.fit, &load.places);
    const std::vector<Finding> findings = checkLoadedScript(store, load);

    Reported reported;
    reported.unreachable = recordsReported(store, load.places, findings, FindingCode::Unreachable);
    const std::set<int> neverTrue =
        recordsReported(store, load.places, findings, FindingCode::NeverTrue);
    for (const IfBlock& block : ifBlocks(store)) {
        if (neverTrue.contains(block.ifRecord)) {
            reported.neverTrue.push_back(block);
        }
    }

    const PathsOptions options;
    std::vector<PathOutcome> outcomes;
    const PathRunner run = pathRunner(store, options, outcomes);
    checkRun(run(answers), reported, store.count);
    for (const CoverPath& path : coverBranches(store, run)) {
        checkRun(path.run, reported, store.count);
        check(sameLines(run(path.run.answers), path.run),
              "a path's answers run again the lines it reports");
    }
    return 0;
}

// Feeds arbitrary bytes to the script reader as the contents of a ".q-a" file
// and checks what every store must hold afterwards: no more lines than the
// capacity, every text ended by its NUL inside the record, only codes of the
// table, untouched records still blank, and a script that is saved, read and
// saved again gives the same store and the same bytes. The findings of the
// check of the same bytes must all stand within the file's lines.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/check_script.h"
#include "fuzz_store.h"
#include "invariant.h"
#include "script/script_reader.h"
#include "script/script_writer.h"

namespace {

void checkRecords(const LineStore& store) {
    check(store.count >= 0 && store.count <= store.capacity, "count within capacity");
    for (std::int32_t i = 0; i < store.count; ++i) {
        const ScriptLine& line = store.lines[i];
        check(std::memchr(line.text, '\0', SCRIPT_TEXT_SIZE) != nullptr, "text ends in its record");
        check(line.code >= 0 && line.code < COMMAND_COUNT, "code in the table");
    }
    for (std::int32_t i = store.count; i <= store.capacity; ++i) {  // the spare record too
        const ScriptLine& line = store.lines[i];
        check(line.code == CMD_TEXT && line.text[0] == '\0', "records past count blank");
    }
}

bool sameLines(const LineStore& a, const LineStore& b) {
    if (a.count != b.count) {
        return false;
    }
    for (int i = 0; i < a.count; ++i) {
        if (a.lines[i].code != b.lines[i].code || lineText(a.lines[i]) != lineText(b.lines[i])) {
            return false;
        }
    }
    return true;
}

void readAndResave(std::string_view file, LineStore& store, LineStore& again) {
    ScriptFit fit;
    int count = readScriptText(file, store, fit);
    check(count == store.count, "the count returned is the store's");
    checkRecords(store);

    std::string saved = formatScript(store);
    ScriptFit fitAgain;
    readScriptText(saved, again, fitAgain);
    checkRecords(again);
    check(fitAgain.complete(), "a saved script fits when read back");
    check(sameLines(store, again), "a saved script reads back as it was stored");
    check(formatScript(again) == saved, "saving again gives the same bytes");
    blank(store);
    blank(again);
}

// The length in bytes of each line of the file, its line feed left out.
std::vector<int> lineLengths(std::string_view file) {
    std::vector<int> lengths;
    for (;;) {
        std::size_t end = file.find('\n');
        lengths.push_back(static_cast<int>(file.substr(0, end).size()));
        if (end == std::string_view::npos) {
            return lengths;
        }
        file.remove_prefix(end + 1);
    }
}

// Every finding names columns of a line the file has: from 1, in order, and
// at most one past the line's last byte (where a cut or a missing field is).
void checkFindingPlaces(std::string_view file, LineStore& store) {
    ScriptLoad load;
    readScriptText(file, store, load.fit, &load.places);
    const std::vector<int> lengths = lineLengths(file);
    for (const Finding& finding : checkLoadedScript(store, load)) {
        check(finding.line >= 1 && finding.line <= static_cast<int>(lengths.size()),
              "a finding's line is a line of the file");
        check(finding.column >= 1 && finding.column <= finding.endColumn,
              "a finding's columns are in order");
        check(finding.endColumn <= lengths[static_cast<std::size_t>(finding.line - 1)] + 1,
              "a finding's columns lie within its line");
    }
    blank(store);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static LineStore full = storeOf(STORE_MAX_LINES);
    static LineStore fullAgain = storeOf(STORE_MAX_LINES);
    static LineStore small = storeOf(3);  // one that fills up within most files
    static LineStore smallAgain = storeOf(3);
    std::string_view file(reinterpret_cast<const char*>(data), size);
    readAndResave(file, full, fullAgain);
    readAndResave(file, small, smallAgain);
    checkFindingPlaces(file, full);
    checkFindingPlaces(file, small);
    return 0;
}

#include "app/load_notice.h"

#include <cstdint>
#include <string>
#include <vector>

#include "app/boxes.h"
#include "screen/attributes.h"
#include "screen/windows.h"

namespace {

// "1 <one>" or "n <many>".
std::string counted(std::int64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The first row: how many lines were loaded, and why that is not the whole file.
std::string loadedRow(std::string_view fileName, int linesLoaded, const ScriptFit& fit) {
    std::string loaded = counted(linesLoaded, "line was loaded.", "lines were loaded.");
    if (fit.linesLeftUnread) {
        return lineWithName("", fileName,
                            " did not fit: only its first " +
                                (linesLoaded == 1 ? std::string("line was loaded.") : loaded));
    }
    if (fit.readFailed) {
        return lineWithName("", fileName, " could not be read to its end: " + loaded);
    }
    return lineWithName("", fileName, " did not load exactly: " + loaded);
}

}  // namespace

void showIncompleteLoad(std::string_view fileName, int linesLoaded, const ScriptFit& fit) {
    std::vector<std::string> texts = {loadedRow(fileName, linesLoaded, fit)};
    for (std::string& sentence : leftOutSentences(fit)) {
        texts.push_back(std::move(sentence));
    }
    texts.push_back("Saving writes only what was loaded. Press any key to continue.");
    saveWindow(SLOT_UPPER_SCREEN);
    showCentredNotice(8, texts, ATTR_BLACK_ON_GREY);
    restoreWindow(SLOT_UPPER_SCREEN);
}

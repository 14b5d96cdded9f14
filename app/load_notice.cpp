/*
 * Builds the rows of a notice from the counts and flags in a ScriptFit, then shows them over the
 * saved upper screen. loadedRow words the first row by the flag that is set; addLeftOutRows adds a
 * row for each count above zero, and a closing row warns about saving. The text of a count changes
 * with the number, so that 1 reads as a singular.
 */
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
    // Tested first, so a load with both flags set is told as one that did not fit.
    if (fit.linesLeftUnread) {
        // With 20 lines this ends in "only its first 20 lines were loaded."; with 1 the number is
        // left out: "only its first line was loaded."
        return lineWithName("", fileName,
                            " did not fit: only its first " +
                                (linesLoaded == 1 ? std::string("line was loaded.") : loaded));
    }
    if (fit.readFailed) {
        return lineWithName("", fileName, " could not be read to its end: " + loaded);
    }
    return lineWithName("", fileName, " did not load exactly: " + loaded);
}

// One row for each kind of thing the loaded lines do not hold.
void addLeftOutRows(const ScriptFit& fit, std::vector<std::string>& rows) {
    if (fit.textsCut > 0) {
        rows.push_back(counted(fit.textsCut, "text was", "texts were") +
                       " longer than 234 characters and cut.");
    }
    if (fit.nulBytesDropped > 0) {
        rows.push_back(counted(fit.nulBytesDropped, "NUL byte was", "NUL bytes were") +
                       " dropped.");
    }
    if (fit.bytesAfterCtrlZ > 0) {
        rows.push_back(counted(fit.bytesAfterCtrlZ, "byte", "bytes") +
                       " after the Ctrl-Z that ends the file" +
                       (fit.bytesAfterCtrlZ == 1 ? " was" : " were") + " left out.");
    }
    if (fit.loneCarriageReturns > 0) {
        rows.push_back(fit.loneCarriageReturns == 1
                           ? std::string("1 line end was a CR alone: those two lines were joined.")
                           : std::to_string(fit.loneCarriageReturns) +
                                 " line ends were a CR alone: those lines were joined.");
    }
}

}  // namespace

void showIncompleteLoad(std::string_view fileName, int linesLoaded, const ScriptFit& fit) {
    std::vector<std::string> texts = {loadedRow(fileName, linesLoaded, fit)};
    addLeftOutRows(fit, texts);
    texts.push_back("Saving writes only what was loaded. Press any key to continue.");
    // Saved before the notice is drawn, so that restoring the same slot puts the page back.
    saveWindow(SLOT_UPPER_SCREEN);
    showCentredNotice(8, texts, ATTR_BLACK_ON_GREY);
    restoreWindow(SLOT_UPPER_SCREEN);
}

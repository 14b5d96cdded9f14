#include "app/load_notice.h"

#include <string>
#include <vector>

#include "app/boxes.h"
#include "screen/windows.h"

namespace {

constexpr int ATTR_BOX = 112;  // black on light grey

std::string plural(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

void showIncompleteLoad(std::string_view fileName, int linesLoaded, const ScriptFit& fit) {
    std::vector<std::string> texts;
    std::string loaded = plural(linesLoaded, "line", "lines");
    std::string name(fileName);
    if (fit.linesLeftUnread) {
        texts.push_back(name + " did not fit: only its first " + loaded + " were loaded.");
    } else if (fit.readFailed) {
        texts.push_back(name + " could not be read to its end: " + loaded + " were loaded.");
    } else {
        texts.push_back(name + " did not load exactly: " + loaded + " were loaded.");
    }
    if (fit.textsCut > 0) {
        texts.push_back(plural(fit.textsCut, "text was", "texts were") +
                        " longer than 234 characters and cut.");
    }
    if (fit.nulBytesDropped > 0) {
        texts.push_back(plural(fit.nulBytesDropped, "NUL byte was", "NUL bytes were") +
                        " dropped.");
    }
    texts.push_back("Saving writes only what was loaded. Press any key to continue.");
    saveWindow(SLOT_UPPER_SCREEN);
    showCentredNotice(8, texts, ATTR_BOX);
    restoreWindow(SLOT_UPPER_SCREEN);
}

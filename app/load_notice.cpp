/*
 * Each notice gathers its lines, saves the upper screen, shows the box and puts the screen back.
 * Both use the same window slot, which wireProgram must have defined beforehand.
 */
#include "app/load_notice.h"

#include <string>
#include <vector>

#include "app/boxes.h"
#include "screen/attributes.h"
#include "screen/windows.h"

void showIncompleteLoad(std::string_view fileName, int linesLoaded, const ScriptFit& fit) {
    std::vector<std::string> texts = {
        lineWithName("", fileName, " " + loadSummary(linesLoaded, fit))};
    for (std::string& sentence : leftOutSentences(fit)) {
        texts.push_back(std::move(sentence));
    }
    texts.push_back("Saving writes only what was loaded. Press any key to continue.");
    // Must come before the box is drawn, or the restore would bring back the box instead of the
    // page.
    saveWindow(SLOT_UPPER_SCREEN);
    showCentredNotice(8, texts, ATTR_BLACK_ON_GREY);
    restoreWindow(SLOT_UPPER_SCREEN);
}

void showNewScriptNotice(std::string_view path) {
    std::vector<std::string> texts = {
        lineWithName("", path, " is a new script: it is written when you save."),
        "Press any key to continue."};
    saveWindow(SLOT_UPPER_SCREEN);
    showCentredNotice(8, texts, ATTR_BLACK_ON_GREY);
    restoreWindow(SLOT_UPPER_SCREEN);
}

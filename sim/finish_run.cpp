#include "sim/finish_run.h"

#include <cstring>
#include <string>

#include "platform/bios_keys.h"
#include "screen/screen.h"
#include "sim/answer_log.h"
#include "sim/caller_window.h"

namespace {
constexpr int LAST_ON_FIRST_PAGE = 21;
constexpr int LAST_ON_SECOND_PAGE = 44;

// Waits at a More prompt on a fresh row and clears the window for the next
// page; true when the user chose to go on.
bool morePrompt() {
    callerNewLine();
    callerShowText("[ More -- hit any key to continue -- ESC to quit ]", ATTR_BLACK_ON_GREY);
    int key = readKeyAscii();
    callerClear();
    return key != ASCII_ESC;
}

void showListing() {
    callerClear();
    callerShowText(answerLog.listingOverflow ? LISTING_HEADING_FIRST_50 : LISTING_HEADING,
                   ATTR_BLACK_ON_GREY);
    callerNewLine();
    for (int entry = 0; entry < answerLog.listingCount; ++entry) {
        callerShowText(answerLog.listing[entry].get(), ATTR_WHITE_ON_BLACK);
        if (entry == LAST_ON_FIRST_PAGE || entry == LAST_ON_SECOND_PAGE) {
            if (!morePrompt()) {
                break;
            }
        } else {
            callerNewLine();
        }
    }
}

}  // namespace

void finishRun(int ifDepth) {
    presentScreen();  // the run's last screen shows while the answer file is closed
    closeAnswerLog();
    callerNewLine();
    callerShowText("[ -- End of .Q-A script -- Hit any key to continue -- ]", ATTR_BLACK_ON_GREY);
    // The mismatch goes on the row below, before the wait: anything shown after
    // it would be gone under the listing before the user could read it.
    if (ifDepth != 0) {
        callerNewLine();
        callerShowText(IF_MISMATCH_REPORT, ATTR_BLACK_ON_GREY);
    }
    // The listing says what was written; when the file did not take it, the
    // user must not take the listing for the file.
    if (answerLog.writeError != 0) {
        callerNewLine();
        std::string error = std::string("[ ERROR -- SIM_ZEM.ASW could not be written: ") +
                            std::strerror(answerLog.writeError) + " ]";
        callerShowText(error.c_str(), ATTR_BLACK_ON_GREY);
    }
    readKeyAscii();
    callerNewLine();

    if (answerLog.listingOutOfMemory) {
        callerNewLine();
        callerShowText(LISTING_OUT_OF_MEMORY, ATTR_BLACK_ON_GREY);
    } else {
        showListing();
    }
    releaseListing();

    callerNewLine();
    callerNewLine();
    callerShowText("[ End of Simulation -- Press any key to return to the Editor ]", ATTR_NORMAL);
    callerNewLine();
    readKeyAscii();
}

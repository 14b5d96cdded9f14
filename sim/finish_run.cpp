#include "sim/finish_run.h"

#include <cstring>
#include <string>

#include "platform/bios_keys.h"
#include "run/closing.h"
#include "screen/screen.h"

namespace {
constexpr int LAST_ON_FIRST_PAGE = 21;
constexpr int LAST_ON_SECOND_PAGE = 44;

// Waits at a More prompt on a fresh row and clears the window for the next
// page; true when the user chose to go on.
bool morePrompt(CallerWindow& window) {
    window.newLine();
    window.showText("[ More -- hit any key to continue -- ESC to quit ]", ATTR_BLACK_ON_GREY);
    int key = readKeyAscii();
    window.clear();
    return key != ASCII_ESC;
}

void showListing(CallerWindow& window, const ClosingListing& listing) {
    window.clear();
    window.showText(listing.heading, ATTR_BLACK_ON_GREY);
    window.newLine();
    const int count = static_cast<int>(listing.statements.size());
    for (int entry = 0; entry < count; ++entry) {
        window.showText(listing.statements[static_cast<std::size_t>(entry)], ATTR_WHITE_ON_BLACK);
        if (entry == LAST_ON_FIRST_PAGE || entry == LAST_ON_SECOND_PAGE) {
            if (!morePrompt(window)) {
                break;
            }
        } else {
            window.newLine();
        }
    }
}

}  // namespace

void finishRun(CallerWindow& window, const SimulationState& state, StatementListing& statements,
               AnswerFile& answers) {
    presentScreen();  // the run's last screen shows while the answer file is closed
    answers.close();
    window.newLine();
    window.showText("[ -- End of .Q-A script -- Hit any key to continue -- ]", ATTR_BLACK_ON_GREY);
    // The mismatch goes on the row below, before the wait: anything shown after
    // it would be gone under the listing before the user could read it.
    if (reportsIfMismatch(state)) {
        window.newLine();
        window.showText(IF_MISMATCH_REPORT, ATTR_BLACK_ON_GREY);
    }
    // The listing says what was written; when the file did not take it, the
    // user must not take the listing for the file.
    if (answers.writeError() != 0) {
        window.newLine();
        std::string error = "[ ERROR -- " + std::string(ANSWER_FILE_SHOWN) +
                            " could not be written: " + std::strerror(answers.writeError()) + " ]";
        window.showText(error, ATTR_BLACK_ON_GREY);
    }
    readKeyAscii();
    window.newLine();

    ClosingListing listing = closingListing(statements);
    if (listing.outOfMemory) {
        window.newLine();
        window.showText(listing.heading, ATTR_BLACK_ON_GREY);
    } else {
        showListing(window, listing);
    }
    statements.release();

    window.newLine();
    window.newLine();
    window.showText("[ End of Simulation -- Press any key to return to the Editor ]", ATTR_NORMAL);
    window.newLine();
    readKeyAscii();
}

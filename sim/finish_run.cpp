#include "sim/finish_run.h"

#include <cstring>
#include <string>

#include "platform/bios_keys.h"
#include "screen/screen.h"
#include "sim/caller_window.h"

namespace {
constexpr int LAST_ON_FIRST_PAGE = 21;
constexpr int LAST_ON_SECOND_PAGE = 44;
// How the reports name the answer file F2 writes.
constexpr std::string_view ANSWER_FILE_SHOWN = "SIM_ZEM.ASW";

// Waits at a More prompt on a fresh row and clears the window for the next
// page; true when the user chose to go on.
bool morePrompt() {
    callerNewLine();
    callerShowText("[ More -- hit any key to continue -- ESC to quit ]", ATTR_BLACK_ON_GREY);
    int key = readKeyAscii();
    callerClear();
    return key != ASCII_ESC;
}

void showListing(const ClosingListing& listing) {
    callerClear();
    callerShowText(listing.heading, ATTR_BLACK_ON_GREY);
    callerNewLine();
    const int count = static_cast<int>(listing.statements.size());
    for (int entry = 0; entry < count; ++entry) {
        callerShowText(listing.statements[static_cast<std::size_t>(entry)], ATTR_WHITE_ON_BLACK);
        if (entry == LAST_ON_FIRST_PAGE || entry == LAST_ON_SECOND_PAGE) {
            if (!morePrompt()) {
                break;
            }
        } else {
            callerNewLine();
        }
    }
}

// A report naming the answer file: F2's own under the name it has always
// shown, any other by its path.
std::string naming(std::string_view report, const std::string& answerFile) {
    std::string text(report);
    const std::size_t name = text.find(ANSWER_FILE_SHOWN);
    if (answerFile != ANSWER_FILE_NAME && name != std::string::npos) {
        text.replace(name, ANSWER_FILE_SHOWN.size(), answerFile);
    }
    return text;
}

}  // namespace

bool reportsIfMismatch(const SimulationState& state) {
    return !state.halted && state.ifDepth != 0;
}

ClosingListing closingListing(const std::string& answerFile) {
    ClosingListing listing;
    if (answerLog.listingOutOfMemory) {
        listing.heading = naming(LISTING_OUT_OF_MEMORY, answerFile);
        listing.outOfMemory = true;
        return listing;
    }
    listing.heading =
        naming(answerLog.listingOverflow ? LISTING_HEADING_FIRST_50 : LISTING_HEADING, answerFile);
    for (int entry = 0; entry < answerLog.listingCount; ++entry) {
        listing.statements.emplace_back(answerLog.listing[static_cast<std::size_t>(entry)].get());
    }
    return listing;
}

void finishRun(const SimulationState& state) {
    presentScreen();  // the run's last screen shows while the answer file is closed
    closeAnswerLog();
    callerNewLine();
    callerShowText("[ -- End of .Q-A script -- Hit any key to continue -- ]", ATTR_BLACK_ON_GREY);
    // The mismatch goes on the row below, before the wait: anything shown after
    // it would be gone under the listing before the user could read it.
    if (reportsIfMismatch(state)) {
        callerNewLine();
        callerShowText(IF_MISMATCH_REPORT, ATTR_BLACK_ON_GREY);
    }
    // The listing says what was written; when the file did not take it, the
    // user must not take the listing for the file.
    if (answerLog.writeError != 0) {
        callerNewLine();
        std::string error = "[ ERROR -- " + std::string(ANSWER_FILE_SHOWN) +
                            " could not be written: " + std::strerror(answerLog.writeError) + " ]";
        callerShowText(error, ATTR_BLACK_ON_GREY);
    }
    readKeyAscii();
    callerNewLine();

    ClosingListing listing = closingListing();
    if (listing.outOfMemory) {
        callerNewLine();
        callerShowText(listing.heading, ATTR_BLACK_ON_GREY);
    } else {
        showListing(listing);
    }
    releaseListing();

    callerNewLine();
    callerNewLine();
    callerShowText("[ End of Simulation -- Press any key to return to the Editor ]", ATTR_NORMAL);
    callerNewLine();
    readKeyAscii();
}

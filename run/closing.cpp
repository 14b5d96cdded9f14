#include "run/closing.h"

#include <cstddef>

namespace {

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

ClosingListing closingListing(const StatementListing& statements, const std::string& answerFile) {
    ClosingListing listing;
    if (statements.outOfMemory) {
        listing.heading = naming(LISTING_OUT_OF_MEMORY, answerFile);
        listing.outOfMemory = true;
        return listing;
    }
    listing.heading =
        naming(statements.overflow ? LISTING_HEADING_FIRST_50 : LISTING_HEADING, answerFile);
    for (int entry = 0; entry < statements.count; ++entry) {
        listing.statements.push_back(statements.statement(entry));
    }
    return listing;
}

/*
 * Builds the whole closing listing as one text, then sends it either through a standard stream the
 * caller hands in or to a file opened here. Only the file path adds to errors; a stream's failure
 * shows in the result alone.
 */
#include "cli/simulate_listing.h"

#include <cstdio>
#include <string_view>

#include "cli/run_files.h"
#include "run/closing.h"

namespace {

// The closing listing as F2 shows it, one line each for the heading and the
// statements.
std::string listingText(const StatementListing& statements, const std::string& answerFile,
                        OutputCharset charset) {
    ClosingListing listing = closingListing(statements, answerFile);
    std::string text = listing.heading + '\n';
    for (std::string_view statement : listing.statements) {
        text += scriptTextIn(statement, charset);
        text += '\n';
    }
    return text;
}

}  // namespace

bool writeListing(const StatementListing& statements, const SimulateOptions& options,
                  OutputCharset charset, StandardStream* through, std::string& errors) {
    const std::string text = listingText(statements, options.answerFile, charset);
    if (through != nullptr) {
        // The flush is skipped when the write has already failed.
        return through->write(text) && through->flush();
    }
    NamedOpen output = openRunOutput(options.listing);
    if (!output) {
        errors += problemWith(options.listing, output.problem);
        return false;
    }
    bool written = std::fwrite(text.data(), 1, text.size(), output.stream.get()) == text.size();
    // finish() stands first so that it runs even after a short fwrite; buffered bytes may also
    // fail only when they are flushed there.
    written = output.stream.finish() && written;
    if (!written) {
        errors += problemWith(options.listing, "the listing could not be written");
    }
    return written;
}

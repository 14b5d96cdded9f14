#include "cli/simulate_listing.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "sim/answer_log.h"
#include "sim/finish_run.h"

namespace {

// How F2's listing headings name the answer file, which F2 always writes.
constexpr std::string_view F2_ANSWER_FILE_SHOWN = "SIM_ZEM.ASW";

std::string problemWith(const std::string& path, const std::string& what) {
    return "zemlor: " + path + ": " + what + "\n";
}

// A heading of F2's listing naming the answer file this run wrote.
std::string headingNaming(std::string_view heading, const std::string& answerFile) {
    std::string text(heading);
    const std::size_t name = text.find(F2_ANSWER_FILE_SHOWN);
    if (answerFile != ANSWER_FILE_NAME && name != std::string::npos) {
        text.replace(name, F2_ANSWER_FILE_SHOWN.size(), answerFile);
    }
    return text;
}

// The closing listing as F2 shows it, one statement a line.
std::string listingText(const std::string& answerFile, OutputCharset charset) {
    if (answerLog.listingOutOfMemory) {
        return headingNaming(LISTING_OUT_OF_MEMORY, answerFile) + "\n";
    }
    std::string text = headingNaming(
        answerLog.listingOverflow ? LISTING_HEADING_FIRST_50 : LISTING_HEADING, answerFile);
    text += '\n';
    for (int entry = 0; entry < answerLog.listingCount; ++entry) {
        text += scriptTextIn(answerLog.listing[static_cast<std::size_t>(entry)].get(), charset);
        text += '\n';
    }
    return text;
}

}  // namespace

bool writeListing(const SimulateOptions& options, OutputCharset charset, std::string& errors) {
    std::FILE* file = std::fopen(options.listing.c_str(), "wb");
    if (file == nullptr) {
        errors += problemWith(options.listing, std::strerror(errno));
        return false;
    }
    std::string text = listingText(options.answerFile, charset);
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    written = std::fclose(file) == 0 && written;
    if (!written) {
        errors += problemWith(options.listing, "the listing could not be written");
    }
    return written;
}

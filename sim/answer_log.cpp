/*
 * Sends each statement two ways, to the open answer file and into an in-memory listing, and
 * neither depends on the other: a failed write still leaves a copy, and a full listing still lets
 * the file grow. openAnswerLog resets the shared answerLog, so it comes before the first
 * logStatement. writeError is final only after closeAnswerLog.
 */
#include "sim/answer_log.h"

#include <cerrno>
#include <cstring>
#include <new>

#include "platform/host_files.h"

AnswerLog answerLog;

namespace {

// Only the first failure is kept: it is the one that explains the others.
void noteWriteError() {
    if (answerLog.writeError == 0) {
        answerLog.writeError = errno != 0 ? errno : EIO;
    }
}

}  // namespace

bool openAnswerLog(const char* path) {
    closeAnswerLog();
    releaseListing();
    answerLog.listingOverflow = false;
    answerLog.listingOutOfMemory = false;
    answerLog.writeError = 0;
    answerLog.file = openHostFile(path, "wb");
    return answerLog.file != nullptr;
}

void logStatement(std::string_view text) {
    if (answerLog.file != nullptr) {
        // Cleared first so that an old errno is not blamed for this write; if it is still 0 after
        // a failure, noteWriteError records EIO.
        errno = 0;
        bool written = std::fwrite(text.data(), 1, text.size(), answerLog.file) == text.size() &&
                       std::fwrite("\r\n", 1, 2, answerLog.file) == 2;
        if (!written) {
            noteWriteError();
        }
    }
    if (answerLog.listingCount >= LISTING_CAPACITY) {
        answerLog.listingOverflow = true;
        return;
    }
    std::unique_ptr<char[]> copy(new (std::nothrow) char[text.size() + 1]);
    if (!copy) {
        answerLog.listingOutOfMemory = true;
        return;
    }
    if (!text.empty()) {
        std::memcpy(copy.get(), text.data(), text.size());
    }
    copy[text.size()] = '\0';
    answerLog.listing[answerLog.listingCount++] = std::move(copy);
}

void closeAnswerLog() {
    if (answerLog.file != nullptr) {
        errno = 0;
        // fclose writes out what is still buffered, so a full disk may show only here.
        if (std::fclose(answerLog.file) != 0) {
            noteWriteError();
        }
        answerLog.file = nullptr;
    }
}

void releaseListing() {
    for (auto& copy : answerLog.listing) {
        copy.reset();
    }
    answerLog.listingCount = 0;
}

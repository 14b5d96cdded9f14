/*
 * Keeps one global log of a run's statements: in the file stream, in an optional byte copy and in
 * a bounded listing in memory. Opening ends the former log and resets its state before the new
 * stream is taken. Closing drops the file pointer but leaves the listing and the first write error
 * readable, so a closing screen can still use both until the listing is released.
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
        // A failing stream call need not set errno, so EIO stands in; a 0 would read as no error.
        answerLog.writeError = errno != 0 ? errno : EIO;
    }
}

}  // namespace

bool openAnswerLog(const char* path) {
    openAnswerLogOn(openHostFile(path, "wb"), true);
    return answerLog.file != nullptr;
}

void openAnswerLogOn(std::FILE* stream, bool closeWhenDone) {
    // This may record an error of the former stream, so writeError is cleared only after it.
    closeAnswerLog();
    releaseListing();
    answerLog.listingOverflow = false;
    answerLog.listingOutOfMemory = false;
    answerLog.writeError = 0;
    answerLog.written.reset();
    answerLog.file = stream;
    answerLog.closeFile = closeWhenDone;
}

std::string answerFileHostPath() {
    return hostPath(ANSWER_FILE_NAME);
}

void logStatement(std::string_view text) {
    if (answerLog.file != nullptr) {
        errno = 0;
        bool written = std::fwrite(text.data(), 1, text.size(), answerLog.file) == text.size() &&
                       std::fwrite("\r\n", 1, 2, answerLog.file) == 2;
        if (!written) {
            noteWriteError();
        }
    }
    if (answerLog.written) {
        answerLog.written->append(text);
        answerLog.written->append("\r\n");
    }
    // The file already has the statement here: a 51st one is written but missing from the listing.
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
        // Read before fclose, after which the stream must not be touched.
        const bool failed = std::ferror(answerLog.file) != 0;
        const int closed =
            answerLog.closeFile ? std::fclose(answerLog.file) : std::fflush(answerLog.file);
        if (closed != 0 || failed) {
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

#include "sim/answer_log.h"

#include <cstring>
#include <new>

#include "platform/host_files.h"

AnswerLog answerLog;

bool openAnswerLog() {
    closeAnswerLog();
    releaseListing();
    answerLog.listingOverflow = false;
    answerLog.listingOutOfMemory = false;
    answerLog.file = openHostFile(ANSWER_FILE_NAME, "wb");
    return answerLog.file != nullptr;
}

void logStatement(std::string_view text) {
    if (answerLog.file != nullptr) {
        std::fwrite(text.data(), 1, text.size(), answerLog.file);
        std::fwrite("\r\n", 1, 2, answerLog.file);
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
        std::fclose(answerLog.file);
        answerLog.file = nullptr;
    }
}

void releaseListing() {
    for (auto& copy : answerLog.listing) {
        copy.reset();
    }
    answerLog.listingCount = 0;
}

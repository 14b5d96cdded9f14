/*
 * Sends each statement, with its line end, to a stream, to a string in memory, or to both. The two
 * are independent: kept bytes grow even without a stream or after a failed write. Stream errors
 * wait in one field until the next openOn.
 */
#include "run/answer_file.h"

#include <cerrno>

#include "platform/host_files.h"

std::string answerFileHostPath() {
    return hostPath(ANSWER_FILE_NAME);
}

AnswerFile::~AnswerFile() {
    close();
}

bool AnswerFile::open(const char* path) {
    openOn(openHostFile(path, "wb"), true);
    return file != nullptr;
}

void AnswerFile::openOn(std::FILE* stream, bool closeWhenDone) {
    // Comes before the reset, so a failure in closing the previous stream is not charged to the
    // new one.
    close();
    firstError = 0;
    kept.reset();
    file = stream;
    closeFile = closeWhenDone;
}

void AnswerFile::keepBytes() {
    if (!kept) {
        kept.emplace();
    }
}

// Only the first failure is kept: it is the one that explains the others.
void AnswerFile::noteWriteError() {
    if (firstError == 0) {
        firstError = errno != 0 ? errno : EIO;
    }
}

void AnswerFile::write(std::string_view statement) {
    if (file != nullptr) {
        errno = 0;
        const bool written =
            std::fwrite(statement.data(), 1, statement.size(), file) == statement.size() &&
            std::fwrite(ANSWER_LINE_END.data(), 1, ANSWER_LINE_END.size(), file) ==
                ANSWER_LINE_END.size();
        if (!written) {
            noteWriteError();
        }
    }
    if (kept) {
        kept->append(statement);
        kept->append(ANSWER_LINE_END);
    }
}

void AnswerFile::close() {
    if (file == nullptr) {
        return;
    }
    // If only the error flag tells of a failure, errno stays 0 and EIO is noted.
    errno = 0;
    const bool failed = std::ferror(file) != 0;
    const int closed = closeFile ? std::fclose(file) : std::fflush(file);
    if (closed != 0 || failed) {
        noteWriteError();
    }
    // Makes a second close, such as the destructor's, do nothing.
    file = nullptr;
}

void AnswerBytes::write(std::string_view statement) {
    written.append(statement);
    written.append(ANSWER_LINE_END);
}

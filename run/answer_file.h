#pragma once
// The answer file of a run: every statement goes to it as one line ending
// in CR LF, as it comes. F2 writes "sim_zem.asw" in the current directory;
// `simulate` writes the file its options name, or holds the bytes for a
// standard stream.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "run/answer_sink.h"

constexpr const char* ANSWER_FILE_NAME = "sim_zem.asw";

// The path F2 writes: "sim_zem.asw" in the current directory, found as the
// program finds its own names (an existing "SIM_ZEM.ASW" is that file).
std::string answerFileHostPath();

class AnswerFile final : public AnswerSink {
  public:
    AnswerFile() = default;
    ~AnswerFile() override;
    AnswerFile(const AnswerFile&) = delete;
    AnswerFile& operator=(const AnswerFile&) = delete;

    // Creates the file empty at path; false when it cannot be created: the
    // run must not start.
    bool open(const char* path);
    // Writes to a stream that is open already (a file named on the command
    // line, a pipe, standard output): closeWhenDone says whether close
    // closes it or only flushes it. No stream: the bytes go nowhere but to
    // those kept.
    void openOn(std::FILE* stream, bool closeWhenDone);
    // Keeps every byte written from now on, to compare them with an answer
    // file the run is expected to write or to hand them on.
    void keepBytes();

    void write(std::string_view statement) override;
    // Closes (or flushes) the file; a write that failed, then or before, is
    // kept in writeError.
    void close();

    // errno of the first failed write or close; 0: none.
    int writeError() const { return firstError; }
    // The bytes written since keepBytes; nothing when they are not kept.
    const std::optional<std::string>& bytes() const { return kept; }

  private:
    void noteWriteError();

    std::FILE* file = nullptr;
    bool closeFile = true;
    int firstError = 0;
    std::optional<std::string> kept;
};

// The answer file of a run that writes none, in memory: `paths` keeps each
// run's so.
class AnswerBytes final : public AnswerSink {
  public:
    void write(std::string_view statement) override;
    const std::string& bytes() const { return written; }

  private:
    std::string written;
};

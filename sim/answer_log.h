#pragma once
// The answer log of a simulation run: every statement the board would write
// to its answer file goes to "sim_zem.asw" in the current directory, one line
// ending in CR LF each, and the first 50 are kept for the closing listing.
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

constexpr const char* ANSWER_FILE_NAME = "sim_zem.asw";
constexpr int LISTING_CAPACITY = 50;

struct AnswerLog {
    std::FILE* file = nullptr;
    bool closeFile = true;  // false for a stream the log was given open and only flushes
    // Copies of the statements in the order written, each in its own
    // allocation, without the line end; listingCount of them are held.
    std::array<std::unique_ptr<char[]>, LISTING_CAPACITY> listing;
    int listingCount = 0;
    bool listingOverflow = false;     // a statement came after the 50th
    bool listingOutOfMemory = false;  // a copy could not be allocated
    int writeError = 0;               // errno of the first failed write or close; 0: none
    // Every byte written to the file, when the run keeps them to compare
    // them with an answer file it is expected to write; nothing otherwise.
    std::optional<std::string> written;
};

// The log of the run in progress; it lives for one run.
extern AnswerLog answerLog;

// Empties the listing, clears both flags and creates the answer file empty
// ("sim_zem.asw" in the current directory unless a path is given).
// False when the file cannot be created: the run must not start.
bool openAnswerLog(const char* path = ANSWER_FILE_NAME);
// The same on a stream that is open already (an answer file named on the
// command line, a pipe, standard output): closeWhenDone says whether
// closeAnswerLog closes it or only flushes it.
void openAnswerLogOn(std::FILE* stream, bool closeWhenDone);
// The path F2 writes: "sim_zem.asw" in the current directory, found as the
// program finds its own names (an existing "SIM_ZEM.ASW" is that file).
std::string answerFileHostPath();
// Writes the statement and a line end to the file and keeps a copy of it for
// the listing while there is room.
void logStatement(std::string_view text);
// Closes (or flushes) the file; a write that failed, then or before, is kept
// in writeError.
void closeAnswerLog();
// Frees the listing copies.
void releaseListing();

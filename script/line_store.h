#pragma once
// The store of one script: a block of fixed-size line records. The editor
// keeps the store of its editing run (editor/session_store.h); `check`,
// `simulate`, `paths` and the language server each read a script into a
// store of their own.
#include <cstdint>
#include <memory>

#include "script/script_line.h"

constexpr int STORE_MAX_LINES = 1000;

// The number of records a store gets when freeBytes can still be allocated:
// N = freeBytes / SCRIPT_LINE_BYTES; 1000 when N is above 1050, else N - 50
// (zero or less: no room), so that 50 records' worth stays free for the rest.
std::int32_t capacityFor(std::uint64_t freeBytes);

struct LineStore {
    // capacity records, plus one spare blank record after them: the cursor may
    // stand on index count, and that index must be a record even when
    // count == capacity.
    std::unique_ptr<ScriptLine[]> lines;
    std::int16_t count = 0;
    std::int32_t capacity = 0;
    // The lines of the file the store was read from, as far as it was read
    // (the line of the last record stored); 0 for a new script.
    std::int32_t fileLines = 0;

    // Sizes the store by the memory free now, makes every record a blank line
    // and sets count to 0: false, and no store, when there is no room. What
    // then happens is the caller's to decide (the editor ends the program).
    bool allocate();
    // The same for a given free-memory figure (the tests choose it).
    bool allocate(std::uint64_t freeBytes);
    // Frees the records; the store is empty with capacity 0 afterwards.
    void release();

    bool isFull() const { return count >= capacity; }

    // Lines at .. count - 1 (and the blank record at count) move n places
    // on, and count grows by n. The n places keep what they held; the caller
    // writes them. Needs count + n <= capacity.
    void openPlaces(int at, int n);
    // Lines first .. first + n - 1 leave the script: the later lines move n
    // places towards the start, the records freed at the end become blank
    // lines, and count drops by n.
    void removeLines(int first, int n);
};

// Lines first .. first + n - 1 become lines of no file line, as lines made
// in the editor are.
void clearFileLines(LineStore& store, int first, int n);

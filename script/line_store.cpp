/*
 * Sizes, fills and edits the block of records behind a LineStore. Allocation turns a free-memory
 * figure into a capacity and blanks the records; opening and removing places then shift records
 * inside that fixed block and change count but not capacity. Neither shift checks its arguments,
 * so callers must keep them in range.
 */
#include "script/line_store.h"

#include <algorithm>
#include <new>

#include "platform/host_memory.h"

std::int32_t capacityFor(std::uint64_t freeBytes) {
    // 23,700 free bytes make 100 records, hence a capacity of 50.
    std::uint64_t records = freeBytes / SCRIPT_LINE_BYTES;
    if (records > 1050) {
        return STORE_MAX_LINES;
    }
    // 50 records' worth of memory stays free for everything else.
    return static_cast<std::int32_t>(records) - 50;
}

bool LineStore::allocate() {
    return allocate(hostFreeMemoryBytes());
}

bool LineStore::allocate(std::uint64_t freeBytes) {
    release();
    std::int32_t wanted = capacityFor(freeBytes);
    if (wanted <= 0) {
        return false;
    }
    // Value-initialised: every byte zero, so every text is empty.
    lines.reset(new (std::nothrow) ScriptLine[wanted + 1]());
    if (!lines) {
        return false;
    }
    // Inclusive bound: the spare record needs its code too, since zero bytes alone would read as
    // CMD_ASK.
    for (std::int32_t i = 0; i <= wanted; ++i) {
        lines[i].code = CMD_TEXT;
    }
    capacity = wanted;
    count = 0;
    fileLines = 0;
    return true;
}

void LineStore::release() {
    lines.reset();
    count = 0;
    capacity = 0;
    fileLines = 0;
}

void LineStore::openPlaces(int at, int n) {
    // The store keeps a spare record after capacity, so index count + n exists.
    ScriptLine* records = lines.get();
    // Copied from the back because the ranges overlap.
    std::copy_backward(records + at, records + count + 1, records + count + 1 + n);
    count = static_cast<std::int16_t>(count + n);
}

void LineStore::removeLines(int first, int n) {
    ScriptLine* records = lines.get();
    std::copy(records + first + n, records + count, records + first);
    for (int i = count - n; i < count; ++i) {
        clearLine(records[i]);
    }
    count = static_cast<std::int16_t>(count - n);
}

void clearFileLines(LineStore& store, int first, int n) {
    for (int i = first; i < first + n; ++i) {
        store.lines[i].fileLine = 0;
    }
}

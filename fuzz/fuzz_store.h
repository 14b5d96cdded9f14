#pragma once
// The line stores of the fuzz targets: made once with room for a given number
// of lines, and blanked after each input for the next. Creating a store of a
// thousand records for every input would slow a fuzzer tenfold.
#include <cstdint>
#include <cstdlib>

#include "script/line_store.h"
#include "script/script_line.h"

// A store of capacity records: the free memory that gives that many, with
// the 50 records' worth the store leaves free.
inline LineStore storeOf(std::int32_t capacity) {
    LineStore store;
    if (!store.allocate(static_cast<std::uint64_t>(capacity + 50) * SCRIPT_LINE_BYTES)) {
        std::abort();
    }
    return store;
}

// Makes a used store as it was when created.
inline void blank(LineStore& store) {
    for (std::int32_t i = 0; i < store.count; ++i) {
        setLine(store.lines[i], CMD_TEXT, "");
    }
    store.count = 0;
}

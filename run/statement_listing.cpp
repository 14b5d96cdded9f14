/*
 * Keeps each statement as a NUL-terminated copy, which is read back up to its first NUL.
 */
#include "run/statement_listing.h"

#include <cstddef>
#include <cstring>
#include <new>

void StatementListing::add(std::string_view statement) {
    if (count >= LISTING_CAPACITY) {
        overflow = true;
        return;
    }
    // When memory runs out, nothrow gives null instead of an exception, so the run goes on with
    // the flag set.
    std::unique_ptr<char[]> copy(new (std::nothrow) char[statement.size() + 1]);
    if (!copy) {
        outOfMemory = true;
        return;
    }
    if (!statement.empty()) {
        std::memcpy(copy.get(), statement.data(), statement.size());
    }
    copy[statement.size()] = '\0';
    copies[static_cast<std::size_t>(count++)] = std::move(copy);
}

std::string_view StatementListing::statement(int entry) const {
    return copies[static_cast<std::size_t>(entry)].get();
}

// Leaves overflow and outOfMemory as they were.
void StatementListing::release() {
    for (auto& copy : copies) {
        copy.reset();
    }
    count = 0;
}

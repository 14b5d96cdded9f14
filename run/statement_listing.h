#pragma once
// The statements a run wrote, kept for the closing listing: copies of the
// first 50 in the order written, each in an allocation of its own, without
// the line end.
#include <array>
#include <memory>
#include <string_view>

constexpr int LISTING_CAPACITY = 50;

struct StatementListing {
    std::array<std::unique_ptr<char[]>, LISTING_CAPACITY> copies;
    int count = 0;             // how many copies are held
    bool overflow = false;     // a statement came after the 50th
    bool outOfMemory = false;  // a copy could not be allocated

    // Keeps a copy of the statement while there is room.
    void add(std::string_view statement);
    std::string_view statement(int entry) const;
    // Frees the copies.
    void release();
};

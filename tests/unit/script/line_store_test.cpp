/*
 * Checks how many script lines a store makes room for in a given amount of free memory, and the
 * state it is left in after allocating, releasing or finding no room. Handing allocate a number of
 * free bytes fixes the limit whatever the machine has. The records, count and capacity are checked
 * together, since a store without records must show 0 for both numbers.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "script/line_store.h"

namespace {

std::uint64_t recordsWorth(std::uint64_t records) {
    return records * SCRIPT_LINE_BYTES;
}

TEST(CapacityRule, KeepsFiftyRecordsFreeAndStopsAtAThousand) {
    struct Case {
        std::uint64_t freeBytes;
        std::int32_t capacity;
    };
    // Capacity is the number of whole records that fit, less 50, and at most 1000: a byte short of
    // 52 records is 51 whole ones, so 1. Under 50 records it goes negative, as -40 for 10, and is
    // not raised to 0.
    const Case cases[] = {
        {recordsWorth(51), 1},          {recordsWorth(52) - 1, 1},  // rounded down
        {recordsWorth(100), 50},        {recordsWorth(1049), 999},
        {recordsWorth(1050), 1000},     {recordsWorth(1051), 1000},
        {std::uint64_t{1} << 40, 1000}, {recordsWorth(50), 0},
        {recordsWorth(10), -40},        {0, -50},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(capacityFor(c.freeBytes), c.capacity) << c.freeBytes << " bytes";
    }
}

// The index upTo is included, so passing the capacity covers the spare record too.
void expectBlankRecords(const LineStore& store, int upTo) {
    for (int i = 0; i <= upTo; ++i) {
        ASSERT_EQ(store.lines[i].code, CMD_TEXT) << i;
        ASSERT_EQ(lineText(store.lines[i]), "") << i;
    }
}

TEST(LineStore, ANewStoreIsEmptyWithABlankRecordAtEveryIndex) {
    LineStore store;
    EXPECT_TRUE(store.allocate(recordsWorth(51)));
    EXPECT_EQ(store.capacity, 1);
    EXPECT_EQ(store.count, 0);
    // The spare record: index count exists even when the store is full.
    expectBlankRecords(store, 1);

    EXPECT_TRUE(store.allocate());  // this machine has memory to spare
    EXPECT_EQ(store.capacity, 1000);
    EXPECT_EQ(store.count, 0);
    expectBlankRecords(store, 1000);
}

TEST(LineStore, ReleaseLeavesNoRecords) {
    LineStore store;
    EXPECT_TRUE(store.allocate(recordsWorth(60)));
    store.count = 3;
    store.release();
    EXPECT_EQ(store.lines, nullptr);
    EXPECT_EQ(store.count, 0);
    EXPECT_EQ(store.capacity, 0);
    EXPECT_TRUE(store.allocate(recordsWorth(60)));
    EXPECT_EQ(store.capacity, 10);
}

// Without room the store says so and is left without records, whatever it
// held; ending the program is the editor's affair.
TEST(LineStore, NoRoomGivesNoStore) {
    // 51 records less a byte round down to 50, which leaves a capacity of 0 and so no store.
    for (std::uint64_t freeBytes : {recordsWorth(50), recordsWorth(51) - 1, std::uint64_t{0}}) {
        LineStore store;
        EXPECT_TRUE(store.allocate(recordsWorth(60)));
        store.count = 3;
        EXPECT_FALSE(store.allocate(freeBytes)) << freeBytes << " bytes";
        EXPECT_EQ(store.lines, nullptr);
        EXPECT_EQ(store.count, 0);
        EXPECT_EQ(store.capacity, 0);
    }
}

}  // namespace

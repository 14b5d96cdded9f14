/*
 * Checks how many script lines a store may hold for a given amount of free memory, and what
 * creating and releasing it leave behind. capacityFor turns bytes into a record count; create uses
 * that count to set up blank records, or ends the program when not even one fits. The failure case
 * runs on the screen fixture because that ending clears and presents the screen.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "app/fatal_error_screen.h"
#include "script/fatal_error.h"
#include "script/line_store.h"
#include "support/screen_fixture.h"

namespace {

std::uint64_t recordsWorth(std::uint64_t records) {
    return records * SCRIPT_LINE_BYTES;
}

// Capacity is the number of whole records that fit, less 50, and at most 1000: 1049 records give
// 999, and both 1050 and 1051 give 1000. The result is signed and may fall below zero, as with 10
// records and -40.
TEST(CapacityRule, KeepsFiftyRecordsFreeAndStopsAtAThousand) {
    struct Case {
        std::uint64_t freeBytes;
        std::int32_t capacity;
    };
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

// Includes index upTo itself, so passing the capacity also covers the spare record behind the last
// usable one.
void expectBlankRecords(const LineStore& store, int upTo) {
    for (int i = 0; i <= upTo; ++i) {
        ASSERT_EQ(store.lines[i].code, CMD_TEXT) << i;
        ASSERT_EQ(lineText(store.lines[i]), "") << i;
    }
}

TEST(LineStore, ANewStoreIsEmptyWithABlankRecordAtEveryIndex) {
    LineStore store;
    store.create(recordsWorth(51));
    EXPECT_EQ(store.capacity, 1);
    EXPECT_EQ(store.count, 0);
    // The spare record: index count exists even when the store is full.
    expectBlankRecords(store, 1);

    store.create();  // this machine has memory to spare
    EXPECT_EQ(store.capacity, 1000);
    EXPECT_EQ(store.count, 0);
    expectBlankRecords(store, 1000);
}

TEST(LineStore, ReleaseLeavesNoRecords) {
    LineStore store;
    store.create(recordsWorth(60));
    // Set by hand, so that the zero after release is a real change.
    store.count = 3;
    store.release();
    EXPECT_EQ(store.lines, nullptr);
    EXPECT_EQ(store.count, 0);
    EXPECT_EQ(store.capacity, 0);
    store.create(recordsWorth(60));
    EXPECT_EQ(store.capacity, 10);
}

using LineStoreFailure = ScreenTest;

TEST_F(LineStoreFailure, NoRoomEndsTheProgramOnABlankScreen) {
    setFatalErrorEnding(endOnFatalErrorScreen);  // as wireProgram does
    // All three leave a capacity below 1. One byte short of 51 records rounds down to 50, which
    // gives 0.
    for (std::uint64_t freeBytes : {recordsWorth(50), recordsWorth(51) - 1, std::uint64_t{0}}) {
        // Text and cursor are placed anew in each round, so the blank screen and the cursor at row
        // 24 must come from the ending.
        putText("left over", 3, 4, 79);
        setCursor(5, 5);
        int presents = terminal.presentCount;
        LineStore store;
        try {
            store.create(freeBytes);
            FAIL() << "the store was created with " << freeBytes << " bytes";
        } catch (const ProgramEnded& ended) {
            EXPECT_EQ(ended.end.status, 1);
            EXPECT_EQ(ended.end.output, "ERROR -- Unable to allocate memory");
        }
        for (int row = 0; row < SCREEN_ROWS; ++row) {
            EXPECT_EQ(rowText(row), std::string(SCREEN_COLS, ' '));
            EXPECT_TRUE(allAttr(row, 0, SCREEN_COLS - 1, ATTR_NORMAL));
        }
        EXPECT_GT(terminal.presentCount, presents);
        EXPECT_EQ(terminal.lastCursor.row, 24);
        EXPECT_EQ(terminal.lastCursor.col, 0);
    }
}

}  // namespace

/*
 * Checks how typed text is read as a number and held against a range. Leading blanks are skipped
 * and whatever follows the number is ignored, so "5x" counts as 5.
 */
#include "commands/number_check.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct NumberCase {
    const char* typing;
    std::optional<double> number;
};

TEST(LeadingNumber, ReadsTheDecimalNumberTheTypingStartsWith) {
    // {} stands for no number, which differs from 0: "0x10" gives 0 because reading stops at the
    // x.
    const NumberCase cases[] = {
        {"12", 12},  {" 7", 7},   {"  3.", 3}, {"2.5", 2.5}, {"5x", 5},   {"-1", -1},
        {"+4", 4},   {".5", 0.5}, {"1e3", 1},  {"0x10", 0},  {"", {}},    {"   ", {}},
        {"abc", {}}, {".", {}},   {"-", {}},   {"x5", {}},   {"inf", {}}, {"- 3", {}},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(leadingNumber(c.typing), c.number) << '"' << c.typing << '"';
    }
}

TEST(NumberInRange, TakesBothEndsAndComparesTheFraction) {
    EXPECT_TRUE(numberInRange("1", 1, 20));
    EXPECT_TRUE(numberInRange("20", 1, 20));
    EXPECT_TRUE(numberInRange("20.0", 1, 20));
    // Cutting the fraction off first would let 20.5 pass as 20.
    EXPECT_FALSE(numberInRange("20.5", 1, 20));
    EXPECT_FALSE(numberInRange("0.9", 1, 20));
    EXPECT_FALSE(numberInRange("0", 1, 20));
    EXPECT_FALSE(numberInRange("21", 1, 20));
    EXPECT_FALSE(numberInRange("ab", 1, 20));
    EXPECT_TRUE(numberInRange("0", 0, 32000));
    EXPECT_FALSE(numberInRange("-1", 0, 32000));
}

}  // namespace

/*
 * Checks the first step taken with a message body, from text to JSON, and the reading of integers
 * out of it. readMessage tells whole JSON from text that is no JSON and from JSON nested too
 * deeply, and in the last case still gives the outer members. integerOf accepts a number only if
 * it is whole and fits 32 bits.
 */
#include "lsp/protocol.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Outcome = ReadMessage::Outcome;

// A request whose params nest arrays levels deep (the params themselves one
// of them).
std::string nestedRequest(int levels) {
    // The id and the method stand before the nested params, and both can still be read when the
    // params go too deep.
    return R"({"jsonrpc":"2.0","id":7,"method":"m","params":)" + std::string(levels, '[') +
           std::string(levels, ']') + "}";
}

TEST(ReadMessage, NestingIsHeldToTheLimit) {
    // The message's own object is a level.
    const ReadMessage within = readMessage(nestedRequest(NESTING_LIMIT - 1));
    EXPECT_EQ(within.outcome, Outcome::Whole);
    EXPECT_EQ(within.json["id"], 7);

    // With the message's own object this makes one level more than the limit.
    const ReadMessage beyond = readMessage(nestedRequest(NESTING_LIMIT));
    EXPECT_EQ(beyond.outcome, Outcome::TooDeep);
    EXPECT_EQ(beyond.json["id"], 7);  // what lies within the limit is kept

    const ReadMessage deep = readMessage(nestedRequest(100000));
    EXPECT_EQ(deep.outcome, Outcome::TooDeep);
    EXPECT_EQ(deep.json["method"], "m");

    // Objects count as levels just as arrays do.
    std::string objects;
    for (int level = 0; level < 100000; ++level) {
        objects += R"({"a":)";
    }
    objects += "1" + std::string(100000, '}');
    EXPECT_EQ(readMessage(objects).outcome, Outcome::TooDeep);
}

TEST(ReadMessage, WhatIsNoJsonIsToldApart) {
    EXPECT_EQ(readMessage(R"({"jsonrpc": )").outcome, Outcome::NotJson);
    EXPECT_EQ(readMessage("").outcome, Outcome::NotJson);
    // An array is no request, but it is sound JSON, and this step judges nothing else.
    EXPECT_EQ(readMessage("[1, 2]").outcome, Outcome::Whole);
}

TEST(IntegerOf, TakesTheProtocolsThirtyTwoBits) {
    const struct {
        const char* json;
        std::optional<int> value;
    } cases[] = {
        {"0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"1099511627776", std::nullopt},         // 2^40, which once wrapped to 0
        {"18446744073709551615", std::nullopt},  // 2^64 - 1, which int64 takes for -1
        {"1.5", std::nullopt},
        {"\"1\"", std::nullopt},
        {"null", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(integerOf(Json::parse(c.json)), c.value) << c.json;
    }
}

}  // namespace

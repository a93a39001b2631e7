/*
 * Checks how a loosely typed value turns into text, truth, numbers and records. Plain values
 * convert with a fallback where the content does not fit, while records are shared objects whose
 * keys keep their order. Much of this is table or loop driven, so a new edge case is usually one
 * more entry.
 */
#include "platform/core/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::Value;

// Small numbers switch to exponent form between 0.000001 and 1e-7, and 1e21 is already written
// with one. The sum of 0.1 and 0.2 needs all 17 digits to read back as the same double.
TEST(ValueTest, numbersPrintInShortestRoundTripForm) {
    struct Case {
        double number;
        const char* text;
    } cases[] = {
        {0.5, "0.5"},
        {5, "5"},
        {1e21, "1e+21"},
        {1.5e-7, "1.5e-7"},
        {123456789012, "123456789012"},
        {-2.25, "-2.25"},
        {0.000001, "0.000001"},
        {1e-7, "1e-7"},
        {100, "100"},
        {0.1 + 0.2, "0.30000000000000004"},
        {std::nan(""), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {0, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Value(c.number).asString(), c.text) << c.text;
}

TEST(ValueTest, truthinessFollowsLooseRules) {
    EXPECT_FALSE(Value().truthy());
    EXPECT_FALSE(Value(nullptr).truthy());
    EXPECT_FALSE(Value(0).truthy());
    EXPECT_FALSE(Value(std::nan("")).truthy());
    EXPECT_FALSE(Value("").truthy());
    EXPECT_FALSE(Value(false).truthy());
    // Any non-empty string counts as true, even one that reads as zero; the number 0 does not.
    EXPECT_TRUE(Value("0").truthy());
    EXPECT_TRUE(Value::newRecord().truthy());
    EXPECT_TRUE(Value(-1).truthy());
}

TEST(ValueTest, recordsAreSharedByReference) {
    Value params = Value::newRecord();
    Value copy = params;
    // The write goes through the copy and is read through the original, so copying a value must
    // not copy its record.
    copy.set("parentContent", 7);
    EXPECT_EQ(params.get("parentContent").asInt(), 7);
    EXPECT_TRUE(params == copy);
    EXPECT_FALSE(params == Value::newRecord());
}

TEST(ValueTest, recordKeepsInsertionOrderAndReplacesInPlace) {
    Value r = platform::record({{"b", 1}, {"a", 2}});
    // Setting a key that exists changes its value but keeps its place, so "b" stays at index 0 and
    // "c" goes to the end.
    r.set("b", 3);
    r.set("c", 4);
    const auto& e = r.record()->entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].first, "b");
    EXPECT_EQ(e[0].second.asInt(), 3);
    EXPECT_EQ(e[2].first, "c");
    EXPECT_TRUE(r.record()->remove("a"));
    EXPECT_FALSE(r.has("a"));
}

// Past a few keys the record looks keys up through its index: it must stay true to the
// entries through replacing and removing, also across the size where the index starts.
TEST(ValueTest, largeRecordsFindEveryKeyThroughReplacesAndRemoves) {
    for (int count : {3, 15, 16, 17, 200}) {
        SCOPED_TRACE(count);
        Value r = Value::newRecord();
        for (int i = 0; i < count; ++i) r.set("k" + std::to_string(i), i);
        r.set("k1", -1);
        EXPECT_TRUE(r.record()->remove("k0"));
        EXPECT_FALSE(r.record()->remove("k0"));
        // Removing and then setting a key counts as a new insertion, so the size is back to count
        // but "k0" is now last.
        r.set("k0", 100);  // back at the end
        ASSERT_EQ(r.record()->size(), static_cast<size_t>(count));
        EXPECT_EQ(r.record()->entries().back().first, "k0");
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(r.get("k" + std::to_string(i)).asInt(), i == 0 ? 100 : i == 1 ? -1 : i) << i;
        EXPECT_FALSE(r.has("k" + std::to_string(count)));
        const auto& e = r.record()->entries();
        // Looking up by key has to agree with the entry list, which fails if positions go stale
        // after the removal at the front.
        for (size_t i = 0; i < e.size(); ++i) EXPECT_EQ(r.get(e[i].first), e[i].second) << e[i].first;
    }
}

TEST(ValueTest, conversionsFallBackOnOtherKinds) {
    EXPECT_EQ(Value("12.5").asNumber(), 12.5);
    // A number followed by other text is not read in part: the result is the fallback -1, not 12.
    EXPECT_EQ(Value("12px").asNumber(-1), -1);
    EXPECT_TRUE(Value("true").asBool());
    EXPECT_TRUE(Value("maybe").asBool(true));
    EXPECT_EQ(Value().asInt(9), 9);
}

#include "puzzleAdventure/data/RecordList.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::Value;
using puzzleAdventure::data::RecordList;

namespace {
// A list as the store gives it back: a record keyed by index, its values texts.
Value readBack(std::initializer_list<const char*> texts) {
    Value out = Value::newRecord();
    int i = 0;
    for (const char* text : texts) out.set(std::to_string(i++), Value(text));
    return out;
}
}  // namespace

// Absent, empty and foreign values read alike as no entries; a list and its read-back form
// read the same; the count bounds what is read.
TEST(RecordListTest, entriesOfEveryFormAList) {
    EXPECT_TRUE(RecordList::entries(Value(), 8).empty());
    EXPECT_TRUE(RecordList::entries(Value::newRecord(), 8).empty());
    EXPECT_TRUE(RecordList::entries(Value("1,2"), 8).empty());
    Value list = Value::newList();
    for (int i : {4, 5, 6}) list.list()->push(Value(i));
    EXPECT_EQ(RecordList::entries(list, 8).size(), 3u);
    EXPECT_EQ(RecordList::entries(readBack({"4", "5", "6"}), 8).size(), 3u);
    EXPECT_EQ(RecordList::entries(readBack({"4", "5", "6"}), 2).size(), 2u);
    Value gap = readBack({"4"});
    gap.set("2", Value("6"));
    EXPECT_EQ(RecordList::entries(gap, 8).size(), 1u) << "stops at the first missing index";
}

TEST(RecordListTest, numbersReadTheStoresTextsWhole) {
    const struct {
        Value entry;
        std::optional<double> want;  // NaN checked apart
    } cases[] = {
        {Value(3.5), 3.5},
        {Value("-90"), -90.0},
        {Value("1e2"), 100.0},
        {Value("Infinity"), INFINITY},
        {Value("-Infinity"), -INFINITY},
        {Value("12px"), std::nullopt},
        {Value(""), std::nullopt},
        {Value(" 1"), std::nullopt},
        {Value("0x10"), std::nullopt},
        {Value("inf"), std::nullopt},
        {Value(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry.asString());
        EXPECT_EQ(RecordList::number(c.entry), c.want);
    }
    auto nan = RecordList::number(Value("NaN"));
    ASSERT_TRUE(nan);
    EXPECT_TRUE(std::isnan(*nan));
    EXPECT_EQ(RecordList::numbers(readBack({"1", "0", "1"}), 3), (std::vector<double>{1, 0, 1}));
    EXPECT_FALSE(RecordList::numbers(readBack({"1", "0"}), 3)) << "a short list";
    EXPECT_FALSE(RecordList::numbers(readBack({"1", "0", "1", "1"}), 3)) << "a long list";
    EXPECT_FALSE(RecordList::numbers(readBack({"1", "x", "1"}), 3)) << "an entry that is no number";
}

/*
 * Checks the helpers that read a field with a fallback, copy entries between records and objects,
 * bind trailing arguments and fill text templates. A small object with two properties stands in
 * for the sound types, so field reading and copying run against a declared-property object as well
 * as free records. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "sdk/core/BaseObject.h"
#include "sdk/utils/CommonUtils.h"

using platform::Value;
using sdk::utils::CommonUtils;

namespace {
// An object with two declared properties, as the sound types have.
struct Channel : sdk::core::BaseObject {
    double volume = 1;
    bool muted = false;
    // copyObject relies on these names when the object is the source: a property left out here
    // would be missing from the copied record, even if property() answers it.
    std::vector<std::string> alloted() const override { return {"muted", "volume"}; }
    std::optional<Value> property(const std::string& name) const override {
        if (name == "volume") return Value(volume);
        if (name == "muted") return Value(muted);
        return std::nullopt;
    }
    bool setProperty(const std::string& name, const Value& v) override {
        // The comma operator makes the answer true whatever was stored. Returning the assignment
        // itself would turn a volume of 0 into false, which reads as an unknown property.
        if (name == "volume") return volume = v.asNumber(volume), true;
        if (name == "muted") return muted = v.asBool(muted), true;
        return false;
    }
};
}  // namespace

TEST(CommonUtilsTest, getFieldSafeAnswersOwnEntriesEvenWhenFalse) {
    // Both entries are falsy but present, so a lookup that tested the value instead of the key
    // would wrongly give the fallback.
    auto params = platform::record({{"createdImmediately", false}, {"parentContent", nullptr}});
    EXPECT_EQ(CommonUtils::getFieldSafe(params, "createdImmediately", true), Value(false));
    EXPECT_TRUE(CommonUtils::getFieldSafe(params, "parentContent", 5).isNull());
    EXPECT_EQ(CommonUtils::getFieldSafe(params, "childIndex", -1), Value(-1));
    EXPECT_EQ(CommonUtils::getFieldSafe(Value(), "childIndex", 3), Value(3));
    // A text is not searched for fields: the fallback 0 comes back, not the length 4.
    EXPECT_EQ(CommonUtils::getFieldSafe("text", "length", 0), Value(0));
    auto channel = std::make_shared<Channel>();
    EXPECT_EQ(CommonUtils::getFieldSafe(channel, "volume"), Value(1));
    EXPECT_EQ(CommonUtils::getFieldSafe(channel, "pan", 0.5), Value(0.5));
}

TEST(CommonUtilsTest, copyObjectMovesDeclaredPropertiesAndFreeEntries) {
    EXPECT_TRUE(CommonUtils::copyObject(Value(), Value::newRecord()).isUndefined());

    auto channel = std::make_shared<Channel>();
    channel->volume = 0.25;
    // The target may also be a callable that makes it. The two entries expected below are the two
    // names that alloted() gives.
    Value asRecord = CommonUtils::copyObject(channel, [] { return Value::newRecord(); });
    ASSERT_TRUE(asRecord.isRecord());
    EXPECT_EQ(asRecord.record()->entries().size(), 2u);
    EXPECT_EQ(asRecord.get("volume"), Value(0.25));
    EXPECT_EQ(asRecord.get("muted"), Value(false));

    // A stored record holds texts; the declared property converts them.
    auto restored = std::make_shared<Channel>();
    // The texts pass through setProperty, so "0.5" is stored as the number 0.5 and "true" as a
    // flag. The result holds the very object passed in, filled in place.
    Value result = CommonUtils::copyObject(platform::record({{"volume", "0.5"}, {"muted", "true"}}), restored);
    EXPECT_EQ(result.object(), restored);
    EXPECT_EQ(restored->volume, 0.5);
    EXPECT_TRUE(restored->muted);
}

TEST(CommonUtilsTest, delegateAppendsItsBoundArguments) {
    std::vector<std::string> calls;
    auto onLoaded = [&](const std::string& event, const std::string& sound) { calls.push_back(event + ":" + sound); };
    // The bound argument follows those of the call: event is "complete" and sound is "click",
    // hence "complete:click".
    auto bound = CommonUtils::delegate(onLoaded, std::string("click"));
    bound(std::string("complete"));
    EXPECT_EQ(calls, (std::vector<std::string>{"complete:click"}));
}

// One replacement is made per key, so a second %%a%% stays, as do placeholders without a value.
// Inserted text is not scanned again, which keeps the last case from looping on its own
// placeholder.
TEST(CommonUtilsTest, formatTemplateStringFillsTheFirstPlaceholderOfEachKey) {
    struct Case {
        const char* text;
        Value values;
        const char* expected;
    } cases[] = {
        {"%%a%% and %%a%%", platform::record({{"a", "x"}}), "x and %%a%%"},
        {"Saves of %%name%% are damaged", platform::record({{"name", "Ann, Bob"}}), "Saves of Ann, Bob are damaged"},
        {"%%items_number%% left in %%color%%", platform::record({{"items_number", 3}}), "3 left in %%color%%"},
        {"no placeholder", platform::record({{"a", "x"}}), "no placeholder"},
        {"%%a%%", platform::record({{"a", "%%a%%!"}}), "%%a%%!"},
    };
    for (const auto& c : cases) EXPECT_EQ(CommonUtils::formatTemplateString(c.text, c.values), c.expected) << c.text;
}

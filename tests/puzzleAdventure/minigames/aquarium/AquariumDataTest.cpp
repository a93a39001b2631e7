#include <gtest/gtest.h>

#include <string>

#include "puzzleAdventure/minigames/aquarium/AquariumData.h"

using platform::Value;
using puzzleAdventure::minigames::aquarium::AquariumData;
using puzzleAdventure::minigames::aquarium::AquariumPosition;
using puzzleAdventure::minigames::aquarium::BodyState;

namespace {

Value pose(Value x, Value y, Value angle) {
    Value v = Value::newRecord();
    v.set("x", x);
    v.set("y", y);
    v.set("angle", angle);
    return v;
}

// The form a record has after the store read it back: every number a text.
Value readBack(const std::string& mx, const std::string& cx, const std::string& roomX) {
    Value v = Value::newRecord();
    v.set("magnet", pose(Value(mx), Value("12.5"), Value("0.25")));
    v.set("coin", pose(Value(cx), Value("12.30045987811336"), Value("0")));
    v.set("roomX", Value(roomX));
    return v;
}

}  // namespace

// The record's exact shape: magnet and coin as {x, y, angle}, then the scroll; it reads back
// from its own form and from the store's, where every number is a text.
TEST(AquariumDataTest, thePositionKeepsBothBodiesAndTheScroll) {
    const AquariumPosition written{{-3.5, 12.5, 0.25}, {21.38725006940602, 12.30045987811336, 0}, 540};
    const Value v = written.toValue();
    ASSERT_TRUE(v.isRecord());
    EXPECT_EQ(v.get("magnet").get("x").asNumber(), -3.5);
    EXPECT_EQ(v.get("magnet").get("angle").asNumber(), 0.25);
    EXPECT_EQ(v.get("coin").get("y").asNumber(), 12.30045987811336);
    EXPECT_EQ(v.get("roomX").asNumber(), 540);
    std::string why;
    auto again = AquariumPosition::fromValue(v, why);
    ASSERT_TRUE(again) << why;
    EXPECT_EQ(again->magnet, written.magnet);
    EXPECT_EQ(again->coin, written.coin);
    EXPECT_EQ(again->roomX, 540);

    auto texts = AquariumPosition::fromValue(readBack("-3.5", "21.38725006940602", "2558"), why);
    ASSERT_TRUE(texts) << why;
    EXPECT_EQ(texts->magnet, (BodyState{-3.5, 12.5, 0.25}));
    EXPECT_EQ(texts->coin.x, 21.38725006940602);
    EXPECT_EQ(texts->roomX, 2558);
}

// A damaged or foreign position is refused with its reason: a missing body, a value that is no
// number, a body outside the world, a scroll outside 0 to 2558.
TEST(AquariumDataTest, aDamagedPositionIsRefused) {
    Value noMagnet = readBack("1", "1", "0");
    noMagnet.set("magnet", Value());
    Value noScroll = readBack("1", "1", "0");
    noScroll.set("roomX", Value());
    Value angleWord = readBack("1", "1", "0");
    angleWord.set("coin", pose(Value("1"), Value("1"), Value("turned")));
    struct Case {
        const char* what;
        Value stored;
        const char* reason;
    } cases[] = {
        {"no record", Value("aquarium"), "no record"},
        {"no magnet", noMagnet, "magnet has no pose"},
        {"a word for x", readBack("left", "1", "0"), "magnet's pose"},
        {"a word for an angle", angleWord, "coin's pose"},
        {"NaN", readBack("NaN", "1", "0"), "magnet's pose"},
        {"outside the world", readBack("1", "100.5", "0"), "coin's pose"},
        {"scroll below 0", readBack("1", "1", "-1"), "scroll"},
        {"scroll past the end", readBack("1", "1", "2558.5"), "scroll"},
        {"no scroll", noScroll, "scroll"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(AquariumPosition::fromValue(c.stored, why)) << c.what;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
    }
}

// Read back from the store, the record copies its own key; without it the key stays absent.
TEST(AquariumDataTest, parsingCopiesTheOwnKey) {
    AquariumData data;
    EXPECT_TRUE(data.getPosition().isNone());
    Value stored = Value::newRecord();
    stored.set(AquariumData::DT_NUMBERS, readBack("1", "2", "3"));
    stored.set("containers_filled", Value("true"));
    data.parseSaveData(stored);
    std::string why;
    auto position = AquariumPosition::fromValue(data.getPosition(), why);
    ASSERT_TRUE(position) << why;
    EXPECT_EQ(position->coin.x, 2);
    EXPECT_EQ(position->roomX, 3);

    AquariumData empty;
    empty.parseSaveData(Value());
    EXPECT_TRUE(empty.getPosition().isNone());
}

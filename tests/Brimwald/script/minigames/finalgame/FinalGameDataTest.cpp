#include <gtest/gtest.h>

#include "Brimwald/script/minigames/finalgame/FinalGameData.h"

using Brimwald::script::minigames::finalgame::FinalGameData;
using platform::Value;

// The record reads its key back with the two-stage minigame's own, and is empty without it.
TEST(FinalGameData, readsItsArrangementBack) {
    Value position = Value::newRecord();
    position.set("level", Value("2"));
    Value stored = Value::newRecord();
    stored.set(FinalGameData::DT_FINALGAME, position);
    stored.set("containers_filled", Value(true));
    FinalGameData record;
    record.parseSaveData(stored);
    EXPECT_TRUE(record.areContainersFilled());
    EXPECT_EQ(record.getPosition().get("level").asString(), "2");

    FinalGameData fresh;
    fresh.parseSaveData(Value::newRecord());
    EXPECT_TRUE(fresh.getPosition().isNone());
}

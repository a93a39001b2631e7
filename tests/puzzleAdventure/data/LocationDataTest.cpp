/*
 * Checks how location, minigame and hidden-object records travel between memory and the profile
 * store. A record gets a storage id and a store name, is changed through its setters and written
 * by save; the tests then read the store directly or load a second record with the same id. Item
 * records hang on a location record and are written with it under numeric keys. Those numbers come
 * from the static UniqueIDGenerator, so tests that check the keys clear it before asking for
 * items.
 */
#include <gtest/gtest.h>

#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/support/Framework.h"

using platform::Value;
using puzzleAdventure::data::HiddenObjLocationData;
using puzzleAdventure::data::ItemData;
using puzzleAdventure::data::LocationData;
using puzzleAdventure::data::MinigameData;
using puzzleAdventure::data::StatedItemData;
using puzzleAdventure::tools::UniqueIDGenerator;
using sdk::managers::PlayerInteractionMgr;
using sdk::managers::SaveMgr;

namespace {

// These factories decide the type of an item record when getItemData makes one; the casts in the
// tests rely on the matching factory having been used first.
auto itemSave = [] { return std::make_unique<ItemData>(); };
auto statedSave = [] { return std::make_unique<StatedItemData>(); };

/// A record of `type` in "settings0", made the way the profile record makes it.
template <class Record>
std::unique_ptr<Record> recordOf(unsigned type) {
    auto r = std::make_unique<Record>();
    r->setStorageId(type);
    r->setStorageName("settings0");
    return r;
}

// Reads the store itself rather than a record's memory, so an expectation on the result proves
// that save wrote. The load status is dropped, and the result starts as an empty record.
Value stored(unsigned type) {
    Value out = Value::newRecord();
    SaveMgr::GetInstance().LoadData(type, out, "settings0");
    return out;
}

}  // namespace

TEST(LocationDataTest, aLocationNeverStoredLoadsDefaultsAndKeepsWritingItsItems) {
    test::Framework fw;
    // With the ids cleared, the first item asked for gets key 1 in the store, which the lookups
    // below depend on.
    UniqueIDGenerator::clearIds();
    auto hall = recordOf<LocationData>(2);
    auto& door = dynamic_cast<StatedItemData&>(hall->getItemData("door", statedSave));
    // The second factory is not used here: the path is already known, so the StatedItemData made
    // for door comes back whatever type the caller offers.
    EXPECT_EQ(&hall->getItemData("DOOR", itemSave), &door) << "equal clip paths share one record";
    EXPECT_EQ(hall->load(), SaveMgr::LOAD_DATA_EMPTY);
    EXPECT_FALSE(hall->isVisited());
    EXPECT_FALSE(hall->getMusikParam());
    hall->save();
    EXPECT_EQ(stored(2).get("1").asString(), "0%%0%%0%%0");

    door.setState(2);
    hall->setVisited(true);
    hall->save();
    // The ids are not cleared again, so door still maps to key 1 and the second record finds the
    // text the first one wrote.
    auto again = recordOf<LocationData>(2);
    auto& doorAgain = dynamic_cast<StatedItemData&>(again->getItemData("door", statedSave));
    ASSERT_EQ(again->load(), SaveMgr::LOAD_DATA_OK);
    EXPECT_TRUE(again->isVisited());
    EXPECT_EQ(doorAgain.getState(), 2);
    // Restored item records count as changed: the next save writes the record though nothing moved.
    PlayerInteractionMgr::GetInstance().SaveData("settings0", 2, "<data visited=\"false\"/>");
    again->save();
    EXPECT_EQ(stored(2).get("visited").asBool(), true);
}

TEST(LocationDataTest, minigameAndHiddenObjectKeysReadBackByKind) {
    test::Framework fw;
    auto& medium = PlayerInteractionMgr::GetInstance();
    medium.SaveData("settings0", 3, "<data solved=\"true\"/>");
    auto mg = recordOf<MinigameData>(3);
    mg->load();
    EXPECT_TRUE(mg->isSolved());
    EXPECT_EQ(mg->getSkipTime(), 0u);
    EXPECT_FALSE(mg->isBtnSkipShown());

    struct Case {
        const char* itms;
        std::vector<int> set;
        bool logged;
    } cases[] = {{"3,0,5", {3, 0, 5}, false}, {"", {}, false}, {"3,x,5", {3, 5}, true}, {"x", {}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.itms);
        // The log gathers lines across the cases; without clearing it, a leftover complaint from
        // 3,x,5 would satisfy the check for x.
        fw.log.lines.clear();
        medium.SaveData("settings0", 4, std::string("<data itms=\"") + c.itms + "\" itms_first=\"1,2\" solved=\"1\"/>");
        auto ho = recordOf<HiddenObjLocationData>(4);
        EXPECT_EQ(ho->load(), SaveMgr::LOAD_DATA_OK);
        // Parts that are no numbers are dropped and the others keep their order: 3,x,5 gives 3 and
        // 5, and x alone gives an empty set, while the load still reports success.
        EXPECT_EQ(ho->getSet(), c.set);
        EXPECT_EQ(ho->getFirstSet(), (std::vector<int>{1, 2}));
        EXPECT_TRUE(ho->isSolved());
        EXPECT_EQ(fw.log.contains("HiddenObjLocationData::parseSaveData, Wrong save data"), c.logged);
        std::vector<int> more = ho->getSet();
        more.push_back(9);
        ho->setSet(more);
        ho->setHint(true);
        ho->save();
        std::string written;
        // Builds the text the store should hold, with commas only between numbers: 3,5 and the
        // added 9 give 3,5,9, and the empty set gives 9.
        for (int n : more) written += (written.empty() ? "" : ",") + std::to_string(n);
        EXPECT_EQ(stored(4).get("itms").asString(), written);
        EXPECT_EQ(stored(4).get("solved").asBool(), true);
    }
}

// A record already written writes again when only one of its items changed since, as when an
// item is taken on a later visit.
TEST(LocationDataTest, anItemChangedAfterTheRecordWasWrittenWritesTheRecordAgain) {
    test::Framework fw;
    UniqueIDGenerator::clearIds();
    auto hall = recordOf<LocationData>(2);
    auto& key = dynamic_cast<ItemData&>(hall->getItemData("key", itemSave));
    // Asked for second, the door gets key 2, which lets the checks below tell its text from the
    // key's.
    hall->getItemData("door", statedSave);
    hall->setVisited(true);
    hall->save();
    ASSERT_EQ(stored(2).get("1").asString(), "0%%0%%0");

    key.setFound(true);
    hall->save();
    EXPECT_EQ(stored(2).get("1").asString(), "1%%0%%0") << "the key taken";
    EXPECT_EQ(stored(2).get("2").asString(), "0%%0%%0%%0") << "the door as it was";
    auto again = recordOf<LocationData>(2);
    auto& keyAgain = dynamic_cast<ItemData&>(again->getItemData("key", itemSave));
    ASSERT_EQ(again->load(), SaveMgr::LOAD_DATA_OK);
    EXPECT_TRUE(keyAgain.getFound());
    EXPECT_TRUE(again->isVisited());
}

// A record already written writes again after any edit of its sets, and nothing else.
TEST(LocationDataTest, everyEditOfTheSetsMarksTheRecordChanged) {
    test::Framework fw;
    auto ho = recordOf<HiddenObjLocationData>(5);
    // This first save puts the defaults in the store, so each later write has to be caused by the
    // edit just before it.
    ho->save();
    ho->setSet({4, 1});
    ho->save();
    EXPECT_EQ(stored(5).get("itms").asString(), "4,1");
    ho->appendToFirstSet({4, 1});
    ho->save();
    EXPECT_EQ(stored(5).get("itms_first").asString(), "4,1");
    ho->clearSet();
    ho->save();
    EXPECT_EQ(stored(5).get("itms").asString(), "");
    EXPECT_EQ(recordOf<HiddenObjLocationData>(5)->getFirstSet(), (std::vector<int>{4, 1})) << "read on first use";
}

TEST(LocationDataTest, aRecordWritesToItsOwnStoreWhateverIsCurrent) {
    test::Framework fw;
    auto hall = recordOf<LocationData>(2);
    // The current store changes after the record was tied to settings0, so a save that followed
    // the current one would leave its data in settings1.
    SaveMgr::GetInstance().SetDataStorage("settings1");
    hall->setVisited(true);
    hall->save();
    Value other = Value::newRecord();
    EXPECT_EQ(SaveMgr::GetInstance().LoadData(2, other, "settings1"), SaveMgr::LOAD_DATA_EMPTY);
    EXPECT_TRUE(stored(2).get("visited").asBool());
}

// A record written before anything read it: the stored progress stays, and what was
// changed before the write is kept on top of it.
TEST(LocationDataTest, aRecordSavedBeforeItWasReadKeepsWhatIsStored) {
    test::Framework fw;
    UniqueIDGenerator::clearIds();
    SaveMgr::GetInstance().SaveData(
        3, platform::record({{"visited", true}, {"solved", true}, {"skipTime", 700}, {"1", "1%%0%%0%%2"}}),
        "settings0");
    auto lock = recordOf<MinigameData>(3);
    // The door in memory still has default values; had save written those without reading first,
    // the stored state 2 would be replaced by 0.
    lock->getItemData("door", statedSave);
    lock->setSkipTime(900);
    lock->save();
    Value after = stored(3);
    EXPECT_TRUE(after.get("visited").asBool());
    EXPECT_TRUE(after.get("solved").asBool());
    EXPECT_EQ(after.get("skipTime").asString(), "900") << "the change made before the read";
    EXPECT_EQ(after.get("1").asString(), "1%%0%%0%%2") << "the item record read back";
    EXPECT_EQ(lock->load(), SaveMgr::LOAD_DATA_OK) << "read once";
    EXPECT_EQ(lock->getSkipTime(), 900u);
}

// Records written by earlier versions kept the music position as a list, which came back from
// the store as a map of "0" and "1" texts; every shape reads as one position, and a position
// is written in one shape that reads back the same.
TEST(LocationDataTest, theMusicPositionReadsFromEveryStoredShapeAndRoundTrips) {
    test::Framework fw;
    using puzzleAdventure::sound::MusicPosition;
    struct Case {
        const char* what;
        const char* stored;
        std::optional<MusicPosition> read;
    } cases[] = {
        {"the one shape", R"(<data><musikParam name="Music4" time="30000.5"/></data>)",
         MusicPosition{"Music4", 30000.5}},
        {"the default", R"(<data><musikParam name="" time="0"/></data>)", std::nullopt},
        {"no position", R"(<data><musikParam name="Music4" time="0"/></data>)", std::nullopt},
        {"a position that is no number", R"(<data><musikParam name="Music4" time="soon"/></data>)", std::nullopt},
        {"a negative position", R"(<data><musikParam name="Music4" time="-5"/></data>)", std::nullopt},
        {"nothing kept", R"(<data visited="true"/>)", std::nullopt},
    };
    for (const Case& c : cases) {
        PlayerInteractionMgr::GetInstance().SaveData("settings0", 4, c.stored);
        auto hall = recordOf<LocationData>(4);
        ASSERT_EQ(hall->load(), SaveMgr::LOAD_DATA_OK) << c.what;
        // A position counts only with a numeric time above zero: 30000.5 is kept, while 0, -5 and
        // soon all read as none without failing the load.
        EXPECT_EQ(hall->getMusikParam(), c.read) << c.what;
    }

    // A list as earlier versions stored it, read back through the store, and the in-memory list.
    SaveMgr::GetInstance().SaveData(4, platform::record({{"musikParam", platform::list({"Music4", 1200})}}),
                                    "settings0");
    auto written = recordOf<LocationData>(4);
    ASSERT_EQ(written->load(), SaveMgr::LOAD_DATA_OK);
    EXPECT_EQ(written->getMusikParam(), (MusicPosition{"Music4", 1200}));
    auto hall = recordOf<LocationData>(4);
    // Parsed directly, the value arrives as a real list with a number in it, a shape that the trip
    // through the store does not give back.
    hall->parseSaveData(platform::record({{"musikParam", platform::list({"Music3", 1500})}}));
    EXPECT_EQ(hall->getMusikParam(), (MusicPosition{"Music3", 1500}));
    hall->parseSaveData(platform::record({{"musikParam", platform::record({{"0", "Music3"}, {"1", "1500"}})}}));
    EXPECT_EQ(hall->getMusikParam(), (MusicPosition{"Music3", 1500}));

    hall->setMusikParam(MusicPosition{"Music6", 4321.25});
    hall->save();
    auto again = recordOf<LocationData>(4);
    ASSERT_EQ(again->load(), SaveMgr::LOAD_DATA_OK);
    EXPECT_EQ(again->getMusikParam(), (MusicPosition{"Music6", 4321.25}));
    // Clearing has to reach the store as well: were the old entry left there, the next record
    // would load Music6 again.
    again->setMusikParam(std::nullopt);
    again->save();
    auto cleared = recordOf<LocationData>(4);
    cleared->load();
    EXPECT_FALSE(cleared->getMusikParam());
}

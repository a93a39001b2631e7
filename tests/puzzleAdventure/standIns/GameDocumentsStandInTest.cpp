#include <gtest/gtest.h>

#include "basegame/script/managers/GameUsersMgr.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/GameStandIns.h"
#include "puzzleAdventure/standIns/GameDocumentsStandIn.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/support/Framework.h"

using puzzleAdventure::data::FullSave;
using puzzleAdventure::standIns::GameDocumentsStandIn;
using puzzleAdventure::tools::OnFrameFuncCaller;
using puzzleAdventure::tools::UniqueIDGenerator;

namespace {

class GameDocumentsStandInTest : public ::testing::Test {
protected:
    // Dropping the stored settings keeps a test from resuming progress left by an earlier one. It
    // happens once per test, so a second record within the same test still finds what the first
    // one stored.
    GameDocumentsStandInTest() {
        basegame::script::managers::GameUsersMgr::GetInstance().AddUser("player");
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        puzzleAdventure::data::RoomRegistryStandIn::reset();
        // "Key" here and "key" in the hall differ only in case and are expected to share one
        // number.
        put("inventory", R"(<inventory><tools><item name="Key"/><item name="rope"/></tools></inventory>)");
        put("gameConfig",
            R"(<gameConfig default="hall"><rooms><room id="hall"/><room id="cellar"/><room id="HALL"/></rooms>
                             <minigames><minigame id="mgLock"/></minigames></gameConfig>)");
        put("hall", R"(<room><items><item name="door" movName="door_mc"/><item name="key"/></items></room>)");
        put("cellar", R"(<room><items><item name="lamp"/></items></room>)");
    }
    ~GameDocumentsStandInTest() override { puzzleAdventure::data::RoomRegistryStandIn::reset(); }

    static void put(const std::string& name, const std::string& text) {
        sdk::managers::DataMgr::GetInstance().SetData(name, sdk::data::Xml::parse(text));
    }
    /// What the loading screen queues, run to the end.
    static void build(FullSave* record) {
        // Numbering starts again from 1, so a second build in one test can be compared with the
        // first.
        UniqueIDGenerator::clearIds();
        OnFrameFuncCaller& queue = OnFrameFuncCaller::getInstance();
        // The inventory goes first because numbers follow the order of registration.
        queue.addRequest([] { GameDocumentsStandIn::buildInventory(); });
        if (record) queue.addRequest([record] { record->load(); });
        // The registry step is handed the queue itself and can add further steps, so the loop
        // below runs more steps than are queued here. The steps hold a bare pointer to the record,
        // which must outlive them.
        queue.addRequest([record, &queue] { GameDocumentsStandIn::buildRoomRegistry(record, queue); });
        for (int step = 0; step < 20; ++step) queue.step();
    }
    // Asking for an unknown name registers it under the next free number, so a lookup can itself
    // change the numbering.
    static std::string item(const char* name) {
        return UniqueIDGenerator::getObjectId(name, UniqueIDGenerator::ID_ITEM);
    }
    static std::string room(const char* id) {
        return UniqueIDGenerator::getObjectId(id, UniqueIDGenerator::ID_LOCATION);
    }

    test::Framework fw;
};

}  // namespace

TEST_F(GameDocumentsStandInTest, namesGetTheSameNumbersAtEveryStartInventoryFirstThenEachRoomInTurn) {
    for (int start = 0; start < 2; ++start) {
        FullSave record(FullSave::MODE_FULL, 0, false);
        build(&record);
        SCOPED_TRACE(start);
        // Inventory names, then each room's item names, then its clip paths; a repeated room is skipped.
        const std::pair<const char*, const char*> items[] = {
            {"key", "1"}, {"rope", "2"}, {"door", "3"}, {"door_mc", "4"}, {"lamp", "5"}};
        // Traced: Key 1, rope 2, then the hall's door 3; its key already has 1, so door_mc gets 4
        // and the cellar's lamp 5.
        for (const auto& [name, number] : items) EXPECT_EQ(item(name), number) << name;
        const std::pair<const char*, const char*> rooms[] = {{"hall", "1"}, {"cellar", "2"}, {"mgLock", "3"}};
        // Locations count apart from items. "HALL" repeats "hall" and takes no number, so mgLock
        // gets 3, not 4.
        for (const auto& [id, number] : rooms) EXPECT_EQ(room(id), number) << id;
    }
}

TEST_F(GameDocumentsStandInTest, enteringALocationMarksItsRecordAndResumesThereAfterARestart) {
    {
        FullSave record(FullSave::MODE_FULL, 0, false);
        build(&record);
        GameDocumentsStandIn::enterLocation(&record, "cellar");
    }
    GameDocumentsStandIn::closeGameFlow();
    // The first record is out of scope by now, so this one knows the cellar only from storage.
    FullSave record(FullSave::MODE_FULL, 0, false);
    build(&record);
    EXPECT_EQ(record.getLastLocation(), "cellar");
    auto* cellar =
        record.getLocationData("cellar", [] { return std::make_unique<puzzleAdventure::data::LocationData>(); });
    ASSERT_NE(cellar, nullptr);
    EXPECT_TRUE(cellar->isVisited());
    // The hall is the default room, yet building the registry alone does not mark it visited.
    EXPECT_FALSE(record.getLocationData("hall", [] { return std::make_unique<puzzleAdventure::data::LocationData>(); })
                     ->isVisited());
}

TEST_F(GameDocumentsStandInTest, enteringALocationOutsideTheRoomListStoresNothingOfIt) {
    FullSave record(FullSave::MODE_FULL, 0, false);
    build(&record);
    GameDocumentsStandIn::enterLocation(&record, "attic");
    // findObjectId only looks; getObjectId would register "attic" by asking.
    EXPECT_FALSE(UniqueIDGenerator::findObjectId("attic", UniqueIDGenerator::ID_LOCATION));
    EXPECT_TRUE(fw.log.contains("Location \"attic\" is not in the room list; nothing of it is stored."));
}

TEST_F(GameDocumentsStandInTest, missingDocumentsAreLoggedAndTheGameGoesOn) {
    // Empty values replace the documents that the fixture's constructor put.
    sdk::managers::DataMgr::GetInstance().SetData("inventory", platform::Value());
    sdk::managers::DataMgr::GetInstance().SetData("gameConfig", platform::Value());
    build(nullptr);
    // Had the inventory been read, Key and rope would hold 1 and 2, and door would get 3.
    EXPECT_EQ(item("door"), "1");  // nothing was registered before
    EXPECT_TRUE(fw.log.contains("No room list"));
}

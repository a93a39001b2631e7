#include <gtest/gtest.h>

#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/support/Framework.h"

using puzzleAdventure::tools::GameModeMgr;
using puzzleAdventure::tools::UniqueIDGenerator;

namespace {

constexpr int LOC = UniqueIDGenerator::ID_LOCATION;
constexpr int ITEM = UniqueIDGenerator::ID_ITEM;

const char* kInventory = R"(<inventory>
  <group><item name="Key"/><item name="rope"/></group>
  <group><item name="KEY"/><item name="lamp"/></group>
</inventory>)";
const char* kRooms = R"(<config>
  <rooms><room id="hall"/><room id="Cellar"/><room id="HALL"/></rooms>
  <minigames><minigame id="mgClock"/></minigames>
  <rooms><room id="attic"/></rooms>
</config>)";
const char* kHallRoom = R"(<room>
  <items><item name="door"/><item name="rope"/><item name="chest" movName="chest_mc">
    <item name="lid" movName="lid_mc"/></item><duplicate name="door2"/></items>
  <items><item name="vase"/></items>
</room>)";

struct Documents {
    pugi::xml_document inventory, rooms, hall;
    Documents() {
        inventory.load_string(kInventory);
        rooms.load_string(kRooms);
        hall.load_string(kHallRoom);
    }
};

/// One start of a game: the registry cleared, then the documents read in the game's order.
std::vector<std::pair<std::string, std::string>> start(const Documents& docs) {
    UniqueIDGenerator::clearIds();
    UniqueIDGenerator::registerInventoryNames(docs.inventory.document_element());
    for (const auto& location : UniqueIDGenerator::registerRoomList(docs.rooms.document_element()))
        if (location.id == "hall") UniqueIDGenerator::registerRoomFileNames(docs.hall.document_element());
    std::vector<std::pair<std::string, std::string>> numbers;
    for (const char* name : {"key", "rope", "lamp", "door", "chest", "lid", "vase", "chest_mc", "chest_mc.lid_mc"})
        numbers.emplace_back(name, UniqueIDGenerator::getObjectId(name, ITEM));
    for (const char* name : {"hall", "cellar", "attic", "mgclock"})
        numbers.emplace_back(name, UniqueIDGenerator::getObjectId(name, LOC));
    return numbers;
}

}  // namespace

TEST(UniqueIDGeneratorTest, numbersFollowTheDocumentsInOneFixedOrder) {
    test::Framework fw;
    Documents docs;
    auto first = start(docs);
    // Numbers asked during play in between must not move the next start's numbers.
    UniqueIDGenerator::getObjectId("picked up late", ITEM);
    auto second = start(docs);
    EXPECT_EQ(first, second);
    std::vector<std::pair<std::string, std::string>> expected = {
        {"key", "1"},     {"rope", "2"},     {"lamp", "3"},      {"door", "4"},      {"chest", "5"},
        {"lid", "7"},     {"vase", "6"},     {"chest_mc", "8"},  {"chest_mc.lid_mc", "9"},
        {"hall", "1"},    {"cellar", "2"},   {"attic", "3"},     {"mgclock", "4"}};
    EXPECT_EQ(first, expected);
    EXPECT_FALSE(UniqueIDGenerator::getNameById("10", ITEM)) << "door2 is a duplicate element";
    EXPECT_TRUE(fw.log.contains("Inventory item \"KEY\" is named twice; the first one is kept."));
    EXPECT_TRUE(fw.log.contains("Location \"HALL\" is listed twice; the first one is kept."));
}

TEST(UniqueIDGeneratorTest, namesCompareWithoutCaseAndKindsCountApart) {
    test::Framework fw;
    UniqueIDGenerator::clearIds();
    EXPECT_EQ(UniqueIDGenerator::getObjectId("Door", ITEM), "1");
    EXPECT_EQ(UniqueIDGenerator::getObjectId("door", ITEM), "1");
    EXPECT_EQ(UniqueIDGenerator::getObjectId("Hall", LOC), "1");
    EXPECT_EQ(UniqueIDGenerator::getObjectId("box", ITEM), "2");
    EXPECT_EQ(UniqueIDGenerator::getNameById("1", ITEM), "door");
    EXPECT_FALSE(UniqueIDGenerator::getNameById("2", LOC));
    EXPECT_FALSE(UniqueIDGenerator::getNameById("7", ITEM));
    UniqueIDGenerator::clearIds();
    EXPECT_FALSE(UniqueIDGenerator::getNameById("1", ITEM));
    EXPECT_EQ(UniqueIDGenerator::getObjectId("box", ITEM), "1");
}

TEST(GameModeMgrTest, onlyTheThreeModesAreTaken) {
    test::Framework fw;
    auto& modes = GameModeMgr::instance();
    EXPECT_EQ(modes.mode(), GameModeMgr::GAME_MODE_CASUAL);
    modes.setMode(GameModeMgr::GAME_MODE_HARDCORE);
    modes.setMode(2);
    EXPECT_EQ(modes.mode(), GameModeMgr::GAME_MODE_HARDCORE);
    EXPECT_TRUE(fw.log.contains("No difficulty mode 2; kept 3."));
}

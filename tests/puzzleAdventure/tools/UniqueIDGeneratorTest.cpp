/*
 * Checks that names from the game's documents get the same numbers at every start. A start clears
 * the registry, then reads the inventory, the room list and the room files in that order, because
 * numbers go out in the order in which new names are met. Items and locations count apart, so both
 * can have a number 1. The registry is static and asking for an unknown name adds it, so the
 * numbering tests clear it before they register or ask.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/support/Framework.h"

using puzzleAdventure::tools::GameModeMgr;
using puzzleAdventure::tools::UniqueIDGenerator;

namespace {

constexpr int LOC = UniqueIDGenerator::ID_LOCATION;
constexpr int ITEM = UniqueIDGenerator::ID_ITEM;

// Two groups with one name repeated in another case: Key takes 1, rope 2, KEY adds nothing but a
// log line, and lamp takes 3, so a refused duplicate leaves no gap.
const char* kInventory = R"(<inventory>
  <group><item name="Key"/><item name="rope"/></group>
  <group><item name="KEY"/><item name="lamp"/></group>
</inventory>)";
// A second rooms element stands after the minigames, yet attic gets 3 and mgClock 4: the rooms of
// both groups are numbered before the minigame. HALL repeats hall and uses up no number, which
// leaves 2 for Cellar.
const char* kRooms = R"(<config>
  <rooms><room id="hall"/><room id="Cellar"/><room id="HALL"/></rooms>
  <minigames><minigame id="mgClock"/></minigames>
  <rooms><room id="attic"/></rooms>
</config>)";
// Rope is known from the inventory and keeps 2. New names go level by level: door 4, chest 5 and
// vase 6 from both items elements, then the nested lid 7. The clip paths come last: chest_mc is 8,
// and the child's path, joined to its parent's by a dot, is 9.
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
    // These names are in the registry by now, so asking just reads them. Lid is asked for before
    // vase yet answers 7 against 6, which shows that the numbers come from the documents and not
    // from the order of this list.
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
        {"key", "1"},    {"rope", "2"},     {"lamp", "3"},
        {"door", "4"},   {"chest", "5"},    {"lid", "7"},
        {"vase", "6"},   {"chest_mc", "8"}, {"chest_mc.lid_mc", "9"},
        {"hall", "1"},   {"cellar", "2"},   {"attic", "3"},
        {"mgclock", "4"}};
    EXPECT_EQ(first, expected);
    // Nine item names are registered, so 10 is the first free number. The name picked up between
    // the starts had it and lost it when the registry was cleared.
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
    // One location exists, so 2 is free there although an item has it: the lookup by number is
    // kept apart by kind too.
    EXPECT_FALSE(UniqueIDGenerator::getNameById("2", LOC));
    EXPECT_FALSE(UniqueIDGenerator::getNameById("7", ITEM));
    UniqueIDGenerator::clearIds();
    EXPECT_FALSE(UniqueIDGenerator::getNameById("1", ITEM));
    EXPECT_EQ(UniqueIDGenerator::getObjectId("box", ITEM), "1");
}

TEST(UniqueIDGeneratorTest, namesFoldCaseByUnicode) {
    test::Framework fw;
    UniqueIDGenerator::clearIds();
    // The six pairs use up the numbers 1 to 6, so Olkanne below gets 7. They cover accents, a
    // ligature, a cedilla and Cyrillic, which folding of ASCII letters alone would leave apart. In
    // STRAßE the ß stays one letter and is not turned into ss.
    const struct {
        const char* first;
        const char* again;
    } pairs[] = {{"Ölkanne", "ölkanne"}, {"ÉCHELLE", "échelle"}, {"ŒUF", "œuf"},
                 {"STRAßE", "straße"},   {"ÇA", "ça"},           {"СВЕЧА", "свеча"}};
    for (const auto& p : pairs) {
        std::string number = UniqueIDGenerator::getObjectId(p.first, ITEM);
        EXPECT_EQ(UniqueIDGenerator::getObjectId(p.again, ITEM), number) << p.first;
        EXPECT_EQ(UniqueIDGenerator::getNameById(number, ITEM), p.again) << "stored folded";
    }
    EXPECT_EQ(UniqueIDGenerator::getObjectId("Olkanne", ITEM), "7") << "no accent is another name";
}

TEST(GameModeMgrTest, onlyTheThreeModesAreTaken) {
    test::Framework fw;
    auto& modes = GameModeMgr::instance();
    EXPECT_EQ(modes.mode(), GameModeMgr::GAME_MODE_CASUAL);
    modes.setMode(GameModeMgr::GAME_MODE_HARDCORE);
    // Mode 2 lies below the accepted 3, so a check against an upper bound would let it pass. The
    // refusal keeps the mode set last and does not fall back to CASUAL.
    modes.setMode(2);
    EXPECT_EQ(modes.mode(), GameModeMgr::GAME_MODE_HARDCORE);
    EXPECT_TRUE(fw.log.contains("No difficulty mode 2; kept 3."));
}

// The sample game's documents number the same way at every start; a location's clip
// paths come before the next location's names.
TEST(UniqueIDGeneratorTest, theSampleDocumentsGiveStableNumbers) {
    test::Framework fw;
    const std::string root = std::string(HOPA_TEST_DATA) + "/../../content/sample/";
    auto read = [&](const std::string& path, pugi::xml_document& doc) {
        // ASSERT_TRUE returns from the function it stands in and so needs one that returns void;
        // that is why the document is handed back through a reference.
        ASSERT_TRUE(doc.load_file((root + path).c_str())) << path;
    };
    pugi::xml_document inventory, rooms;
    read("basegame/xml/inventory.xml", inventory);
    read("basegame/xml/gameConfig.xml", rooms);
    auto oneStart = [&] {
        UniqueIDGenerator::clearIds();
        UniqueIDGenerator::registerInventoryNames(inventory.document_element());
        std::vector<std::string> ids;
        for (const auto& location : UniqueIDGenerator::registerRoomList(rooms.document_element())) {
            ids.push_back(location.id + "=" + UniqueIDGenerator::getObjectId(location.id, LOC));
            if (location.minigame) continue;
            pugi::xml_document room;
            read("basegame/xml/rooms/" + location.id + ".xml", room);
            UniqueIDGenerator::registerRoomFileNames(room.document_element());
        }
        // The number of names here is the 8 in the erase below; both must change together.
        for (const char* item : {"key", "coin", "door", "keyOnFloor", "door_mc", "back", "deskLamp", "portrait"})
            ids.push_back(std::string(item) + "=" + UniqueIDGenerator::getObjectId(item, ITEM));
        return ids;
    };
    auto first = oneStart();
    EXPECT_EQ(first, oneStart());
    // The story's world follows the older rooms, whose numbers stay: its first room is 24.
    const auto story = std::find(first.begin(), first.end(), "cablewayCar=24");
    // Without the entry, erase would get a range that begins at end(), which is undefined, so the
    // test has to stop here.
    ASSERT_NE(story, first.end());
    // Cuts from the story's first room up to the eight items at the end, which leaves 23 locations
    // and 8 items to compare.
    first.erase(story, first.begin() + (first.size() - 8));
    EXPECT_EQ(first, (std::vector<std::string>{"MINIGAMES=1",
                                               "PUZZLE_FRAMES=2",
                                               "VIDEOS=3",
                                               "HIDDEN_OBJECTS=4",
                                               "hallway=5",
                                               "study=6",
                                               "landing=7",
                                               "mgClock=8",
                                               "mgLock=9",
                                               "mgBook=10",
                                               "hoAttic=11",
                                               "tycoonsWard=12",
                                               "tycoonsMind=13",
                                               "stairs=14",
                                               "memory=15",
                                               "newsreel=16",
                                               "hoStoreroom=17",
                                               "hoCellar=18",
                                               "hoWorkshop=19",
                                               "hoCupboard=20",
                                               "hoGarden=21",
                                               "hoShelf=22",
                                               "hoCellarFragments=23",
                                               "key=1",
                                               "coin=4",
                                               "door=177",
                                               "keyOnFloor=198",
                                               "door_mc=199",
                                               "back=201",
                                               "deskLamp=212",
                                               "portrait=215"}));
}

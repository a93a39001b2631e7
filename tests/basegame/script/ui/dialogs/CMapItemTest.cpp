/*
 * Checks CMapItem's static functions, from its small naming and placing helpers up to its verdict
 * on whether a location is finished. The helpers are fed straight from tables of names and points.
 * For the verdict, each row builds its own rooms game: packages and XML data are written, the game
 * is started, and the room is then judged together with the shared flow manager. The data must be
 * complete before the start, since the rooms are made from it. The last test also registers a
 * scene class of its own, whose counts it sets by hand after the start.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "basegame/script/ui/dialogs/CMapItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/HiddenObjLocationLogic.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "sdk/core/ClassRegistry.h"

using basegame::script::ui::dialogs::CMapItem;

// The whole name has to match, in upper or lower case. "power" needs digits after it and nothing
// more: "Power0" is ignored, while "power", "power1a" and "xpower12" count as real activators.
// "unknow" passes as well as "unknown", but "unknowns" does not.
TEST(CMapItemTest, onlyUnknownEmptyAndPowerActivatorsLeaveALocationFinished) {
    struct Case {
        const char* name;
        bool ignored;
    } cases[] = {
        {"", true},       {"unknown", true},   {"UNKNOWN", true},   {"unknow", true},   {"POWER12", true},
        {"power3", true}, {"Power0", true},    {"power", false},    {"power1a", false}, {"powerless", false},
        {"key", false},   {"unknowns", false}, {"xpower12", false},
    };
    for (const auto& c : cases) EXPECT_EQ(CMapItem::ignoredActivator(c.name), c.ignored) << '"' << c.name << '"';
}

TEST(CMapItemTest, aScenesButtonNamesItsCloseUp) {
    struct Case {
        const char* button;
        const char* closeUp;
    } cases[] = {
        {"toCableCarDoorPF", "pfCableCarDoor"},
        {"toTreePF", "pfTree"},
        {"toClockMG", "mgClock"},
        {"toDoorxx", "Door"},
        {"abc", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CMapItem::closeUpIdOf(c.button), c.closeUp) << c.button;
}

// Quarters run clockwise from the top left, split at 512 and 384 on this 1024 × 768 area. The
// popup stands 30 units from the point on the side facing the centre: from 900,700 in quarter 3
// its corner is at 900 - 100 - 30 = 770 and 700 - 50 - 30 = 620.
TEST(CMapItemTest, thePopupGoesTowardsTheCentreAndStaysPutOnAHalfLine) {
    struct Case {
        double x, y;
        // No quarter is given when either coordinate lies exactly on a middle line, even if the
        // other one does not.
        std::optional<int> quarter;
        double popupX, popupY;  // for a 100 × 50 popup
    } cases[] = {
        {100, 100, 1, 130, 130},        {900, 100, 2, 770, 130},        {900, 700, 3, 770, 620},
        {100, 700, 4, 130, 620},        {512, 100, std::nullopt, 0, 0}, {100, 384, std::nullopt, 0, 0},
        {512, 384, std::nullopt, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        auto quarter = CMapItem::popupQuarter(c.x, c.y, 1024, 768);
        EXPECT_EQ(quarter, c.quarter);
        // Without a quarter there is no position to ask for; the zeros in those rows are fillers
        // that are never compared.
        if (!quarter) continue;
        auto at = CMapItem::popupPosition(*quarter, c.x, c.y, 100, 50);
        EXPECT_EQ(at.x, c.popupX);
        EXPECT_EQ(at.y, c.popupY);
    }
}

namespace {

// Supplies clips named vase, coin and toCellar, and each row below describes an item under one of
// these names. The clips share one drawing, as the checks concern the items' data and not their
// look.
std::string hallPackage() {
    std::string m =
        "<package name=\"hall\" root=\"hallScene\"><shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" "
        "height=\"40\" fill=\"#ff0000\"/></shape><clip class=\"Thing\"><child symbol=\"Box\"/></clip><clip "
        "class=\"Room\">";
    for (const char* clip : {"vase", "coin", "toCellar"})
        m += std::string("<child symbol=\"Thing\" name=\"") + clip + "\"/>";
    return m + "</clip><clip class=\"hallScene\"><child symbol=\"Room\" name=\"room\"/></clip></package>";
}

}  // namespace

// The hall's items decide; the cellar is a plain room its button leads to.
TEST(CMapItemTest, aLocationIsFinishedWhenNoItemStillWaitsForAnythingButIgnoredActivators) {
    // The verdict looks beyond the state an item is in. In the third row the vase still stands in
    // "initial" with an ignored activator, yet the "key" asked for by its next state keeps the
    // location unfinished. An item still to be picked up does the same, while a button to a room
    // without items does not.
    struct Case {
        const char* name;
        const char* items;
        bool complete;
    } cases[] = {
        {"plain activators", R"(<item name="vase" class="puzzleAdventure.items.StatedItem">
             <state label="initial" nextStateActivator=""/><state label="final"/></item>)",
         true},
        {"unknown and power", R"(<item name="vase" class="puzzleAdventure.items.StatedItem">
             <state label="initial" nextStateActivator="unknown"/><state label="open" nextStateActivator="POWER12"/>
             <state label="final" nextStateActivator="Unknow"/></item>)",
         true},
        {"a tool still ahead", R"(<item name="vase" class="puzzleAdventure.items.StatedItem">
             <state label="initial" nextStateActivator="unknown"/><state label="open" nextStateActivator="key"/>
             <state label="final"/></item>)",
         false},
        {"a coin not taken", R"(<item name="coin" class="puzzleAdventure.items.MovedToInventoryItem"/>)", false},
        {"a button to a plain room", R"(<item name="toCellar" class="puzzleAdventure.items.LocationButton">
             <target>cellar</target></item>)",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each row, so no item state or room is carried over from the row before.
        test::RoomsGame game;
        game.dir.write("hall/package.xml", hallPackage());
        game.dir.write("cellar/package.xml",
                       "<package name=\"cellar\" root=\"cellarScene\"><clip class=\"Room\"/>"
                       "<clip class=\"cellarScene\"><child symbol=\"Room\" name=\"room\"/></clip></package>");
        game.put("inventory", "<inventory/>");
        game.put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="cellar" swfPath="cellar" class="puzzleAdventure.locations.LocationBase"/></rooms>)");
        // The cellar has no items of its own, so nothing behind the button can hold the hall back.
        game.put("cellar", "<items/>");
        game.put("hall", std::string("<items><items>") + c.items + "</items></items>");
        game.start();
        auto hall = test::RoomsGame::room("hall");
        ASSERT_TRUE(hall);
        auto& flow = puzzleAdventure::locations::GameFlowMgr::getInstance();
        EXPECT_EQ(CMapItem::checkLocationComplete(*hall, &flow), c.complete);
        // The status has to agree with the verdict in both directions: completed when it is true
        // and something else when it is false.
        EXPECT_EQ(CMapItem::statusOf(*hall, &flow) == CMapItem::LOC_STATUS_COMPLETED, c.complete);
    }
}

namespace {

// A solved scene whose count of objects left the test sets; the glow test recounts it, as a
// scene that replays with the story does.
class CountedScene : public puzzleAdventure::locations::HiddenObjLocationLogic {
public:
    // Serves both as the registry key and as the class attribute in the room configuration, so the
    // two can't drift apart.
    static constexpr const char* CLASS_NAME = "test.CountedScene";
    // Solved in all rows, which leaves the counts and the room's id as what tells them apart.
    bool recordSolved() const override { return true; }
    bool isGlowingNeeded() const override {
        // The recount changes the scene inside a const query, hence the cast. It is valid because
        // the scenes are created as non-const objects.
        const_cast<CountedScene*>(this)->itemsLeft = afterRecount;
        return afterRecount > 0;
    }
    // Sets the count seen now and the one the next glow query will put in its place.
    void setLeft(int now, int recounted) {
        itemsLeft = now;
        afterRecount = recounted;
    }

private:
    int afterRecount = 0;
};

}  // namespace

// For the three named rooms both counts must be zero. With 2 left and a recount of 0 the office
// stays unfinished, so the count is looked at before the recount can wipe it; with 0 left and a
// recount of 3 the actress's room stays unfinished too. For "hall" a solved scene is enough,
// whatever is left.
TEST(CMapItemTest, threeChapterRoomsAreFinishedOnlyWhenTheirSceneHasNothingLeft) {
    struct Case {
        const char* name;
        const char* room;
        const char* scene;
        int left, recounted;
        bool complete;
    } cases[] = {
        {"the office's scene emptied", "officeBW", "hoOffice", 0, 0, true},
        {"objects left in the office's scene", "officeBW", "hoOffice", 2, 0, false},
        {"the recount finds more for the story state", "actressBW", "hoActress", 0, 3, false},
        {"the cave house's scene emptied", "houseCaveBW", "hoHouseCave", 0, 0, true},
        {"another room's solved scene counts as done", "hall", "hoAttic", 2, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::RoomsGame game;
        // Has to be registered before the start, when the configuration's class name is turned
        // into an object.
        sdk::core::ClassRegistry::instance().add(CountedScene::CLASS_NAME,
                                                 [] { return std::make_shared<CountedScene>(); });
        game.dir.write(
            std::string(c.room) + "/package.xml",
            std::string("<package name=\"") + c.room +
                "\" root=\"s\"><clip class=\"Room\"><child symbol=\"Thing\" name=\"toScene\"/></clip>" +
                "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></shape>" +
                "<clip class=\"Thing\"><child symbol=\"Box\"/></clip>" +
                "<clip class=\"s\"><child symbol=\"Room\" name=\"room\"/></clip></package>");
        game.put("inventory", "<inventory/>");
        // Room and scene share one package, as only their ids and classes matter here.
        game.put("gameConfig", std::string("<rooms default=\"") + c.room + "\"><room id=\"" + c.room + "\" swfPath=\"" +
                                   c.room + "\" class=\"puzzleAdventure.locations.LocationBase\"/>" + "<room id=\"" +
                                   c.scene + "\" swfPath=\"" + c.room + "\" class=\"" + CountedScene::CLASS_NAME +
                                   "\"/></rooms>");
        game.put(c.scene, "<items/>");
        // This button's target is the link by which the scene is reached from the room.
        game.put(c.room, std::string("<items><items><item name=\"toScene\" class=\"puzzleAdventure.items.") +
                             "LocationButton\"><target>" + c.scene + "</target></item></items></items>");
        game.start();
        auto room = test::RoomsGame::room(c.room);
        // The cast also confirms that the scene was built from the registered test class.
        auto scene = std::dynamic_pointer_cast<CountedScene>(test::RoomsGame::room(c.scene));
        ASSERT_TRUE(room && scene);
        // Set after the start, so it replaces any count the start itself has left in the scene.
        scene->setLeft(c.left, c.recounted);
        auto& flow = puzzleAdventure::locations::GameFlowMgr::getInstance();
        EXPECT_EQ(CMapItem::checkLocationComplete(*room, &flow), c.complete);
    }
}

/*
 * Builds small games whose default room is a developer menu, then checks which buttons the menu
 * makes, where they stand and what a click on them does. The fixture writes the packages and room
 * files; a test adds the documents the menu lists, picks the menu with rooms() and calls start(),
 * in that order, because the menu is built from what is stored by then. Buttons are read through
 * JumpMenu and clicked by dispatching events to them. Tests that need buttons are skipped in a
 * build without the developer keys, where menus stay empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/locations/DeveloperMenus.h"
#include "puzzleAdventure/locations/LocationClasses.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"

using puzzleAdventure::locations::AllHiddenObjects;
using puzzleAdventure::locations::AllPuzzleFrames;
using puzzleAdventure::locations::GameFlowMgr;
using puzzleAdventure::locations::JumpMenu;

namespace {

// The menu room with its button symbols: a 100 x 40 button captioned "txt", the visit panel
// (200 x 300, with "btnClose") and a visit button.
std::string menuPackage(const std::string& name) {
    // Each package gets the same symbols, whichever menu or scene it is for, so one builder serves
    // them all. The Room clip is empty: the buttons and the panel a test finds were added by the
    // menu itself.
    return "<package name=\"" + name + "\" root=\"" + name +
           "Scene\">"
           "<shape class=\"Face\"><rect x=\"0\" y=\"0\" width=\"100\" height=\"40\" fill=\"#336699\"/></shape>"
           "<text class=\"Caption\" font=\"DejaVu Sans\" size=\"14\" color=\"#ffffff\" width=\"100\" height=\"20\" "
           "align=\"center\"> </text>"
           "<clip class=\"btnMinigames\"><child symbol=\"Face\"/><child symbol=\"Caption\" name=\"txt\"/></clip>"
           "<clip class=\"btnSetHO\"><child symbol=\"Face\"/><child symbol=\"Caption\" name=\"txt\"/></clip>"
           "<shape class=\"Panel\"><rect x=\"0\" y=\"0\" width=\"200\" height=\"300\" fill=\"#222222\"/></shape>"
           "<clip class=\"Close\"><child symbol=\"Face\"/></clip>"
           "<clip class=\"bkgSets\"><child symbol=\"Panel\"/><child symbol=\"Close\" name=\"btnClose\"/></clip>"
           "<clip class=\"Room\"/><clip class=\"" +
           name + "Scene\"><child symbol=\"Room\" name=\"room\"/></clip></package>";
}

class DeveloperMenusTest : public ::testing::Test, public test::RoomsGame {
protected:
    // Runs after the members are built, so the probe is already installed when the cheats are
    // switched on here. The last test changes that flag for itself.
    DeveloperMenusTest() {
        puzzleAdventure::locations::registerLocationClasses();
        probe.cheats = true;
        for (const char* menu : {"MINIGAMES", "PUZZLE_FRAMES", "VIDEOS", "HIDDEN_OBJECTS"}) {
            dir.write(std::string(menu) + "/package.xml", menuPackage(menu));
            put(menu, "<items/>");
        }
        dir.write("hoKitchen/package.xml", menuPackage("hoKitchen"));
        dir.write("mgA/package.xml", menuPackage("mgA"));
        put("inventory", "<inventory><i/></inventory>");
        // Two visits, in groups state_0 and state_3, with one final item each. Visit numbers and
        // story states therefore differ: visit 2 belongs to state 3, which the visit test relies
        // on.
        put("hoKitchen", R"(<items numberOfCalls="2">
            <state_0><item name="ITEM=FINAL_ITEM_0" class="puzzleAdventure.items.MovedToInventoryItem"/></state_0>
            <state_3><item name="ITEM=FINAL_ITEM_1" class="puzzleAdventure.items.MovedToInventoryItem"/></state_3></items>)");
        put("mgA", "<items/>");
    }
    // `start` becomes the default room, so the chosen menu is the first location the game opens.
    // The raw string begins by closing the attribute's quote.
    void rooms(const std::string& start) {
        put("gameConfig", "<rooms default=\"" + start + R"(">
            <room id="MINIGAMES" swfPath="MINIGAMES" class="puzzleAdventure.locations.AllMinigames"/>
            <room id="PUZZLE_FRAMES" swfPath="PUZZLE_FRAMES" class="puzzleAdventure.locations.AllPuzzleFrames"/>
            <room id="VIDEOS" swfPath="VIDEOS" class="puzzleAdventure.locations.AllVideos"/>
            <room id="HIDDEN_OBJECTS" swfPath="HIDDEN_OBJECTS" class="puzzleAdventure.locations.AllHiddenObjects"/>
            <room id="hoKitchen" swfPath="hoKitchen" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgA" swfPath="mgA" class="puzzleAdventure.locations.LocationBase"/>
          </rooms>)");
    }
    /// The configuration's game documents: `names` with their display names ("" for none).
    static void documents(const std::vector<std::pair<std::string, std::string>>& names) {
        // An empty display name leaves the attribute out altogether instead of writing an empty
        // one. A second call replaces the whole "config" document, which lets one test run two
        // games with different lists.
        std::string xmls;
        for (const auto& [name, display] : names)
            xmls += "<xml name=\"" + name + "\" url=\"x.xml\"" +
                    (display.empty() ? std::string() : " displayName=\"" + display + "\"") + "/>";
        put("config", "<config><resources><game><xmls>" + xmls + "</xmls></game></resources></config>");
    }
    // The cast is to a reference, so a room of another class throws and fails the test at once.
    JumpMenu& menu(const std::string& id) { return dynamic_cast<JumpMenu&>(*room(id)); }
    // A button without a "txt" text field gives an empty string, so the comparison fails with a
    // readable message instead of a crash.
    static std::string captionOf(const platform::MovieClip& button) {
        auto field = std::dynamic_pointer_cast<platform::TextField>(button.getChildByName("txt"));
        return field ? field->text() : "";
    }
    // Goes straight to the button without any hit test, so its position on the stage, or anything
    // lying over it, plays no part.
    static void click(const std::shared_ptr<platform::DisplayObject>& button) {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        button->dispatchEvent(click);
    }

    // Must be declared before `installed`, which takes it by reference: the probe is then built
    // first and destroyed last.
    test::FakeGameProbe probe;
    test::InstalledProbe installed{probe};
};

}  // namespace

TEST_F(DeveloperMenusTest, minigameCaptionsSortWhenAllHaveDisplayNamesAndEachButtonOpensItsOwn) {
    if (!test::developerKeysBuilt()) GTEST_SKIP() << "built without the developer keys";
    // Listed as Zeta, Alpha, so the expected order can only come from sorting. "hallway" lacks the
    // "mg" prefix and gets no button, hence two. Clicking the second button must open mgA, the
    // document named Zeta, which shows that the target moved with its caption.
    documents({{"mgA", "Zeta"}, {"mgB", "Alpha"}, {"hallway", ""}});
    rooms("MINIGAMES");
    start();
    auto& list = menu("MINIGAMES").buttons();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(captionOf(*list[0]), "Alpha");
    EXPECT_EQ(captionOf(*list[1]), "Zeta");
    click(list[1]);
    fw.run(1000);
    EXPECT_EQ(GameFlowMgr::getInstance().getActiveRoom()->getId(), "mgA");
    EXPECT_EQ(GameFlowMgr::getInstance().getOpenLocations().size(), 2u) << "the menu stays beneath";
}

// 21 buttons of 100 x 40: a column runs down the 800 rows (20 buttons), so the 21st starts
// the second column.
TEST_F(DeveloperMenusTest, theGridFillsColumnsDownTheHeightThenAcross) {
    if (!test::developerKeysBuilt()) GTEST_SKIP() << "built without the developer keys";
    std::vector<std::pair<std::string, std::string>> names;
    // Only mg103 has no display name, and that one gap is enough to keep the whole list unsorted.
    for (int i = 0; i < 21; ++i) names.push_back({"mg" + std::to_string(100 + i), i == 3 ? "" : "Named"});
    documents(names);
    rooms("MINIGAMES");
    start();
    auto& list = menu("MINIGAMES").buttons();
    ASSERT_EQ(list.size(), 21u);
    EXPECT_EQ(captionOf(*list[0]), "Named") << "list order when one lacks a display name";
    EXPECT_EQ(captionOf(*list[3]), "103") << "the name less its \"mg\"";
    // Button r of the first column lies at y = 10 + 50r, so button 19 is at 960. Columns are 125
    // apart, the width of 100 and a gap of 25, which puts button 20 at x = 150, back on the top
    // row.
    EXPECT_DOUBLE_EQ(list[0]->x(), 25);
    EXPECT_DOUBLE_EQ(list[0]->y(), 10);
    EXPECT_DOUBLE_EQ(list[19]->x(), 25);
    EXPECT_DOUBLE_EQ(list[19]->y(), 19 * 40 + 20 * 10);
    EXPECT_DOUBLE_EQ(list[20]->x(), 100 + 2 * 25);
    EXPECT_DOUBLE_EQ(list[20]->y(), 10);
}

TEST_F(DeveloperMenusTest, closeUpsScrollByColumnsOnlyWhenTheyDoNotFit) {
    if (!test::developerKeysBuilt()) GTEST_SKIP() << "built without the developer keys";
    std::vector<std::pair<std::string, std::string>> few = {{"pfDesk", ""}, {"pfSafe", ""}};
    documents(few);
    rooms("PUZZLE_FRAMES");
    start();
    auto& frames = dynamic_cast<AllPuzzleFrames&>(menu("PUZZLE_FRAMES"));
    EXPECT_EQ(frames.largestScrollPosition(), 0);
    EXPECT_FALSE(frames.prevButton()->visible());
    EXPECT_FALSE(frames.nextButton()->visible()) << "all columns fit";
    // `frames` belongs to the game that ends here, so it must not be used below; the second game's
    // menu is fetched anew.
    GameFlowMgr::getInstance().destroy();

    // 21 a column (20 + 1), 13 columns visible: 14 columns need one step of scrolling.
    std::vector<std::pair<std::string, std::string>> many;
    // 21 * 14 = 294 close-ups fill 14 columns exactly; less the 13 visible ones, the largest
    // scroll position is 1.
    for (int i = 0; i < 21 * 14; ++i) many.push_back({"pf" + std::to_string(i), ""});
    documents(many);
    start();
    auto& scrolled = dynamic_cast<AllPuzzleFrames&>(menu("PUZZLE_FRAMES"));
    EXPECT_EQ(scrolled.largestScrollPosition(), 1);
    ASSERT_TRUE(scrolled.nextButton()->visible());
    // Taken as a number before the click, because scrolling moves the button itself.
    const double before = scrolled.buttons()[0]->x();
    click(scrolled.nextButton());
    EXPECT_DOUBLE_EQ(scrolled.buttons()[0]->x(), before - (100 + 1));
    // One step has reached position 1, the largest, so only the way back is still offered.
    EXPECT_FALSE(scrolled.nextButton()->visible());
    EXPECT_TRUE(scrolled.prevButton()->visible());
}

TEST_F(DeveloperMenusTest, aVideoButtonPerListedVideoWhoseCuesAreLoaded) {
    if (!test::developerKeysBuilt()) GTEST_SKIP() << "built without the developer keys";
    std::string list = "<videos>";
    for (int i = 1; i <= 8; ++i) {
        list += "<video id=\"v" + std::to_string(i) + "\" flvPath=\"v.flv\"/>";
        // v4 is listed but gets no cue document, so 8 listed videos give 7 buttons.
        if (i != 4) put("v" + std::to_string(i), "<cues/>");
    }
    put("videosConfig", list + "</videos>");
    documents({});
    rooms("VIDEOS");
    start();
    auto& buttons = menu("VIDEOS").buttons();
    ASSERT_EQ(buttons.size(), 7u) << "v4 has no cue document";
    // The skipped video leaves no hole: the order is v1, v2, v3, v5.
    EXPECT_EQ(buttons[3]->name(), "v5");
    // Six to a column, 50 apart from y = 20: the sixth is at 270, and the seventh goes to x = 130
    // at the top.
    EXPECT_DOUBLE_EQ(buttons[5]->y(), 20 + 5 * 50);
    EXPECT_DOUBLE_EQ(buttons[6]->x(), 20 + 100 + 10) << "the seventh starts the second column";
    EXPECT_DOUBLE_EQ(buttons[6]->y(), 20);
}

// Visit 2 of a scene whose visit groups are state_0 and state_3.
TEST_F(DeveloperMenusTest, aHiddenObjectVisitSetsTheStoryAndTheFinalObjectsThenOpensTheScene) {
    if (!test::developerKeysBuilt()) GTEST_SKIP() << "built without the developer keys";
    documents({{"hoKitchen", ""}});
    rooms("HIDDEN_OBJECTS");
    start();
    auto& menuRoom = dynamic_cast<AllHiddenObjects&>(menu("HIDDEN_OBJECTS"));
    ASSERT_EQ(menuRoom.buttons().size(), 1u);
    // The caption is the document's full name with "ho" put before it.
    EXPECT_EQ(captionOf(*menuRoom.buttons()[0]), "hohoKitchen");
    click(menuRoom.buttons()[0]);
    auto panel = menuRoom.visitPanel();
    ASSERT_TRUE(panel);
    // The 200 x 300 panel is centred on (640, 400), so its corner is at (540, 250).
    EXPECT_DOUBLE_EQ(panel->x(), 640 - 100);
    EXPECT_DOUBLE_EQ(panel->y(), 400 - 150);
    auto second = panel->getChildByName("set2");
    ASSERT_TRUE(second);
    EXPECT_DOUBLE_EQ(second->y(), 40 * 4);
    click(second);
    fw.run(1000);
    // The second visit's group is state_3, so the story must have reached at least 3.
    EXPECT_GE(record->getState(), 3);
    auto finalOf = [&](const std::string& name) {
        return dynamic_cast<puzzleAdventure::items::ItemBase&>(*room("hoKitchen")->getItem(name)).isFound();
    };
    // The earlier visit's final object counts as found, while that of the chosen visit is still to
    // be found.
    EXPECT_TRUE(finalOf("ITEM=FINAL_ITEM_0"));
    EXPECT_FALSE(finalOf("ITEM=FINAL_ITEM_1"));
    EXPECT_EQ(GameFlowMgr::getInstance().getActiveRoom()->getId(), "hoKitchen");
    EXPECT_EQ(GameFlowMgr::getInstance().getOpenLocations().size(), 1u) << "the menu closed itself";
}

// Without the cheats a menu shows nothing; with them, only a build with the developer keys shows one.
TEST_F(DeveloperMenusTest, withoutCheatsOrDeveloperKeysAMenuShowsNothing) {
    documents({{"mgA", ""}});
    rooms("MINIGAMES");
    // Not skipped without the developer keys: both rounds then expect an empty menu. The flag is
    // set before start(), and each game is ended so that the next round builds its menu anew.
    for (const bool cheats : {false, true}) {
        SCOPED_TRACE(cheats ? "cheats" : "no cheats");
        probe.cheats = cheats;
        start();
        const bool shown = cheats && test::developerKeysBuilt();
        EXPECT_EQ(menu("MINIGAMES").buttons().empty(), !shown);
        EXPECT_EQ(menu("MINIGAMES").isAvailable(100), shown);
        GameFlowMgr::getInstance().destroy();
    }
}

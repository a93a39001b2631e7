#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/unique/CardHolder.h"
#include "puzzleAdventure/items/unique/Postcard.h"
#include "puzzleAdventure/items/unique/Poster.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/ui/controls/ButtonBase.h"

using puzzleAdventure::items::ItemBase;
using puzzleAdventure::items::unique::Postcard;
using puzzleAdventure::locations::GameFlowMgr;

namespace {

template <class Base>
class Heard : public Base {
public:
    std::vector<std::string> sounds;

protected:
    void playGameSound(const std::string& soundId) override { sounds.push_back(soundId); }
};
using HeardPostcard = Heard<Postcard>;

// Drawn for 1280 x 800: the postcard shows at (100, 100) of the stage, the note at (300, 100),
// the card holder at (500, 100) and a chest at (700, 100). Segments: "initial" 1, "act_1" 2-4,
// "act_2" 5-6, "act_3" 7-8, "final" 9; the card's count and the note's text are fields of theirs.
std::string package(const std::string& name) {
    return "<package name=\"" + name + "\" root=\"" + name + R"(Scene">
    <shape class="Box"><rect x="0" y="0" width="40" height="40" fill="#ff0000"/></shape>
    <text class="Field" font="DejaVu Sans" size="12" width="300" height="20">art</text>
    <clip class="Plain"><child symbol="Box"/></clip>
    <clip class="Record"><child symbol="Field" name="record_txt"/></clip>
    <clip class="Note"><child symbol="Field" name="txt"/></clip>
    <clip class="Thing" frames="9">
      <label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="act_2" frame="5"/>
      <label name="act_3" frame="7"/><label name="final" frame="9"/>
      <child symbol="Box"/><child symbol="Record" name="text"/><child symbol="Note" name="fieldTxt" x="0" y="50"/>
      <child symbol="Plain" name="hit"/>
      <action frame="1" do="stop"/><action frame="4" do="stop"/><action frame="6" do="stop"/>
      <action frame="8" do="stop"/><action frame="9" do="stop"/>
    </clip>
    <clip class="Room">
      <child symbol="Thing" name="postcard" x="228" y="132"/>
      <child symbol="Thing" name="note1" x="428" y="132"/>
      <child symbol="Thing" name="cardHolder" x="628" y="132"/>
      <child symbol="Plain" name="chest" x="828" y="132"/>
    </clip>
    <clip class=")" +
           name + R"(Scene"><child symbol="Room" name="room"/></clip>
  </package>)";
}

const std::string kRoom = R"(<items><i>
    <item name="postcard" class="test.Postcard"><state label="initial"/><state label="act_1"/>
      <state label="act_2" executeAutomatical="true"/><state label="final"/></item>
    <item name="note1" class="puzzleAdventure.items.unique.Poster"><state label="initial"/><state label="act_1"/>
      <state label="act_2" executeAutomatical="true" nextState="0"/><state label="final"/></item>
    <item name="cardHolder" class="puzzleAdventure.items.unique.CardHolder"><state label="initial"/>
      <state label="act_1"/><state label="act_2" executeAutomatical="true" nextState="4"/>
      <state label="act_3" executeAutomatical="true" nextState="0"/><state label="final"/></item>
    <item name="chest" class="puzzleAdventure.items.InteractiveItem"/>
  </i></items>)";

class CollectablesTest : public ::testing::Test, public test::RoomsGame {
protected:
    CollectablesTest() {
        sdk::core::ClassRegistry::instance().add("test.Postcard", [] { return std::make_shared<HeardPostcard>(); });
        for (const char* id : {"tycoonsWard", "attic"}) {
            dir.write(std::string(id) + "/package.xml", package(id));
            put(id, kRoom);
        }
        put("inventory", "<inventory/>");
        put("gameConfig", R"(<rooms default="tycoonsWard">
            <room id="tycoonsWard" swfPath="tycoonsWard" class="puzzleAdventure.locations.LocationBase"/>
            <room id="attic" swfPath="attic" class="puzzleAdventure.locations.LocationBase"/>
          </rooms>)");
        withPanel();
    }
    template <class T>
    static std::shared_ptr<T> item(const std::string& name, const std::string& roomId = "tycoonsWard") {
        return std::dynamic_pointer_cast<T>(room(roomId)->getItem(name));
    }
    static std::string label(const std::string& name, const std::string& roomId = "tycoonsWard") {
        return std::dynamic_pointer_cast<ItemBase>(room(roomId)->getItem(name))->getCurrentLabelName();
    }
    static std::string fieldText(const std::string& name, const char* holder, const char* field,
                                 const std::string& roomId = "tycoonsWard") {
        auto clip = room(roomId)->getItem(name)->content();
        auto inner = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(clip->getChildByName(holder));
        return std::dynamic_pointer_cast<platform::TextField>(inner->getChildByName(field))->text();
    }
    std::string tap(double x, double y, const std::string& roomId = "tycoonsWard") {
        return RoomsGame::tap(x, y, roomId);
    }
    /// A press and its release on the room's scene; without `pressed`, the release alone.
    void clickScene(const std::string& roomId = "tycoonsWard", bool pressed = true) {
        auto scene = room(roomId)->getView()->getLocationMov();
        platform::MouseEvent down(platform::MouseEvent::MOUSE_DOWN), click(platform::MouseEvent::CLICK);
        if (pressed) scene->dispatchEvent(down);
        scene->dispatchEvent(click);
    }
    void go(const std::string& id) {
        GameFlowMgr::getInstance().setActiveRoom(id);
        fw.run(1000);
    }
    std::vector<std::string> rooms() const {
        std::vector<std::string> out;
        const platform::Value read = record->getPostcardsLocations();
        for (const auto& r : read.list()->items()) out.push_back(r.asString());
        return out;
    }
};

using V = std::vector<std::string>;

}  // namespace

TEST(PostcardTest, aRoomsCaneIsItsPlaceInTheTableAndUnlistedRoomsShareTheLast) {
    EXPECT_EQ(Postcard::caneIndex("agentsWard"), 0);
    EXPECT_EQ(Postcard::caneIndex("tycoonsWard"), 3);
    EXPECT_EQ(Postcard::caneIndex("pit"), 30);
    EXPECT_EQ(Postcard::caneIndex("attic"), Postcard::POSTCARDS_COUNT);
}

// Open, the postcard is labelled, counted and takes every tap; the next tap closes and finds
// it, and the room's items come back.
TEST_F(CollectablesTest, anOpenPostcardIsCountedAndTakesEveryTapUntilItCloses) {
    start();
    auto postcard = item<HeardPostcard>("postcard");
    EXPECT_EQ(tap(120, 120), "postcard");
    EXPECT_EQ(label("postcard"), "act_1");
    EXPECT_EQ(fieldText("postcard", "text", "record_txt"), "1 Postcard.of Canes.cane3");
    EXPECT_EQ(record->getPostcardsCount(), 1u);
    EXPECT_EQ(rooms(), (V{"tycoonsWard"}));
    EXPECT_FALSE(room("tycoonsWard")->getItem("chest")->getEnabled());
    fw.run(500);
    EXPECT_EQ(tap(720, 120), "postcard") << "a tap over the chest closes the postcard";
    fw.run(1000);
    EXPECT_TRUE(postcard->isFound());
    EXPECT_TRUE(room("tycoonsWard")->getItem("chest")->getEnabled());
    EXPECT_EQ(postcard->sounds, (V{"Record", "Record2"}));

    // The next room's card is not in the table: it names the last cane.
    go("attic");
    tap(120, 120, "attic");
    EXPECT_EQ(fieldText("postcard", "text", "record_txt", "attic"), "2 Postcard.of Canes.cane31");
    EXPECT_EQ(rooms(), (V{"tycoonsWard", "attic"}));
}

TEST_F(CollectablesTest, leavingARoomWithItsPostcardOpenFinishesIt) {
    start();
    tap(120, 120);
    room("tycoonsWard")->closeView();
    EXPECT_TRUE(item<HeardPostcard>("postcard")->isFound());
    EXPECT_TRUE(room("tycoonsWard")->getItem("chest")->getEnabled());
}

// The hint button closes an open postcard and the hint search goes on; a closed one it leaves.
TEST_F(CollectablesTest, theHintButtonClosesAnOpenPostcardOnly) {
    start();
    room("tycoonsWard")->onEnabledHintClick();
    EXPECT_EQ(label("postcard"), "initial");
    tap(120, 120);
    fw.run(500);
    room("tycoonsWard")->onEnabledHintClick();
    EXPECT_EQ(label("postcard"), "act_2");
    fw.run(1000);
    EXPECT_TRUE(item<HeardPostcard>("postcard")->isFound());
    EXPECT_TRUE(room("tycoonsWard")->getItem("chest")->getEnabled());
}

// Only the bonus edition asks for the award, at the last of the 31.
TEST_F(CollectablesTest, theLastPostcardOfTheBonusEditionRequestsItsAward) {
    const struct {
        bool chapter;
        unsigned before;
        std::vector<int> asked;
    } cases[] = {{true, 30, {Postcard::CANE_KEEPER}}, {true, 29, {}}, {false, 30, {}}};
    for (const auto& c : cases) {
        test::FakeGameProbe probe;
        probe.chapter = c.chapter;
        test::InstalledProbe installed(probe);
        start();
        record->setPostcardsCount(c.before);
        tap(120, 120);
        EXPECT_EQ(probe.achievements, c.asked) << c.chapter << " " << c.before;
        GameFlowMgr::getInstance().destroy();
    }
}

// A note counts once however often it is read; open, it turns the map button off and the
// room's items; a click anywhere on the scene closes it, and it can be read again.
TEST_F(CollectablesTest, aPosterCountsOnceAndAClickOnTheSceneClosesIt) {
    start();
    EXPECT_EQ(fieldText("note1", "fieldTxt", "txt"), "Notes.note1");
    auto* map = panel->getMapButton();
    auto* journal = panel->getBookButton();
    ASSERT_TRUE(journal);
    for (int reading = 0; reading < 2; ++reading) {
        EXPECT_EQ(tap(320, 120), "note1");
        fw.run(500);
        EXPECT_EQ(label("note1"), "act_1");
        EXPECT_FALSE(map->enabled());
        EXPECT_FALSE(journal->enabled());
        EXPECT_FALSE(room("tycoonsWard")->getItem("chest")->getEnabled());
        clickScene();
        fw.run(1000);
        EXPECT_EQ(label("note1"), "initial");
        EXPECT_TRUE(map->enabled());
        EXPECT_TRUE(journal->enabled());
        EXPECT_TRUE(room("tycoonsWard")->getItem("chest")->getEnabled());
    }
    EXPECT_EQ(record->getPostersCount(), 1u);
    EXPECT_FALSE(item<ItemBase>("note1")->isFound());
}

// The release of the tap that opened a note or a card holder comes after its opening has
// begun: it must not close the view before it is read.
TEST_F(CollectablesTest, theLateReleaseOfTheOpeningTapLeavesANoteOrACardHolderOpen) {
    struct Case {
        const char* item;
        double x, y;
    };
    for (const Case c : {Case{"note1", 320, 120}, Case{"cardHolder", 520, 120}}) {
        SCOPED_TRACE(c.item);
        start();
        EXPECT_EQ(tap(c.x, c.y), c.item);
        fw.run(500);
        clickScene("tycoonsWard", false);
        fw.run(1000);
        EXPECT_EQ(label(c.item), "act_1") << "closed by the tap that opened it";
        clickScene();
        fw.run(1000);
        EXPECT_EQ(label(c.item), "initial");
        GameFlowMgr::getInstance().destroy();
    }
}

// A click while the holder still opens leaves it open; once open, a click closes it, and a
// tap on the holder itself takes the file, which finds it and counts it.
TEST_F(CollectablesTest, aCardHolderClosesOnlyOnceOpenAndCountsWhenFound) {
    start();
    tap(520, 120);
    EXPECT_EQ(label("cardHolder"), "act_1");
    fw.run(40);
    clickScene();
    EXPECT_EQ(label("cardHolder"), "act_1") << "still opening";
    fw.run(500);
    // The release of the tap that opened it, late: the card stays open.
    clickScene("tycoonsWard", false);
    fw.run(1000);
    EXPECT_EQ(label("cardHolder"), "act_1") << "closed by the tap that opened it";
    clickScene();
    fw.run(1000);
    EXPECT_EQ(label("cardHolder"), "initial");
    EXPECT_EQ(record->getCardHolderCount(), 0u);

    tap(520, 120);
    fw.run(500);
    EXPECT_EQ(tap(520, 120), "cardHolder");
    fw.run(1000);
    EXPECT_TRUE(item<ItemBase>("cardHolder")->isFound());
    EXPECT_EQ(record->getCardHolderCount(), 1u);
    EXPECT_TRUE(room("tycoonsWard")->getItem("chest")->getEnabled());
}

// The click on the scene that closes an open card holder also ends the tutorial's bubble.
TEST_F(CollectablesTest, aClickOnTheSceneAroundACardHolderEndsTheTutorialsBubble) {
    using puzzleAdventure::gamePanel::TutorialMgr;
    std::filesystem::copy_file(HOPA_SAMPLE_CONTENT "/tutorial.zip", dir / "tutorial.zip");
    sdk::managers::LibraryMgr::GetInstance().Load(platform::record({{"name", "tutorial"}, {"url", "tutorial.zip"}}));
    fw.run(50);
    put(TutorialMgr::EVENTS_DATA, R"(<events><manualEvent><item eventId="1" eventItemName="onDoor"
        bubbleMovieName="mc_tutorial_07" messageItemName="door" messageStringId="onDoor"/></manualEvent></events>)");
    put(TutorialMgr::STRINGS_DATA, "<tutorialString/>");
    start();
    tap(520, 120);
    fw.run(500);
    auto& tutorial = TutorialMgr::getInstance();
    ASSERT_TRUE(tutorial.showMessage(TutorialMgr::EVENT_MANUAL_EVENT, "onDoor"));
    clickScene();
    EXPECT_FALSE(tutorial.messageShown());
    fw.run(1000);
    EXPECT_EQ(label("cardHolder"), "initial");
}

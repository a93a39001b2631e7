/*
 * Plays the hint feature from the outside: a click on the panel's mirror makes the active room's
 * HintLogic mark an item, show an arrow toward the next room with work, or just send a remark. The
 * tests read the result in three places: the position and visibility of the marker and arrow, the
 * SHOW_HINT messages the fixture collects, and the number of hints left. A test writes extra rooms
 * before start(), sets the hint count afterwards, clicks, and then lets the game run so that fades
 * and room changes can finish. Later steps build on the record and the hint state that earlier
 * ones left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/input/InputRouter.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/gamePanel/Inventory.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationWork.h"
#include "puzzleAdventure/locations/hint/HintLogic.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/data/KeyCode.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/ui/controls/ButtonBase.h"

using puzzleAdventure::data::HintData;
using puzzleAdventure::items::ItemBase;
using puzzleAdventure::locations::GameFlowMgr;
using puzzleAdventure::locations::LocationBase;
using puzzleAdventure::locations::hint::HintLogic;
using puzzleAdventure::tools::GameModeMgr;

namespace {

// A room scene with a 40 x 40 box per clip, side by side from x 200.
std::string package(const std::string& name, const std::vector<std::string>& clips) {
    // The clip with index i stands at x 200 + 100 * i, so the third one is at 400 and two
    // neighbours leave a gap of 60. Each item thus has a centre of its own, by which the tests can
    // tell which one the marker stands at or which one a tap hits.
    std::string m = "<package name=\"" + name + "\" root=\"" + name +
                    "Scene\"><shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/>"
                    "</shape><clip class=\"Thing\"><child symbol=\"Box\"/></clip><clip class=\"Room\">";
    for (std::size_t i = 0; i < clips.size(); ++i)
        m +=
            "<child symbol=\"Thing\" name=\"" + clips[i] + "\" x=\"" + std::to_string(200 + 100 * i) + "\" y=\"300\"/>";
    return m + "</clip><clip class=\"" + name + "Scene\"><child symbol=\"Room\" name=\"room\"/></clip></package>";
}

// The direction is the label the arrow is expected to show when the way goes through this button,
// such as "left" or "back".
std::string button(const std::string& name, const std::string& target, const std::string& direction) {
    return "<item name=\"" + name + "\" class=\"puzzleAdventure.items.LocationButton\"><target>" + target +
           "</target><navHintType>" + direction + "</navHintType></item>";
}

// The hall holds a key to take and a door the key opens, and leads left to the cellar, whose
// coin is work; the cellar's way back is "back". The tower's only button is to a minigame
// without work; the vault is a dead end.
class HintLogicTest : public ::testing::Test, public test::RoomsGame {
public:
    HintLogicTest() {
        // The mode manager is a singleton that outlives a test, so the mode is set afresh here and
        // does not depend on which test ran before.
        GameModeMgr::instance().setMode(GameModeMgr::GAME_MODE_CASUAL);
        for (const auto& [room, clips] :
             std::vector<std::pair<std::string, std::vector<std::string>>>{{"hall", {"toCellar", "key", "door"}},
                                                                           {"cellar", {"back", "coin"}},
                                                                           {"tower", {"box"}},
                                                                           {"vault", {}},
                                                                           {"mgBox", {"lid"}}})
            dir.write(room + "/package.xml", package(room, clips));
        // Holds no item called "unknown", which the door below names among its activators.
        put("inventory", R"(<inventory><i><item name="coin"/><item name="key"/><item name="rope"/>
            <item name="power1"/></i></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="cellar" swfPath="cellar" class="puzzleAdventure.locations.LocationBase"/>
            <room id="tower" swfPath="tower" class="puzzleAdventure.locations.LocationBase"/>
            <room id="vault" swfPath="vault" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgBox" swfPath="mgBox" class="puzzleAdventure.locations.LocationBase"/>
          </rooms>)");
        // The door lists three activators, and holding the key is enough to make it work. The
        // other two names are there for the developer key test, which expects neither of them in
        // the inventory.
        put("hall", "<items><b>" + button("toCellar", "cellar", "left") + R"(</b><i>
            <item name="key" class="puzzleAdventure.items.MovedToInventoryItem"/>
            <item name="door" class="puzzleAdventure.items.StatedItem">
              <state label="initial" nextStateActivator="key,power1,unknown"/><state label="final"/></item>
          </i></items>)");
        put("cellar", "<items><b>" + button("back", "hall", "back") + R"(</b><i>
            <item name="coin" class="puzzleAdventure.items.MovedToInventoryItem"/></i></items>)");
        put("tower", R"(<items><b><item name="box" class="puzzleAdventure.items.MinigameButton">
            <target>mgBox</target></item></b></items>)");
        put("vault", "<items/>");
        // The lid waits for a rope that no test hands out, so the minigame behind the tower's
        // button has no work.
        put("mgBox", R"(<items><i><item name="lid" class="puzzleAdventure.items.StatedItem">
            <state label="initial" nextStateActivator="rope"/><state label="final"/></item></i></items>)");
        // Records every hint message as text: the message id for a simple message, otherwise "kind
        // " and the number of its type. Comparing the whole vector then also shows that no further
        // message was sent.
        heard_ = sdk::managers::GlobalEventMgr::GetInstance().listen(
            HintData::SHOW_HINT, owner_, [this](platform::Event& e) {
                auto* trans = dynamic_cast<sdk::events::EventTrans*>(&e);
                // An event of another class, or one without hint data, is passed over and leaves
                // no entry.
                auto hint = trans ? HintData::from(trans->data()) : nullptr;
                if (!hint) return;
                messages.push_back(hint->type == HintData::SIMPLE_MESSAGE ? hint->msgID
                                                                          : "kind " + std::to_string(hint->type));
            });
        withPanel();
    }

    // Dereferences the room's hint logic without a check, so the room has to be open: closeView()
    // leaves getHintLogic() null. The reference should not be kept beyond that point either.
    HintLogic& logic(const std::string& id = "hall") { return *room(id)->getHintLogic(); }
    // Sends the click straight to the mirror's content instead of tapping a stage point, so it
    // does not matter what is drawn on top of the mirror.
    void clickMirror() {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        panel->getMirrorButton()->content()->dispatchEvent(click);
    }
    // Changes only the saved flag. A taken item does not get into the inventory this way, so a
    // test that needs it held adds it as well. The cast to a reference throws if the item is not
    // an ItemBase.
    void setFound(const std::string& roomId, const std::string& item) {
        dynamic_cast<ItemBase&>(*room(roomId)->getItem(item)).getSaveData()->setFound(true);
    }
    /// The stage point at the centre of a room's item clip.
    platform::Point centreOf(const std::string& roomId, const std::string& item) {
        auto clip = room(roomId)->getItem(item)->content();
        // Measured against the stage, so the result can be compared directly with stagePosition().
        const auto bounds = clip->getBounds(fw.stage.get());
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }
    // x() and y() are in the parent's coordinates, so the parent has to convert them. The clip
    // must be on display: a marker whose room was closed has no parent.
    platform::Point stagePosition(const platform::DisplayObject& clip) {
        return clip.parent()->localToGlobal({clip.x(), clip.y()});
    }
    // Runs the game on after the switch so the room change can finish; only then does a test ask
    // for the new room's hint logic.
    void go(const std::string& id) {
        GameFlowMgr::getInstance().setActiveRoom(id);
        fw.run(1000);
    }

    // Tests clear this right before the click they look at, so messages from starting the game or
    // entering a room do not mix with the answer.
    std::vector<std::string> messages;
    platform::EventDispatcher owner_;
    // Declared last and so destroyed first, ahead of the vector its callback writes to and the
    // owner it was registered with.
    platform::ListenerHandle heard_;
};

}  // namespace

// Follows two paid hints in one room, taking the count from 2 to 1 to 0, and then checks that a
// further click gives nothing.
TEST_F(HintLogicTest, theMarkerGoesToTheThingToTakeThenToWhatTheHeldToolOpens) {
    start();
    logic().setHintsCount(2);
    // Gives the play time a recognisable value. It comes back below as getPendingZeroHint(), which
    // takes the time when the last hint is spent.
    record->setGameTime(70);
    messages.clear();
    clickMirror();
    auto marker = logic().marker();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->parent(), gameWindow.get()) << "in the game window's content";
    const auto keyAt = centreOf("hall", "key");
    EXPECT_NEAR(stagePosition(*marker).x, keyAt.x, 0.5);
    EXPECT_NEAR(stagePosition(*marker).y, keyAt.y, 0.5);
    // The marker is already placed right after the click but still has to fade in; after this it
    // is fully opaque.
    fw.run(400);
    EXPECT_TRUE(marker->visible());
    EXPECT_DOUBLE_EQ(marker->alpha(), 1);
    EXPECT_EQ(messages, (std::vector<std::string>{"toolbarItem"}));
    EXPECT_EQ(logic().getHintsCount(), 1);
    EXPECT_TRUE(dynamic_cast<ItemBase&>(*room("hall")->getItem("key")).getSaveData()->getData("hint").truthy())
        << "the record remembers the hint";

    // Any tap on the scene ends it.
    tap(5, 5);
    // The tap only starts the fade out, so visibility is checked after the run.
    fw.run(400);
    EXPECT_FALSE(marker->visible());
    EXPECT_FALSE(logic().isHintShowed());

    // With the key taken and held, the door is next, and the bar highlights the key.
    setFound("hall", "key");
    // Two steps are needed: the found flag stops the key from being the thing to take, and the
    // held key gives the door its activator.
    record->getInventoryData()->addItem("key");
    fw.run(100);
    messages.clear();
    clickMirror();
    fw.run(400);
    const auto doorAt = centreOf("hall", "door");
    // This is still the pointer taken after the first hint: the same marker clip is moved to the
    // door.
    EXPECT_NEAR(stagePosition(*marker).x, doorAt.x, 0.5);
    EXPECT_EQ(messages, (std::vector<std::string>{"hint"}));
    auto* bar = dynamic_cast<puzzleAdventure::gamePanel::Inventory*>(panel->getPanelContent());
    ASSERT_TRUE(bar);
    EXPECT_GT(bar->getHintClip()->alpha(), 0) << "the key is highlighted in the bar";
    EXPECT_EQ(logic().getHintsCount(), 0);
    EXPECT_EQ(record->getPendingZeroHint(), 70) << "the recharge starts at the play time";

    // At 0 a click does nothing, also once the marker has gone.
    tap(5, 5);
    // Waits until the marker is gone, so that the click below is ignored because of the count of 0
    // and not because a hint is still showing.
    fw.run(400);
    messages.clear();
    clickMirror();
    fw.run(400);
    EXPECT_FALSE(logic().isHintShowed());
    EXPECT_TRUE(messages.empty());
}

// Each case starts a game of its own, prepares it and then makes one click. Hearing a click and
// paying for it are checked separately, since the logic can report a click and still spend
// nothing.
TEST_F(HintLogicTest, onlyAnAdmissibleClickGivesAHint) {
    struct Case {
        const char* what;
        std::function<void(HintLogicTest&)> before;
        // Counts only the click made by the loop, because the listener is added after the case's
        // preparation has run.
        int clicksHeard;  // "hntClk" of the hall's logic
        bool spent;
    };
    // In the last case the preparation spends one hint, 3 to 2, and leaves the marker halfway
    // through its fade. The click that follows is heard once, yet the count stays at 2.
    const std::vector<Case> cases = {
        {"an admitted click", [](HintLogicTest&) {}, 1, true},
        {"hardcore ignores the mirror",
         [](HintLogicTest&) { GameModeMgr::instance().setMode(GameModeMgr::GAME_MODE_HARDCORE); }, 0, false},
        {"a location under another one does not answer",
         [](HintLogicTest& t) {
             GameFlowMgr::getInstance().setActiveRoom("mgBox");
             t.fw.run(1000);
         },
         0, false},
        {"a second click while the marker fades out spends nothing",
         [](HintLogicTest& t) {
             t.clickMirror();
             t.fw.run(400);
             t.tap(5, 5);
             t.fw.run(100);
         },
         1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the hardcore case, whose mode would otherwise stay in the singleton for the cases
        // after it.
        GameModeMgr::instance().setMode(GameModeMgr::GAME_MODE_CASUAL);
        start();
        logic().setHintsCount(3);
        c.before(*this);
        int heard = 0;
        auto clicks = logic().listen(HintLogic::HINT_CLICKED, owner_, [&heard](platform::Event&) { ++heard; });
        // Read after the preparation, so a hint spent there does not count against the click under
        // test.
        const double before = record->getHintsCount();
        clickMirror();
        fw.run(100);
        EXPECT_EQ(heard, c.clicksHeard);
        EXPECT_EQ(record->getHintsCount(), c.spent ? before - 1 : before);
        // Lets go of the listener before destroy() ends the game and the hint logic it listens to.
        // The next case can then start a new game.
        clicks.reset();
        GameFlowMgr::getInstance().destroy();
    }
}

// With key and door both marked as found the hall has no target left, but the cellar still has its
// coin. The hint therefore falls back to the way there and places the arrow on the button that
// leads to it.
TEST_F(HintLogicTest, nothingToDoHereShowsTheWayForFree) {
    start();
    setFound("hall", "key");
    setFound("hall", "door");
    logic().setHintsCount(1);
    messages.clear();
    clickMirror();
    fw.run(400);
    auto arrow = logic().arrow();
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->visible());
    EXPECT_EQ(arrow->currentLabel(), "left");
    const auto buttonAt = centreOf("hall", "toCellar");
    EXPECT_NEAR(stagePosition(*arrow).x, buttonAt.x, 0.5);
    EXPECT_NEAR(stagePosition(*arrow).y, buttonAt.y, 0.5);
    // The marker clip exists here too, it is just not shown: a hint gives either the marker or the
    // arrow.
    EXPECT_FALSE(logic().marker()->visible());
    EXPECT_EQ(messages, (std::vector<std::string>{"hintNav"}));
    EXPECT_EQ(logic().getHintsCount(), 1) << "an arrow costs nothing";
}

// The cellar's coin taken, its way back leads to the hall's key: the arrow "back" stands at the
// fixed point, and a click on it leaves through "back".
TEST_F(HintLogicTest, aBackArrowStandsAtItsFixedPointAndLeavesTheRoom) {
    start();
    go("cellar");
    setFound("cellar", "coin");
    // Asked for only after go(), since the hint logic used here belongs to the cellar and not to
    // the hall the game starts in.
    logic("cellar").setHintsCount(1);
    clickMirror();
    fw.run(400);
    auto arrow = logic("cellar").arrow();
    ASSERT_TRUE(arrow && arrow->visible());
    EXPECT_EQ(arrow->currentLabel(), "back");
    // Compares the arrow's own coordinates, not stage ones: the fixed point is given in its
    // parent's space and does not depend on where the "back" button's clip stands.
    EXPECT_NEAR(arrow->x(), 512, 1e-9);
    EXPECT_NEAR(arrow->y(), 593, 1e-9);
    platform::MouseEvent click(platform::MouseEvent::CLICK);
    // The arrow takes its click on the child named "hit". The long run after it covers the whole
    // change of rooms.
    arrow->getChildByName("hit")->dispatchEvent(click);
    fw.run(2000);
    EXPECT_EQ(GameFlowMgr::getInstance().getActiveRoom()->getId(), "hall");
}

// The two remarks tell two situations apart. The vault has no button at all and gives "noHint_2";
// the tower has one, but it leads to a minigame without work, and gives "noHint_1". Neither costs
// a hint, and neither counts as a hint being shown.
TEST_F(HintLogicTest, withNoTargetAndNoWayTheRemarkSaysSo) {
    struct Case {
        const char* room;
        const char* message;
    };
    for (const Case& c : {Case{"vault", "noHint_2"}, Case{"tower", "noHint_1"}}) {
        SCOPED_TRACE(c.room);
        start();
        go(c.room);
        logic(c.room).setHintsCount(1);
        messages.clear();
        clickMirror();
        fw.run(400);
        EXPECT_EQ(messages, (std::vector<std::string>{c.message}));
        EXPECT_EQ(logic(c.room).getHintsCount(), 1);
        EXPECT_FALSE(logic(c.room).isHintShowed());
        GameFlowMgr::getInstance().destroy();
    }
}

// A count of 0 alone makes a click do nothing, as the first test shows. After
// changeMirrorEnable(false) the same click at 0 brings the remark for entering the room, and the
// count is left alone.
TEST_F(HintLogicTest, outsideCountingTheMirrorGivesTheEntryRemarkForNothing) {
    start();
    logic().setHintsCount(0);
    logic().changeMirrorEnable(false);
    messages.clear();
    clickMirror();
    fw.run(400);
    EXPECT_EQ(messages, (std::vector<std::string>{"kind " + std::to_string(HintData::ON_LOCATION_ENTERED)}));
    EXPECT_FALSE(logic().isHintShowed());
    EXPECT_EQ(logic().getHintsCount(), 0);
}

TEST_F(HintLogicTest, theHintEndsAtOnceOnAPauseAndFadesOnATap) {
    start();
    logic().setHintsCount(3);
    clickMirror();
    fw.run(400);
    ASSERT_TRUE(logic().isHintShowed());
    sdk::events::EventTrans pause("game_pause", platform::Value(true));
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(pause);
    // There is no run between the pause event and this check, so a marker that merely began to
    // fade would still be visible and fail it.
    EXPECT_FALSE(logic().marker()->visible()) << "at once";
    EXPECT_FALSE(logic().isHintShowed());
    // Ends the pause again, so the second half of the test clicks in a running game.
    sdk::events::EventTrans resume("game_pause", platform::Value(false));
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(resume);

    // Leaving the room takes marker and arrow away with the hint logic.
    clickMirror();
    fw.run(400);
    // Keeps its own pointer to the marker, because after closeView() the hint logic can no longer
    // be asked for it.
    auto marker = logic().marker();
    room("hall")->closeView();
    EXPECT_EQ(marker->parent(), nullptr);
    EXPECT_FALSE(room("hall")->getHintLogic());
}

// A tutorial bubble on the door swallows the mirror's click; one that asks for the hint goes
// and lets the click through.
TEST_F(HintLogicTest, aTutorialBubbleSwallowsTheClickUnlessItAsksForTheHint) {
    using puzzleAdventure::gamePanel::TutorialMgr;
    // The tutorial library is copied into the game's directory, loaded and given time to arrive
    // before start(), because the first bubble is expected as soon as the game has started.
    std::filesystem::copy_file(HOPA_SAMPLE_CONTENT "/tutorial.zip", dir / "tutorial.zip");
    sdk::managers::LibraryMgr::GetInstance().Load(platform::record({{"name", "tutorial"}, {"url", "tutorial.zip"}}));
    fw.run(50);
    // The entries form a chain through eventItemName: entry 1 waits for event 0 to close and entry
    // 2 for event 1. Closing the bubble on the door therefore brings up the one on the hint.
    put(TutorialMgr::EVENTS_DATA, R"(<events>
      <locationVisit><item eventId="0" eventItemName="hall" messageItemName="confirmDlg" messageStringId="confirmDlg"/></locationVisit>
      <closeTutorialDlg><item eventId="1" eventItemName="0" bubbleMovieName="mc_tutorial_07" messageItemName="door"
          messageStringId="door"/></closeTutorialDlg>
      <closeTutorialDlg><item eventId="2" eventItemName="1" bubbleMovieName="mc_tutorial_07" messageItemName="hint"
          messageStringId="hint"/></closeTutorialDlg>
    </events>)");
    put(TutorialMgr::STRINGS_DATA, "<tutorialString/>");
    start();
    ASSERT_TRUE(TutorialMgr::exists());
    auto& tutorial = TutorialMgr::getInstance();
    ASSERT_TRUE(tutorial.isMessageShow()) << "the first bubble, on the door";
    logic().setHintsCount(2);
    int heard = 0;
    auto clicks = logic().listen(HintLogic::HINT_CLICKED, owner_, [&heard](platform::Event&) { ++heard; });
    clickMirror();
    // The click is stopped before the hint logic reports it, so the count of heard clicks stays at
    // 0 and the bubble is left as it was.
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(tutorial.isCheckItem("door")) << "the bubble stays";

    ASSERT_TRUE(tutorial.hideMessage("door"));
    ASSERT_TRUE(tutorial.isCheckItem("hint")) << "its follow-up asks for the hint";
    // The same click now does two things: it closes the bubble that asked for it and reaches the
    // hint logic.
    clickMirror();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(tutorial.isCheckItem("hint")) << "and has gone";
}

#if HOPA_DEVELOPER_KEYS
// The keys depend on two conditions: HOPA_DEVELOPER_KEYS when the code is built and the probe's
// cheats flag at run time. The next test leaves the flag alone and expects no effect.
TEST_F(HintLogicTest, developerKeysAddHintsAndMissingToolsOnlyWithCheats) {
    test::FakeGameProbe probe;
    probe.cheats = true;
    // Declared after the probe it installs, so it is destroyed first and the probe outlives its
    // installation.
    test::InstalledProbe installed(probe);
    start();
    platform::InputRouter keys(*fw.stage);
    using sdk::data::KeyCode;
    // F3 acts on release. Plain it adds 1 hint, with the modifier set it adds 1000000, which makes
    // the 1000001 checked below.
    keys.keyUp(KeyCode::F3);
    EXPECT_EQ(logic().getHintsCount(), 1);
    keys.setModifiers({false, true, false});
    keys.keyUp(KeyCode::F3);
    // Clears the modifier again so that the F2 steps are plain key presses.
    keys.setModifiers({false, false, false});
    EXPECT_EQ(logic().getHintsCount(), 1000001);

    // F2 tapped: every item's missing tools, powers and "unknown" left out.
    keys.keyDown(KeyCode::F2);
    fw.run(100);
    keys.keyUp(KeyCode::F2);
    EXPECT_EQ(record->getInventoryData()->getItems(), (std::vector<std::string>{"key"}));

    // F2 held: a tap picks one item, and only it.
    record->getInventoryData()->removeItem("key");
    // The key was removed just before, so the items found afterwards can only come from picking.
    keys.keyDown(KeyCode::F2);
    fw.run(300);
    EXPECT_TRUE(room("hall")->work().pickerActivated());
    const auto keyAt = centreOf("hall", "key");
    EXPECT_EQ(tap(keyAt.x, keyAt.y), "none") << "the key on the floor needs no tool: the tap goes on";
    const auto doorAt = centreOf("hall", "door");
    EXPECT_EQ(tap(doorAt.x, doorAt.y), "none");
    EXPECT_EQ(record->getInventoryData()->getItems(), (std::vector<std::string>{"key"}));
    // Releasing after a hold only switches the picker off. It must not also run the tap action,
    // which would add tools for the whole room.
    keys.keyUp(KeyCode::F2);
    EXPECT_FALSE(room("hall")->work().pickerActivated());
    EXPECT_EQ(record->getInventoryData()->getItems(), (std::vector<std::string>{"key"})) << "nothing more on release";
}

// The same keys in a game without the probe: F3 leaves the hint count at 0 and a quick F2 adds no
// tool.
TEST_F(HintLogicTest, withoutCheatsTheDeveloperKeysDoNothing) {
    start();
    platform::InputRouter keys(*fw.stage);
    keys.keyUp(sdk::data::KeyCode::F3);
    keys.keyDown(sdk::data::KeyCode::F2);
    keys.keyUp(sdk::data::KeyCode::F2);
    EXPECT_EQ(logic().getHintsCount(), 0);
    EXPECT_TRUE(record->getInventoryData()->getItems().empty());
}
#endif

// The hints take the brain device like a thing to take, and a patient once its power is owned.
TEST_F(HintLogicTest, theDeviceIsToTakeAndAPatientToTreatOnceThePowerIsOwned) {
    dir.write("ward/package.xml", package("ward", {"brain", "patient"}));
    put("gameConfig", R"(<rooms default="ward">
        <room id="ward" swfPath="ward" class="puzzleAdventure.locations.LocationBase"/>
      </rooms>)");
    // The patient comes first in the item list on purpose for this check: if list order alone
    // decided, it would be picked instead of the device.
    put("ward", R"(<items><i><item name="patient" class="puzzleAdventure.items.UsePowerItem">
          <state label="initial" nextStateActivator="power1"/><state label="final"/></item>
        <item name="brain" class="puzzleAdventure.items.GetPowerItem"/></i></items>)");
    withPowerButton();
    start();
    logic("ward").setHintsCount(3);
    messages.clear();
    clickMirror();
    fw.run(400);
    ASSERT_TRUE(logic("ward").lastTarget());
    EXPECT_EQ(logic("ward").lastTarget()->getName(), "brain") << "before the patient, who waits for a power";
    EXPECT_EQ(messages, (std::vector<std::string>{"toolbarItem"}));

    setFound("ward", "brain");
    record->addPower("power1");
    // The first hint has to be ended and faded out before the next click, since a click during the
    // fade gives no new hint. The third argument sends the tap to the ward, which is the room on
    // display here.
    tap(5, 5, "ward");
    fw.run(400);
    messages.clear();
    clickMirror();
    fw.run(400);
    ASSERT_TRUE(logic("ward").lastTarget());
    EXPECT_EQ(logic("ward").lastTarget()->getName(), "patient");
    EXPECT_EQ(messages, (std::vector<std::string>{"hint"}));
}

// The receptacle is the target once a book it still takes is held: the marker stands at that
// book's own point, and the bar highlights that book. A stated item the hint weighed on the way
// is remembered as hinted though it was not picked.
TEST_F(HintLogicTest, aReceptacleIsMarkedAtThePointOfTheHeldActivator) {
    dir.write("study/package.xml", package("study", {"riddle", "shelf"}));
    put("inventory", R"(<inventory><i><item name="bookRed"/><item name="bookBlue"/></i></inventory>)");
    put("gameConfig", R"(<rooms default="study">
        <room id="study" swfPath="study" class="puzzleAdventure.locations.LocationBase"/>
      </rooms>)");
    // The two activators have different hint points, so the marker's position shows which book was
    // chosen. The states write the book names in lower case while the activators and the inventory
    // do not, and the held bookBlue is still expected to fit.
    put("study", R"(<items><i>
        <item name="riddle" class="puzzleAdventure.items.StatedItem"><state label="initial" nextStateActivator="unknown"/>
          <state label="final"/></item>
        <item name="shelf" class="puzzleAdventure.items.ActivatedItem">
          <activator hintX="310" hintY="240">bookRed</activator><activator hintX="330" hintY="260">bookBlue</activator>
          <state label="initial" activators=""/><state label="red" activators="bookred"/>
          <state label="blue" activators="bookblue"/><state label="full" activators="bookred,bookblue"/></item>
      </i></items>)");
    start();
    // Only the blue book is held, so the marker belongs at 330, 260. The red book's point, 310,
    // 240, would mean that the first activator was taken without regard to what is held.
    record->getInventoryData()->addItem("bookBlue");
    logic("study").setHintsCount(3);
    messages.clear();
    clickMirror();
    fw.run(400);
    ASSERT_TRUE(logic("study").lastTarget());
    EXPECT_EQ(logic("study").lastTarget()->getName(), "shelf");
    EXPECT_EQ(messages, (std::vector<std::string>{"hint"}));
    auto marker = logic("study").marker();
    ASSERT_TRUE(marker);
    // The hint point is given in the location layer's coordinates, so it is converted through that
    // layer before it is compared with the marker's place on the stage.
    const auto expected = GameFlowMgr::getInstance().getLocationLayer()->localToGlobal({330, 260});
    EXPECT_NEAR(stagePosition(*marker).x, expected.x, 0.5);
    EXPECT_NEAR(stagePosition(*marker).y, expected.y, 0.5);
    auto* bar = dynamic_cast<puzzleAdventure::gamePanel::Inventory*>(panel->getPanelContent());
    ASSERT_TRUE(bar);
    EXPECT_GT(bar->getHintClip()->alpha(), 0);
    EXPECT_TRUE(dynamic_cast<ItemBase&>(*room("study")->getItem("riddle")).getSaveData()->getData("hint").truthy());
    // The shelf itself does not get the remembered flag although it was the target, unlike the key
    // in the first test.
    EXPECT_FALSE(dynamic_cast<ItemBase&>(*room("study")->getItem("shelf")).getSaveData()->getData("hint").truthy());
}

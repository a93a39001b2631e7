/*
 * Runs a small game of rooms, written out as package and item XML, and checks the hot spots that
 * lead between them: into rooms, into minigames, through a puzzle and back out. The fixture
 * prepares all the data, and a test then calls start, taps by calling onMouseUpEvent, lets time
 * run and compares the ids of the open locations. A room class with switches for availability and
 * glow sends the events that make the buttons look at their target again. The flow manager, the
 * game mode and the drag are singletons shared by the tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/items/CloseLocationButton.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/items/LocationButton.h"
#include "puzzleAdventure/items/LocationButtonWithPuzzle.h"
#include "puzzleAdventure/items/MinigameButton.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/GameModeMgr.h"

using puzzleAdventure::items::CloseLocationButton;
using puzzleAdventure::items::LocationButton;
using puzzleAdventure::items::MinigameButton;
using puzzleAdventure::locations::GameFlowMgr;
using puzzleAdventure::locations::LocationBase;
using puzzleAdventure::tools::GameModeMgr;

namespace {

// A room whose availability and glow the test decides, as minigames and hidden-object
// scenes decide theirs.
class SwitchRoom : public LocationBase {
public:
    // win casts the save record to this type; with another kind of record the cast would give null
    // and the solved flag would not be set.
    std::unique_ptr<puzzleAdventure::data::LocationData> getNewSave() const override {
        return std::make_unique<puzzleAdventure::data::MinigameData>();
    }
    /// Solved: the record says so and the room may no longer be entered.
    void win() {
        // The record is marked before the win event goes out, so listeners already find the
        // minigame solved. The room becomes unavailable last, with an event of its own.
        if (auto* record = dynamic_cast<puzzleAdventure::data::MinigameData*>(getSaveData())) record->setSolved(true);
        platform::Event won(puzzleAdventure::items::LocationButtonWithPuzzle::MINIGAME_WIN);
        dispatchEvent(won);
        setAvailable(false);
    }
    // The switch can only close the room: with available set, the base class's own rule still has
    // to agree.
    bool isAvailable(double state) const override { return available && LocationBase::isAvailable(state); }
    bool isGlowingNeeded() const override { return glowing; }
    bool isHiddenObjectScene() const override { return hiddenObjects; }
    // Sends the event even when the flag keeps its value. The glow test relies on this to make the
    // buttons refresh after a change of game mode.
    void setAvailable(bool flag) {
        available = flag;
        platform::Event changed(AVAILABILITY_CHANGED);
        dispatchEvent(changed);
    }
    bool available = true, glowing = false, hiddenObjects = false;
};

// Builds a package whose room clip holds one 40 by 40 hot spot per name, placed at x = 100, 200,
// 300 and so on in list order. The name "gate" gets a four-frame clip instead, with "puzzle" on
// frames 1 to 2 and "location" on 3 to 4, each stopping on its last frame.
std::string package(const std::string& name, const std::vector<std::string>& clips) {
    std::string m =
        "<package name=\"" + name + "\" root=\"" + name +
        "Scene\"><shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/>"
        "</shape><shape class=\"Spark\"><circle x=\"0\" y=\"0\" r=\"5\" fill=\"#ffff00\"/></shape>"
        "<clip class=\"Glow\"><child symbol=\"Spark\"/></clip>"
        "<clip class=\"Spot\"><child symbol=\"Box\" name=\"face\"/><child symbol=\"Glow\" name=\"effect\"/></clip>"
        "<clip class=\"Gate\" frames=\"4\"><label name=\"puzzle\" frame=\"1\"/><label name=\"location\" frame=\"3\"/>"
        "<child symbol=\"Box\" name=\"face\"/><action frame=\"2\" do=\"stop\"/><action frame=\"4\" do=\"stop\"/></clip>"
        "<clip class=\"Room\">";
    int x = 0;
    for (const auto& clip : clips)
        m += "<child symbol=\"" + std::string(clip == "gate" ? "Gate" : "Spot") + "\" name=\"" + clip + "\" x=\"" +
             std::to_string(x += 100) + "\"/>";
    return m + "</clip><clip class=\"" + name + "Scene\"><child symbol=\"Room\" name=\"room\"/></clip></package>";
}

class LocationButtonTest : public ::testing::Test, public test::RoomsGame {
protected:
    LocationButtonTest() {
        // Registered before any test calls start, because the game configuration below names this
        // class for hoScene and mgLock.
        sdk::core::ClassRegistry::instance().add("test.SwitchRoom", [] { return std::make_shared<SwitchRoom>(); });
        // These names must match the item names in the hall's XML below, as that is how a button
        // and its clip belong together.
        dir.write("hall/package.xml",
                  package("hall", {"toCellar", "toAttic", "toScene", "toLock", "toScene2", "gate"}));
        dir.write("cellar/package.xml", package("cellar", {"exit"}));
        dir.write("attic/package.xml", package("attic", {}));
        dir.write("mgLock/package.xml", package("mgLock", {"close"}));
        dir.write("hoScene/package.xml", package("hoScene", {}));
        put("inventory", R"(<inventory><i><item name="key"/></i></inventory>)");
        // The attic is closed until the story state reaches 5, and mgLock is declared as a
        // minigame, not a room, so it opens over the room it is entered from.
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="cellar" swfPath="cellar" class="puzzleAdventure.locations.LocationBase"/>
            <room id="attic" swfPath="attic" class="puzzleAdventure.locations.LocationBase" avialableFromState="5"/>
            <room id="hoScene" swfPath="hoScene" class="test.SwitchRoom"/>
            <minigame id="mgLock" swfPath="mgLock" class="test.SwitchRoom"/>
          </rooms>)");
        // toScene is the target of toLock's on-found action and so starts disabled. toScene2 leads
        // to the same scene without that condition. toLock and gate share mgLock, so one win
        // affects both.
        put("hall", R"(<items><buttons>
            <item name="toCellar" class="puzzleAdventure.items.LocationButton"><target>cellar</target></item>
            <item name="toAttic" class="puzzleAdventure.items.LocationButton"><target>attic</target></item>
            <item name="toScene" class="puzzleAdventure.items.LocationButton"><target>hoScene</target></item>
            <item name="toLock" class="puzzleAdventure.items.MinigameButton"><target>mgLock</target>
              <onFound><action type="enable" target="toScene"/></onFound></item>
            <item name="toScene2" class="puzzleAdventure.items.LocationButton"><target>hoScene</target></item>
            <item name="gate" class="puzzleAdventure.items.LocationButtonWithPuzzle">
              <targetMinigame>mgLock</targetMinigame><targetLocation>cellar</targetLocation>
              <cursorMinigame>foundGame</cursorMinigame><cursorLocation>up</cursorLocation></item>
          </buttons></items>)");
        put("cellar", R"(<items><buttons>
            <item name="exit" class="puzzleAdventure.items.CloseLocationButton"/></buttons></items>)");
        put("attic", "<items/>");
        put("hoScene", "<items/>");
        put("mgLock", R"(<items><buttons>
            <item name="close" class="puzzleAdventure.items.CloseLocationButton"/></buttons></items>)");
        // Set for each test because the glow test leaves the singleton in hardcore mode.
        GameModeMgr::instance().setMode(GameModeMgr::GAME_MODE_CASUAL);
        puzzleAdventure::items::ItemDrag::install();
    }
    // Drops whatever a test may still be carrying, as the drag singleton lives on into the next
    // one.
    ~LocationButtonTest() override { puzzleAdventure::items::ItemDrag::getInstance().stop(); }

    // The room must exist. The result is null when the item is missing or is of another class than
    // the one asked for.
    template <class T = LocationButton>
    static std::shared_ptr<T> button(const std::string& room, const std::string& name) {
        return std::dynamic_pointer_cast<T>(GameFlowMgr::getInstance().getRoom(room)->getItem(name));
    }
    // Gives null for the hall, the cellar and the attic, which are plain locations.
    static std::shared_ptr<SwitchRoom> switchRoom(const std::string& id) {
        return std::dynamic_pointer_cast<SwitchRoom>(GameFlowMgr::getInstance().getRoom(id));
    }
    // The ids come in the manager's order, with a room beneath before the one opened over it.
    static std::vector<std::string> open() {
        std::vector<std::string> ids;
        for (const auto& l : GameFlowMgr::getInstance().getOpenLocations()) ids.push_back(l->getId());
        return ids;
    }
};

}  // namespace

TEST_F(LocationButtonTest, aHotSpotShowsOnlyWhileItsTargetMayBeEnteredAlsoWithoutLeaving) {
    start();
    auto attic = button("hall", "toAttic");
    ASSERT_TRUE(attic && attic->content());
    EXPECT_FALSE(attic->getEnabled());
    EXPECT_FALSE(attic->content()->visible()) << "the attic opens from story state 5";
    // The point is the middle of the hidden hot spot in stage coordinates; the hall's view must
    // find no active item there.
    EXPECT_FALSE(room("hall")->getView()->getTopActiveItemUnderCursor(attic->content()->localToGlobal({20, 20})));
    // The hall stays open and no time is run: the change of state alone makes the button look at
    // its target again.
    record->setState(5);
    EXPECT_TRUE(attic->getEnabled());
    EXPECT_TRUE(attic->content()->visible());
}

TEST_F(LocationButtonTest, aTapGoesToTheTargetAndClosesThisRoomButACarriedItemIsGivenBack) {
    start();
    auto toCellar = button("hall", "toCellar");
    auto carried = std::make_shared<LocationButton>();
    carried->setName("key");
    auto clip = std::make_shared<platform::Sprite>();
    layer->addChild(clip);
    carried->setContent(clip);
    puzzleAdventure::items::ItemDrag::getInstance().start(carried);
    // With an item in hand the tap is spent on giving it back, with the button as drop target.
    // Only the next tap, with empty hands, navigates.
    toCellar->onMouseUpEvent();
    EXPECT_EQ(puzzleAdventure::items::ItemBase::getMouseItem(), nullptr) << "the item went back";
    EXPECT_EQ(puzzleAdventure::items::ItemDrag::getInstance().getDropParams().target.get(), toCellar.get());
    EXPECT_EQ(open(), (std::vector<std::string>{"hall"})) << "no navigation";

    EXPECT_TRUE(toCellar->onMouseUpEvent());
    // Gives the change of rooms time to finish; the list of open locations is compared only after
    // such a wait.
    fw.run(1500);
    EXPECT_EQ(open(), (std::vector<std::string>{"cellar"}));
    EXPECT_FALSE(room("hall")->isOpen());
}

TEST_F(LocationButtonTest, aMinigameOpensOverTheRoomOnceAndItsWinHidesTheHotSpotAndRunsItsActions) {
    start();
    auto toLock = button<MinigameButton>("hall", "toLock");
    auto toScene = button("hall", "toScene");
    EXPECT_FALSE(toScene->getEnabled()) << "enabled once the lock is solved";
    int completed = 0;
    toLock->addEventListener(MinigameButton::TARGET_MINIGAME_COMPLETE,
                             platform::Handler::fn([&](platform::Event&) { ++completed; }));
    EXPECT_TRUE(toLock->onMouseUpEvent());
    fw.run(1500);
    EXPECT_EQ(open(), (std::vector<std::string>{"hall", "mgLock"})) << "the room stays open beneath";
    toLock->onMouseUpEvent();
    fw.run(200);
    EXPECT_EQ(open(), (std::vector<std::string>{"hall", "mgLock"})) << "a second tap does nothing";

    // Sends both a win event and an availability event. The button hides because its target can no
    // longer be entered, and still reports completion just once.
    switchRoom("mgLock")->win();
    EXPECT_FALSE(toLock->getEnabled());
    EXPECT_FALSE(toLock->content()->visible());
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(toScene->getEnabled()) << "its on-found actions ran";

    // The close-up's own way out closes it, and the panel would run it from its back button.
    auto close = button<CloseLocationButton>("mgLock", "close");
    ASSERT_TRUE(close);
    EXPECT_EQ(close->getNavHintType().value_or(""), "back");
    ASSERT_TRUE(close->getHintEffectPoint());
    EXPECT_DOUBLE_EQ(close->getHintEffectPoint()->x, 640);
    EXPECT_DOUBLE_EQ(close->getHintEffectPoint()->y, 625);
    // Only the minigame closes. The hall was open beneath it all along and is simply left as the
    // one open location.
    close->onMouseUpEvent();
    fw.run(1500);
    EXPECT_EQ(open(), (std::vector<std::string>{"hall"}));
}

TEST_F(LocationButtonTest, theGlowFollowsTheGameModeAndTheKindOfTarget) {
    start();
    // toScene would not serve here, as it stays disabled until the lock is solved.
    auto toScene = button("hall", "toScene2");
    auto toLock = button("hall", "toLock");
    auto scene = switchRoom("hoScene");
    auto lock = switchRoom("mgLock");
    // Plain assignments send no event; the buttons take these values in when setAvailable is
    // called in the loop.
    scene->glowing = lock->glowing = true;
    scene->hiddenObjects = true;
    ASSERT_TRUE(toScene->getGlowEffect() && toLock->getGlowEffect());
    // Since the glow is no longer a child of the button's clip, its visible flag is checked
    // directly on the glow itself.
    EXPECT_NE(toScene->getGlowEffect()->parent(), toScene->content().get()) << "moved out into the scene";
    // Casual mode shows both glows, advanced mode keeps the one that leads to a hidden-object
    // scene, and hardcore mode shows neither.
    const struct {
        int mode;
        bool sceneGlows, lockGlows;
    } cases[] = {{GameModeMgr::GAME_MODE_CASUAL, true, true},
                 {GameModeMgr::GAME_MODE_ADVANCED, true, false},
                 {GameModeMgr::GAME_MODE_HARDCORE, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // The mode has to be set first: the buttons work out their glow when the availability
        // events below arrive.
        GameModeMgr::instance().setMode(c.mode);
        scene->setAvailable(true);
        lock->setAvailable(true);
        EXPECT_EQ(toScene->getGlowEffect()->visible(), c.sceneGlows);
        EXPECT_EQ(toLock->getGlowEffect()->visible(), c.lockGlows);
    }
}

// The gate's puzzle first: it opens the minigame over the room; once the minigame is won it
// shows "location", takes the room's cursor and leads to the room behind it.
TEST_F(LocationButtonTest, aHotSpotWithAPuzzleOpensItsMinigameThenLeadsOnOnceItIsSolved) {
    start();
    auto gate = button<puzzleAdventure::items::LocationButtonWithPuzzle>("hall", "gate");
    ASSERT_TRUE(gate && gate->content());
    EXPECT_EQ(gate->getTargetName(), "mgLock");
    EXPECT_EQ(gate->getCurrentLabelName(), "puzzle");
    EXPECT_EQ(gate->customCursorType(), "foundGame");
    gate->onMouseUpEvent();
    fw.run(1500);
    EXPECT_EQ(open(), (std::vector<std::string>{"hall", "mgLock"})) << "over the room";
    switchRoom("mgLock")->win();
    // Winning alone is not taken to close the minigame; the test closes its view itself and then
    // gives the gate time to change over.
    room("mgLock")->closeView();
    fw.run(1500);
    EXPECT_EQ(gate->getTargetName(), "cellar");
    // mgLock became unavailable with the win, which hides a plain minigame button such as toLock.
    // The gate stays enabled because it now follows the cellar.
    EXPECT_TRUE(gate->getEnabled()) << "the room behind is there to enter";
    auto gateClip = std::dynamic_pointer_cast<platform::MovieClip>(gate->content());
    ASSERT_TRUE(gateClip);
    EXPECT_EQ(gateClip->currentLabel(), "location") << gateClip->currentFrame() << "/" << gateClip->totalFrames();
    EXPECT_EQ(gate->customCursorType(), "up");
    gate->onMouseUpEvent();
    fw.run(1500);
    EXPECT_EQ(open(), (std::vector<std::string>{"cellar"})) << "it leads on and closes the hall";
}

// A room opened over the one it was entered from (as a healed patient leads into his mind)
// whose way back names the room beneath: the way back closes it, and the room beneath is not
// opened a second time, so that leaving it later leaves nothing of it behind.
TEST_F(LocationButtonTest, aWayBackToTheRoomBeneathClosesWhatLiesAboveIt) {
    // Written before start, in place of the fixture's cellar: its way out is now an ordinary
    // LocationButton that names the hall, where the fixture has a close button.
    dir.write("cellar/package.xml", package("cellar", {"back"}));
    put("cellar", R"(<items><buttons>
        <item name="back" class="puzzleAdventure.items.LocationButton"><target>hall</target></item>
      </buttons></items>)");
    start();
    // Entering through the manager leaves the hall open beneath, giving hall and cellar. A tap on
    // toCellar would have closed the hall and left only the cellar.
    GameFlowMgr::getInstance().setActiveRoom("cellar");
    fw.run(1500);
    ASSERT_EQ(open(), (std::vector<std::string>{"hall", "cellar"}));
    button("cellar", "back")->onMouseUpEvent();
    fw.run(1500);
    EXPECT_EQ(open(), (std::vector<std::string>{"hall"}));
    EXPECT_TRUE(room("hall")->isOpen());
    EXPECT_TRUE(room("hall")->getEnabled()) << "the room beneath takes the input again";

    // Leaving the hall the usual way is the proof: had the way back opened it a second time, one
    // "hall" would still be in the list after this.
    button("hall", "toCellar")->onMouseUpEvent();
    fw.run(1500);
    EXPECT_EQ(open(), (std::vector<std::string>{"cellar"}));
    // The last location is read after an explicit save, so the check covers what that save
    // recorded.
    record->save();
    EXPECT_EQ(record->getLastLocation(), "cellar") << "a later save resumes where the player is";
}

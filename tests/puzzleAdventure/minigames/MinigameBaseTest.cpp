#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "native/Pellacord.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/native/NativeExtension.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/MgmHintDlg.h"
#include "puzzleAdventure/MinigameHelp.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/locations/hint/HintLogic.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/support/TwoStageMinigame.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/GameTimer.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/support/Packages.h"
#include "sdk/ui/controls/ButtonBase.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/ButtonInscribed.h"

using puzzleAdventure::MgmHintDlg;
using puzzleAdventure::locations::GameFlowMgr;
using puzzleAdventure::minigames::MinigameBase;
using puzzleAdventure::tools::GameModeMgr;
using test::TwoStageMinigame;

namespace {

// Records the analytics the native library is asked for.
class Analytics : public platform::NativeExtension {
public:
    platform::Value call(const std::string& name, const std::vector<platform::Value>& args) override {
        if (name == "reportGameEvent" && !args.empty())
            events.push_back(args[0].stringRef() +
                             (args.size() > 1 && args[1].isString() ? " " + args[1].stringRef() : ""));
        return {};
    }
    bool has(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }
    std::vector<std::string> events;
};

// The hall leads to three sample minigames and a close-up: the clock (a found goal and a click
// goal, rewards, a story state, a final animation), the lock (a two-stage minigame whose chest
// needs the key, with one found goal) and the drawer close-up. The help dialog is the sample's art.
constexpr const char* kClock = R"(<items>
    <buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton">
      <customCursorType>down</customCursorType></item></buttons>
    <items>
      <item name="hands" class="puzzleAdventure.items.StatedItem"><state label="initial"/><state label="act_1"/>
        <state label="final"/></item>
      <item name="pendulum" class="puzzleAdventure.items.MovedToInventoryItem"/>
      <item name="finalAnim" class="puzzleAdventure.items.StatedItem"><state label="initial"/>
        <state label="act_1" executeAutomatical="true"/><state label="final"/></item>
    </items>
    <itemToFind name="hands" eventsType="0"/>
    <itemToFind name="pendulum" eventsType="1"/>
    <itemToFind name="nothing"/>
    <inventory>coin</inventory><inventory>key</inventory>
    <inventoryOnClose>gem</inventoryOnClose>
    <nextState>3</nextState>
    <entranceSound sound="clockTick"/>
  </items>)";

constexpr const char* kLock = R"(<items>
    <buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton"/></buttons>
    <containers>
      <item name="chest" class="puzzleAdventure.items.ActivatedItem"><activator>key</activator>
        <state label="initial" activators=""/><state label="full" activators="key"/></item>
    </containers>
    <items><item name="latch" class="puzzleAdventure.items.StatedItem"><state label="initial"/><state label="final"/></item></items>
    <itemToFind name="latch"/>
  </items>)";

// The running game's Yes/No box: its answer is the name of the button that removed it.
class FakeBox : public sdk::ui::WindowBase {
public:
    using WindowBase::WindowBase;
    void answer(const std::string& button) { RemoveWindow(platform::Value(button)); }
};

class MinigameBaseTest : public ::testing::Test, public test::RoomsGame {
protected:
    MinigameBaseTest() {
        GameModeMgr::instance().setMode(GameModeMgr::GAME_MODE_CASUAL);
        platform::NativeExtension::install(analyticsExt);
        bridge = std::make_unique<native::Pellacord>();
        sdk::core::ClassRegistry::instance().add(TwoStageMinigame::CLASS_NAME,
                                                 [] { return std::make_shared<TwoStageMinigame>(); });
        puzzleAdventure::minigames::registerMinigameClasses();
        puzzleAdventure::installMinigameHelp();
        dialogs->setName("dialogs");
        fw.stage->addChild(dialogs);
        sdk::managers::DialogMgr::GetInstance().Init(platform::record({{"dialogsContainer", dialogs}}));
        dir.write("hall/package.xml", test::scenePackage("hall", {"toClock", "toLock"}));
        // The final animation's clip plays its states' segments: "act_1" runs on by itself to "final".
        std::string clock = test::scenePackage("mgClock", {"back", "hands", "pendulum"});
        clock.replace(clock.find("<clip class=\"Room\""), 0,
                      "<clip class=\"Final\" frames=\"8\"><label name=\"initial\" frame=\"1\"/>"
                      "<label name=\"act_1\" frame=\"2\"/><label name=\"final\" frame=\"7\"/>"
                      "<child symbol=\"Box\"/></clip>\n");
        clock.replace(clock.find("</clip>\n<clip class=\"mgClockScene\""), 0,
                      "<child symbol=\"Final\" name=\"finalAnim\"/>");
        dir.write("mgClock/package.xml", clock);
        dir.write("mgLock/package.xml", test::scenePackage("mgLock", {"back", "chest", "latch"}));
        dir.write("pfDrawer/package.xml", test::scenePackage("pfDrawer", {}));
        dir.write("mgDial/package.xml", test::scenePackage("mgDial", {"back"}));
        put("hall", R"(<items><i>
            <item name="toClock" class="puzzleAdventure.items.MinigameButton"><target>mgClock</target></item>
            <item name="toLock" class="puzzleAdventure.items.MinigameButton"><target>mgLock</target></item>
          </i></items>)");
        put("mgClock", kClock);
        put("mgLock", kLock);
        put("pfDrawer", "<items/>");
        put("mgDial",
            R"(<items><buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton"/></buttons></items>)");
        put("inventory", R"(<inventory><i><item name="coin"/><item name="key"/><item name="gem"/></i></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgClock" swfPath="mgClock" class="test.TwoStageMinigame"/>
            <minigame id="mgLock" swfPath="mgLock" class="test.TwoStageMinigame"/>
            <minigame id="pfDrawer" swfPath="pfDrawer" class="test.TwoStageMinigame"/>
            <minigame id="mgDial" swfPath="mgDial" class="test.TwoStageMinigame"/>
          </rooms>)");
        put("bookEvents", R"(<events><minigameComplete><location id="mgOther" pageId="p0"/>
            <location id="mgClock" pageId="page7"/><location id="mgClock" pageId="page8"/></minigameComplete></events>)");
        put("goalsEvents", R"(<events><minigameComplete><location id="mgClock" addedGoalId="g2" deletedGoalId="g1"/>
            </minigameComplete></events>)");
        put(MgmHintDlg::INSTRUCTIONS, R"(<Instructions><mgDial><msg><str>Set the dial.</str>
            <str>Turn it.</str><str>It chimes when right.</str></msg></mgDial></Instructions>)");
        auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
        remarks_ = bus.listen(puzzleAdventure::data::HintData::SHOW_HINT, owner_, [this](platform::Event& e) {
            auto* trans = dynamic_cast<sdk::events::EventTrans*>(&e);
            auto hint = trans ? puzzleAdventure::data::HintData::from(trans->data()) : nullptr;
            remarkKinds.push_back(hint ? hint->type : -1);
        });
        pages_ = bus.listen("add_book_page", owner_, [this](platform::Event& e) { sent.push_back("page " + text(e)); });
        goals_ = bus.listen("add_book_goal", owner_, [this](platform::Event& e) { sent.push_back("goal " + text(e)); });
        confirm = [this](const std::string& message) -> std::shared_ptr<sdk::ui::WindowBase> {
            asked.push_back(message);
            auto clip = std::make_shared<platform::MovieClip>();
            fw.root->addChild(clip);
            auto box = sdk::ui::WindowBase::CreateWindow<FakeBox>(platform::Value(clip),
                                                                  platform::record({{"createdImmediately", true}}));
            boxes.push_back(box);
            return box;
        };
        puzzleAdventure::tools::OnFrameFuncCaller::getInstance().registerEvents(*fw.stage);
        withPanel();
        start();
    }
    ~MinigameBaseTest() override {
        bridge.reset();
        platform::NativeExtension::install(nullptr);
        MinigameBase::setHelpDialogMaker(nullptr);
    }
    static std::string text(platform::Event& e) {
        auto* trans = dynamic_cast<sdk::events::EventTrans*>(&e);
        return trans && trans->data().isString() ? trans->data().asString() : "";
    }

    /// A new game over the documents put so far, with a new panel: the old one holds the old
    /// profile's inventory.
    void restart() {
        GameFlowMgr::getInstance().destroy();
        if (panel && !panel->destroyed()) panel->Destroy();
        panel.reset();
        start();
    }
    std::shared_ptr<TwoStageMinigame> open(const std::string& id) {
        GameFlowMgr::getInstance().setActiveRoom(id);
        fw.run(1000);
        auto minigame = std::dynamic_pointer_cast<TwoStageMinigame>(room(id));
        if (minigame && minigame->getHintLogic()) minigame->getHintLogic()->setHintsCount(5);
        wins_ = minigame->listen(MinigameBase::MINIGAME_WIN, owner_, [this](platform::Event&) { ++wins; });
        closes_ = minigame->listen(puzzleAdventure::locations::LocationBase::LOCATION_CLOSE, owner_,
                                   [this](platform::Event&) { ++closes; });
        return minigame;
    }
    void leave(const std::shared_ptr<TwoStageMinigame>& minigame) {
        minigame->closeView();
        fw.run(1500);
    }
    void askForAHint() {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        panel->getMirrorButton()->content()->dispatchEvent(click);
        fw.run(100);
    }
    std::size_t dialogsShown() const {
        std::size_t n = 0;
        for (const auto& child : dialogs->children())
            if (child->name() == MgmHintDlg::WINDOW_NAME) ++n;
        return n;
    }
    static std::string line(const MgmHintDlg& dlg, int i) {
        auto field = std::dynamic_pointer_cast<platform::TextField>(
            dlg.image()->getChildByName(MgmHintDlg::TEXT_PREFIX + std::to_string(i)));
        return field ? field->text() : "(none)";
    }
    static puzzleAdventure::items::StatedItem& stated(const std::shared_ptr<TwoStageMinigame>& m,
                                                      const std::string& n) {
        return dynamic_cast<puzzleAdventure::items::StatedItem&>(*m->getItem(n));
    }
    /// A takeable item's click, and later the end of its flight, as the item tells them.
    static void click(const std::shared_ptr<TwoStageMinigame>& m, const std::string& name) {
        platform::Event clicked(puzzleAdventure::items::ItemBase::MOUSE_CLICK);
        m->getItem(name)->dispatchEvent(clicked);
    }
    static void landed(const std::shared_ptr<TwoStageMinigame>& m, const std::string& name) {
        auto& item = dynamic_cast<puzzleAdventure::items::ItemBase&>(*m->getItem(name));
        item.getSaveData()->setFound(true);
        platform::Event found(puzzleAdventure::items::FindableItem::ITEM_FOUND);
        item.dispatchEvent(found);
    }
    bool inventoryShown() const { return panel->getPanelContent()->getContent()->visible(); }
    std::vector<std::string> held() const { return record->getInventoryData()->getItems(); }
    void setMode(unsigned mode) {
        GameModeMgr::instance().setMode(mode);
        sdk::events::EventTrans changed(puzzleAdventure::gamePanel::GamePanelLogic::GAME_DIFFICULT_CHANGED,
                                        platform::Value(static_cast<double>(mode)));
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(changed);
    }
    static void pauseGame(bool paused) {
        sdk::events::EventTrans pause(puzzleAdventure::tools::GameTimer::PAUSE_EVENT, platform::Value(paused));
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(pause);
    }
    void answer(const std::string& button) {
        ASSERT_FALSE(boxes.empty());
        boxes.back()->answer(button);
    }
    bool skipReady() const { return panel->getBtnSkip()->visible() && panel->getBtnSkip()->enabled(); }
    void pressSkip() {
        sdk::ui::controls::ButtonEvent press(sdk::ui::controls::ButtonEvent::CLICK);
        panel->getBtnSkip()->dispatchEvent(press);
    }

    std::shared_ptr<Analytics> analyticsExt = std::make_shared<Analytics>();
    Analytics& analytics = *analyticsExt;
    std::unique_ptr<native::Pellacord> bridge;
    std::shared_ptr<platform::Sprite> dialogs = std::make_shared<platform::Sprite>();
    std::vector<int> remarkKinds;
    std::vector<std::string> sent;
    std::vector<std::string> asked;
    std::vector<std::shared_ptr<FakeBox>> boxes;
    int wins = 0, closes = 0;
    platform::EventDispatcher owner_;
    platform::ListenerHandle remarks_, pages_, goals_, wins_, closes_;
};

}  // namespace

// The file's minigame elements: rewards in file order, the story state, the entrance sound,
// the goals (one naming no item is left out); no always-open flag.
TEST_F(MinigameBaseTest, theFileGivesRewardsGoalsAndStoryState) {
    auto clock = std::dynamic_pointer_cast<TwoStageMinigame>(room("mgClock"));
    EXPECT_EQ(clock->getInventoryItemsOnWin(), (std::vector<std::string>{"coin", "key"}));
    EXPECT_EQ(clock->getInventoryItemsOnClose(), (std::vector<std::string>{"gem"}));
    EXPECT_EQ(clock->getNewStateId(), 3u);
    EXPECT_EQ(clock->getEntranceSound(), "clockTick");
    EXPECT_FALSE(clock->shouldOpenAlways());
    ASSERT_TRUE(clock->getItemsToFind());
    ASSERT_EQ(clock->getItemsToFind()->size(), 2u);
    EXPECT_EQ((*clock->getItemsToFind())[1].name, "pendulum");
    EXPECT_EQ((*clock->getItemsToFind())[1].eType, MinigameBase::FOUND_ITEM_EVENTS_TYPE_ADVANCED);
    EXPECT_FALSE(std::dynamic_pointer_cast<TwoStageMinigame>(room("pfDrawer"))->getItemsToFind());
}

// `nextState` and `isShouldOpenAlways` as their texts read.
TEST_F(MinigameBaseTest, theStoryStateAndAlwaysOpenTexts) {
    struct Case {
        const char* next;
        const char* always;
        unsigned state;
        bool open;
    } cases[] = {{"14", "true", 14, true},
                 {"", "false", 0, false},
                 {"0", "", 0, false},
                 {"x7", "yes", 0, true},
                 {"-3", "0", 0, true}};
    for (const Case& c : cases) {
        auto minigame = std::make_shared<MinigameBase>();
        minigame->setParams("mgCase", "mgCase", "");
        minigame->initializeItems(
            sdk::data::Xml::parse(std::string("<items><nextState>") + c.next + "</nextState><isShouldOpenAlways>" +
                                  c.always + "</isShouldOpenAlways></items>"),
            false);
        EXPECT_EQ(minigame->getNewStateId(), c.state) << c.next;
        EXPECT_EQ(minigame->shouldOpenAlways(), c.open) << c.always;
        minigame->destroy();
    }
}

// Opening hides the inventory, lowers the back item by half its height, slides the replay panel
// in and logs the start; closing gives both back and autosaves once, however often it is asked.
TEST_F(MinigameBaseTest, openingAndClosingThePresentation) {
    const double backY = 0;
    auto clock = open("mgClock");
    EXPECT_FALSE(inventoryShown());
    auto back = clock->getItem("back")->content();
    EXPECT_DOUBLE_EQ(back->y(), backY + back->height() / 2);
    EXPECT_TRUE(analytics.has("logMiniGameStart mgClock"));
    ASSERT_TRUE(clock->getReplayAnim());
    EXPECT_EQ(clock->getReplayAnim()->currentFrame(), clock->getReplayAnim()->timeline().frameOfLabel("hide"));
    EXPECT_EQ(clock->getBtnReplay()->text(), "GamePanel.btnReplay");

    clock->closeView();
    clock->closeView();
    fw.run(1500);
    EXPECT_TRUE(inventoryShown());
    EXPECT_FALSE(clock->getReplayAnim());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(GameFlowMgr::getInstance().getActiveRoom()->getId(), "hall");
    clock = open("mgClock");
    back = clock->getItem("back")->content();
    EXPECT_DOUBLE_EQ(back->y(), backY + back->height() / 2) << "lowered once at each opening, never twice";
}

// A click goal and a found goal: the click alone does not win; the find wins and closes only
// after the click goal's own find sequence; the win gives the rewards in file order, raises the
// story state, sends the trigger rows and closes the hall's button.
TEST_F(MinigameBaseTest, aClickGoalAndAFoundGoalWinInTheirOrder) {
    record->setState(1);
    auto clock = open("mgClock");
    click(clock, "pendulum");
    EXPECT_FALSE(clock->isSolved()) << "a click goal alone wins nothing while the found goal is open";
    stated(clock, "hands").activateNextState();
    stated(clock, "hands").activateNextState();
    EXPECT_FALSE(clock->isSolved()) << "the pendulum is still on its way";
    EXPECT_TRUE(clock->isOpen());
    landed(clock, "pendulum");
    EXPECT_TRUE(clock->isSolved());
    EXPECT_TRUE(clock->isFinalAnimPlaying()) << "the final animation plays before the closing";
    EXPECT_EQ(wins, 0);
    fw.run(1500);
    EXPECT_EQ(stated(clock, "finalAnim").getCurrentLabelName(), "final");
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(clock->isOpen());
    EXPECT_EQ(held(), (std::vector<std::string>{"coin", "key", "gem"})) << "win rewards, then the closing's";
    EXPECT_EQ(record->getState(), 3);
    EXPECT_EQ(sent, (std::vector<std::string>{"page page7", "goal g2|g1"}));
    EXPECT_TRUE(analytics.has("logMiniGameFinished mgClock"));
    EXPECT_TRUE(clock->isGameCompleted());
    EXPECT_FALSE(clock->isAvailable(100)) << "a solved minigame is closed to the player";
    EXPECT_FALSE(room("hall")->getItem("toClock")->getEnabled());
}

// A reward carried by the final animation's item: the goals reached, the minigame stays open while
// the animation plays and its item is found (the reward's flight to the bar), and closes after it,
// the reward given once and after the goal item.
TEST_F(MinigameBaseTest, theFinalAnimationsRewardArrivesBeforeTheClosing) {
    std::string file = kClock;
    file.replace(file.find("<inventory>coin</inventory><inventory>key</inventory>"),
                 std::string("<inventory>coin</inventory><inventory>key</inventory>").size(), "");
    const std::string lastState = "<state label=\"final\"/></item>\n    </items>";
    file.replace(file.find(lastState), lastState.size(),
                 "<state label=\"final\"/><addedItemName>coin</addedItemName></item>\n    </items>");
    put("mgClock", file);
    put("inventory", R"(<inventory><i><item name="coin"/><item name="key"/><item name="gem"/>
        <item name="pendulum"/></i></inventory>)");
    restart();
    auto clock = open("mgClock");
    stated(clock, "hands").activateNextState(2);
    click(clock, "pendulum");
    record->getInventoryData()->addItem("pendulum", true);
    landed(clock, "pendulum");
    EXPECT_TRUE(clock->isOpen());
    EXPECT_TRUE(clock->isFinalAnimPlaying());
    EXPECT_EQ(wins, 0);
    fw.run(3000);
    EXPECT_TRUE(stated(clock, "finalAnim").isFound());
    // The closing (its own reward) runs at the item's "itemFound", before the item hands its over.
    EXPECT_EQ(held(), (std::vector<std::string>{"pendulum", "gem", "coin"}));
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(clock->isOpen());
}

// The last open goal a click goal: the win is recorded at the click; leaving before its find
// sequence ends gives nothing twice and still tells the waiting scripts.
TEST_F(MinigameBaseTest, aWinAtTheClickThenLeavingSendsTheWinOnce) {
    auto clock = open("mgClock");
    stated(clock, "hands").activateNextState(2);
    EXPECT_FALSE(clock->isSolved());
    click(clock, "pendulum");
    EXPECT_TRUE(clock->isSolved()) << "recorded at the click";
    EXPECT_EQ(wins, 0);
    leave(clock);
    EXPECT_EQ(wins, 1) << "the win recorded before the closing is told at it";
    EXPECT_EQ(held(), (std::vector<std::string>{"coin", "key", "gem"}));
    EXPECT_EQ(sent.size(), 2u);
}

// A win reached only by the closing's own check (the found goal's remaining states are all
// automatic) sends "mgWin" too; a found goal still waiting for the player holds it back.
TEST_F(MinigameBaseTest, aWinAtTheClosingIsTold) {
    put("mgLock", R"(<items><items>
        <item name="latch" class="puzzleAdventure.items.StatedItem"><state label="initial"/>
          <state label="act_1" executeAutomatical="true"/><state label="final"/></item>
        <item name="lid" class="puzzleAdventure.items.StatedItem"><state label="initial"/><state label="final"/></item>
      </items><itemToFind name="latch"/><itemToFind name="lid"/></items>)");
    restart();
    auto lock = open("mgLock");
    leave(lock);
    EXPECT_FALSE(lock->isSolved()) << "the lid waits for the player";
    EXPECT_EQ(wins, 0);
    lock = open("mgLock");
    stated(lock, "lid").activateNextState();
    stated(lock, "latch").activateNextState(1);
    lock->closeView();
    EXPECT_TRUE(lock->isSolved());
    EXPECT_EQ(wins, 1);
}

// After a reload of the profile the solved minigame stays solved and unavailable.
TEST_F(MinigameBaseTest, aSolvedMinigameStaysSolvedAfterAReload) {
    auto clock = open("mgClock");
    clock->win();
    fw.run(3000);
    ASSERT_TRUE(clock->isSolved());
    restart();
    auto again = std::dynamic_pointer_cast<TwoStageMinigame>(room("mgClock"));
    EXPECT_NE(again, clock);
    EXPECT_TRUE(again->isSolved());
    EXPECT_FALSE(again->isAvailable(100));
}

// The skip charge counts open, unpaused time, with the limit of the mode: 45 s casual, 120 s
// advanced, never in hardcore.
TEST_F(MinigameBaseTest, theSkipChargeFollowsTheMode) {
    struct Case {
        unsigned mode;
        double readyAfter;  // 0: never
    } cases[] = {{GameModeMgr::GAME_MODE_CASUAL, 45000},
                 {GameModeMgr::GAME_MODE_ADVANCED, 120000},
                 {GameModeMgr::GAME_MODE_HARDCORE, 0}};
    for (const Case& c : cases) {
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
        GameModeMgr::instance().setMode(c.mode);
        auto clock = open("mgClock");
        const double limit = c.readyAfter ? c.readyAfter : 130000;
        fw.run(limit - 1000 - 1000);
        EXPECT_FALSE(skipReady()) << c.mode;
        pauseGame(true);
        fw.run(5000);
        pauseGame(false);
        EXPECT_FALSE(skipReady()) << "paused time counts nothing, mode " << c.mode;
        fw.run(1500);
        EXPECT_EQ(skipReady(), c.readyAfter != 0) << c.mode;
        EXPECT_EQ(dynamic_cast<puzzleAdventure::data::MinigameData*>(clock->getSaveData())->isBtnSkipShown(),
                  c.readyAfter != 0);
        leave(clock);
    }
}

// Leaving at 30 s in casual and coming back: ready 15 s later; a charge that would complete
// while closed marks nothing.
TEST_F(MinigameBaseTest, theChargeIsKeptAcrossVisits) {
    auto clock = open("mgClock");
    fw.run(30000);
    leave(clock);
    auto* data = dynamic_cast<puzzleAdventure::data::MinigameData*>(clock->getSaveData());
    const unsigned kept = data->getSkipTime();
    EXPECT_GE(kept, 29000u);
    EXPECT_LE(kept, 31000u);
    fw.run(60000);
    EXPECT_FALSE(data->isBtnSkipShown()) << "no charging while closed";
    clock = open("mgClock");
    fw.run(45000 - kept - 1200 - 1000);
    EXPECT_FALSE(skipReady());
    fw.run(1500);
    EXPECT_TRUE(skipReady());
    clock->onSkipTimer();  // a late step after the charge completed changes nothing
    leave(clock);
    EXPECT_TRUE(data->isBtnSkipShown());
    data->setBtnSkipShown(false);
    data->setSkipTime(44950);
    clock->removeSkipTimer();
    clock->onSkipTimer();  // completes with the minigame closed
    EXPECT_FALSE(data->isBtnSkipShown());
}

// "Yes" skips: the rewards and story state, "logMiniGameSkipped", no "logMiniGameFinished", no
// achievement; the final animation plays to its end and the minigame closes with "mgWin".
// A second press while the question is open asks nothing more; "No" changes nothing and gives
// the Escape key back.
TEST_F(MinigameBaseTest, theSkipQuestion) {
    test::FakeGameProbe probe;
    test::InstalledProbe installed(probe);
    auto clock = open("mgClock");
    fw.run(46000);
    ASSERT_TRUE(skipReady());
    pressSkip();
    pressSkip();
    EXPECT_EQ(asked, (std::vector<std::string>{"confirmMessages.confirmSkipMinigame"}));
    EXPECT_EQ(probe.escapes, (std::vector<bool>{false}));
    answer("btnNo");
    EXPECT_EQ(probe.escapes, (std::vector<bool>{false, true}));
    EXPECT_FALSE(clock->isSolved());
    EXPECT_FALSE(clock->getConfirmDlg());
    EXPECT_TRUE(clock->isOpen());

    pressSkip();
    ASSERT_EQ(asked.size(), 2u);
    answer("btnYes");
    EXPECT_TRUE(clock->isSolved());
    EXPECT_TRUE(clock->wasSkipPressed());
    EXPECT_TRUE(record->getData("skip").truthy());
    EXPECT_TRUE(clock->isFinalAnimPlaying());
    fw.run(3000);
    EXPECT_EQ(stated(clock, "finalAnim").getCurrentLabelName(), "final");
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(clock->isOpen());
    EXPECT_TRUE(analytics.has("logMiniGameSkipped mgClock"));
    EXPECT_FALSE(analytics.has("logMiniGameFinished mgClock"));
    EXPECT_TRUE(probe.achievements.empty());
    EXPECT_EQ(record->getState(), 3);
}

// A minigame won by its puzzle grants the minigamer achievement; a close-up does not.
TEST_F(MinigameBaseTest, theAchievementOfAWin) {
    test::FakeGameProbe probe;
    test::InstalledProbe installed(probe);
    auto clock = open("mgClock");
    clock->win();
    EXPECT_EQ(probe.achievements, (std::vector<int>{5}));
    fw.run(3000);
    auto drawer = open("pfDrawer");
    drawer->win();
    EXPECT_EQ(probe.achievements, (std::vector<int>{5}));
}

// A difficulty change only looks at the skip button again: it records no completion and keeps
// the charge; to hardcore the button goes.
TEST_F(MinigameBaseTest, aDifficultyChangeFinishesNothing) {
    auto clock = open("mgClock");
    fw.run(20000);
    setMode(GameModeMgr::GAME_MODE_ADVANCED);
    EXPECT_FALSE(clock->isGameCompleted());
    EXPECT_FALSE(analytics.has("logMiniGameFinished mgClock"));
    EXPECT_TRUE(clock->isSkipCharging());
    fw.run(30000);
    EXPECT_FALSE(skipReady()) << "the limit rose to 120 s";
    setMode(GameModeMgr::GAME_MODE_HARDCORE);
    EXPECT_FALSE(clock->isSkipCharging());
    EXPECT_FALSE(panel->getBtnSkip()->visible());
    EXPECT_TRUE(clock->getItem("back")->getEnabled());
}

// Two-stage: unfilled it is a scene (inventory, no replay, no skip, no start logged); the last
// container turns it into the puzzle at once, with the all-filled remark.
TEST_F(MinigameBaseTest, aTwoStageMinigameFillsThenPlays) {
    record->getInventoryData()->addItem("key");
    auto lock = open("mgLock");
    EXPECT_TRUE(inventoryShown());
    EXPECT_FALSE(lock->getReplayAnim());
    EXPECT_FALSE(lock->isSkipCharging());
    EXPECT_FALSE(analytics.has("logMiniGameStart mgLock"));
    EXPECT_TRUE(lock->canDoAnything()) << "the key it needs is held";
    EXPECT_EQ(lock->getContainersLeft(), 1);
    remarkKinds.clear();
    lock->onFillContainersCheat();
    EXPECT_TRUE(lock->areContainersFilled());
    EXPECT_FALSE(inventoryShown());
    EXPECT_TRUE(lock->getReplayAnim());
    EXPECT_TRUE(lock->isSkipCharging());
    EXPECT_EQ(remarkKinds, (std::vector<int>{puzzleAdventure::data::HintData::ON_ALL_CONTAINERS_FILLED}));
    leave(lock);
    analytics.events.clear();
    lock = open("mgLock");
    EXPECT_FALSE(inventoryShown()) << "filled on an earlier visit: a puzzle at once";
    EXPECT_TRUE(analytics.has("logMiniGameStart mgLock"));
}

// In free mode the win leaves the profile as it was and closes the minigame a moment later.
TEST_F(MinigameBaseTest, freeModeLeavesTheProfileUnchanged) {
    test::FakeGameProbe probe;
    probe.free = true;
    test::InstalledProbe installed(probe);
    restart();
    const double state = record->getState();
    auto clock = open("mgClock");
    EXPECT_FALSE(clock->isSkipCharging());
    clock->winAndClose();
    EXPECT_FALSE(clock->isSolved());
    EXPECT_TRUE(clock->isOpen());
    EXPECT_EQ(wins, 1);
    fw.run(500);
    EXPECT_FALSE(clock->isOpen());
    EXPECT_EQ(record->getState(), state);
    EXPECT_TRUE(held().empty());
    EXPECT_TRUE(probe.achievements.empty());
    EXPECT_TRUE(sent.empty());
}

// A hint in the dial (no goal item waits) opens its instructions, with its picture and its
// three lines, at no cost; asked again while open, no second one; once closed, the next hint
// opens a new one. In the clock a goal item waits: the hint is a real one.
TEST_F(MinigameBaseTest, aHintOpensTheHelpOnceAtATimeUnlessAGoalWaits) {
    auto clock = open("mgClock");
    remarkKinds.clear();
    askForAHint();
    EXPECT_FALSE(clock->getHelpDlg());
    EXPECT_EQ(remarkKinds.size(), 1u) << "the hint logic's answer";
    leave(clock);

    auto dial = open("mgDial");
    remarkKinds.clear();
    askForAHint();
    auto dlg = std::dynamic_pointer_cast<MgmHintDlg>(dial->getHelpDlg());
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(remarkKinds.empty()) << "no hint remark";
    EXPECT_EQ(dlg->minigame(), "mgDial");
    EXPECT_EQ(line(*dlg, 0), "Set the dial.");
    EXPECT_EQ(line(*dlg, 2), "It chimes when right.");
    EXPECT_EQ(dial->getHintLogic()->getHintsCount(), 5) << "instructions cost no hint";
    askForAHint();
    EXPECT_EQ(dial->getHelpDlg(), dlg);
    EXPECT_EQ(dialogsShown(), 1u);

    platform::MouseEvent press(platform::MouseEvent::CLICK);
    dlg->closeButton()->hitZone()->dispatchEvent(press);
    fw.run(1000);
    EXPECT_TRUE(dlg->destroyed());
    EXPECT_FALSE(dial->getHelpDlg()) << "its close event drops it";
    dial->enableBtnReplay(false);
    askForAHint();
    EXPECT_FALSE(dial->getHelpDlg()) << "no help while the replay button is off";
    dial->enableBtnReplay(true);
    askForAHint();
    ASSERT_TRUE(dial->getHelpDlg());
    EXPECT_NE(dial->getHelpDlg(), dlg);
}

// Closing the minigame destroys its open instructions; a later switch to hardcore finds
// nothing to close.
TEST_F(MinigameBaseTest, closingTheMinigameDestroysItsOpenInstructions) {
    auto dial = open("mgDial");
    askForAHint();
    auto dlg = dial->getHelpDlg();
    ASSERT_TRUE(dlg);
    dial->closeView();
    EXPECT_TRUE(dlg->destroyed());
    EXPECT_FALSE(dial->getHelpDlg());
    fw.run(1000);
    EXPECT_EQ(dialogsShown(), 0u);
    setMode(GameModeMgr::GAME_MODE_HARDCORE);
    fw.run(100);
    EXPECT_EQ(dialogsShown(), 0u);
}

// A close-up has no instructions, no replay and no skip: its hint is the location's own.
TEST_F(MinigameBaseTest, aCloseUpHasNoHelpReplayOrSkip) {
    auto drawer = open("pfDrawer");
    askForAHint();
    EXPECT_FALSE(drawer->getHelpDlg());
    EXPECT_TRUE(inventoryShown());
    EXPECT_FALSE(drawer->isSkipCharging());
    EXPECT_FALSE(drawer->getReplayAnim());
    EXPECT_EQ(dialogsShown(), 0u);
}

// The replay button puts the puzzle's stated items back to their first state.
TEST_F(MinigameBaseTest, theReplayButtonResetsThePuzzle) {
    auto clock = open("mgClock");
    stated(clock, "hands").activateNextState();
    ASSERT_EQ(stated(clock, "hands").getCurrentLabelName(), "act_1");
    sdk::ui::controls::ButtonEvent press(sdk::ui::controls::ButtonEvent::CLICK);
    clock->getBtnReplay()->dispatchEvent(press);
    EXPECT_EQ(stated(clock, "hands").getCurrentLabelName(), "initial");
    EXPECT_EQ(stated(clock, "finalAnim").getCurrentLabelName(), "initial");
}

// A minigame without a final animation stays open after `playFinalAnim()` until the player
// leaves; the leaving completes the win and sends "mgWin".
TEST_F(MinigameBaseTest, leavingDuringTheFinalAnimationCompletesTheWin) {
    auto dial = open("mgDial");
    dial->playFinalAnim();
    fw.run(2000);
    EXPECT_TRUE(dial->isOpen());
    EXPECT_FALSE(dial->isSolved());
    leave(dial);
    EXPECT_TRUE(dial->isSolved());
    EXPECT_EQ(wins, 1);
}

// Always open: solved, the lock stays available (its button stays), stops glowing and gives its
// on-close reward again at every closing, never twice over; no solved remark at the closing.
TEST_F(MinigameBaseTest, anAlwaysOpenMinigameStaysAvailableOnceSolved) {
    put("mgLock", R"(<items><items><item name="latch" class="puzzleAdventure.items.StatedItem">
        <state label="initial"/><state label="final"/></item></items><itemToFind name="latch"/>
        <inventoryOnClose>gem</inventoryOnClose><isShouldOpenAlways>true</isShouldOpenAlways></items>)");
    restart();
    auto lock = open("mgLock");
    EXPECT_TRUE(lock->isGlowingNeeded());
    remarkKinds.clear();
    stated(lock, "latch").activateNextState();
    fw.run(1500);
    EXPECT_TRUE(lock->isSolved());
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(lock->isAvailable(0));
    EXPECT_FALSE(lock->isGlowingNeeded());
    EXPECT_TRUE(room("hall")->getItem("toLock")->getEnabled());
    EXPECT_EQ(std::count(remarkKinds.begin(), remarkKinds.end(), puzzleAdventure::data::HintData::ON_MGM_SOLVED), 0);
    lock = open("mgLock");
    leave(lock);
    EXPECT_EQ(held(), (std::vector<std::string>{"gem"}));
}

// The hint counter tells what the hint button does: the help in a minigame ("question"), a real
// hint in a close-up and in a two-stage minigame still to be filled ("hint").
TEST_F(MinigameBaseTest, theHintCounterShowsQuestionOnlyWhereTheHelpIs) {
    auto counter = [this] {
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(panel->getHintBtn()->getChildByName("hintCounter"));
        return clip ? clip->currentLabel() : std::string("(none)");
    };
    struct Case {
        const char* id;
        const char* label;
    } cases[] = {{"mgDial", "question"}, {"pfDrawer", "hint"}, {"mgLock", "hint"}};
    for (const Case& c : cases) {
        panel->showQuestionMark(false);
        auto minigame = open(c.id);
        EXPECT_EQ(counter(), c.label) << c.id;
        leave(minigame);
    }
}

// The story state only rises: a `nextState` below the current one leaves it.
TEST_F(MinigameBaseTest, theWinRaisesTheStoryStateOnlyUpwards) {
    struct Case {
        double before, after;
    } cases[] = {{1, 3}, {3, 3}, {7, 7}};
    for (const Case& c : cases) {
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
        record->setState(c.before);
        auto clock = open("mgClock");
        clock->win();
        EXPECT_EQ(record->getState(), c.after) << c.before;
        fw.run(3000);
    }
}

// In hardcore filling the last container shows no skip button and hides the mirror.
TEST_F(MinigameBaseTest, inHardcoreTheFilledPuzzleHasNoSkip) {
    GameModeMgr::instance().setMode(GameModeMgr::GAME_MODE_HARDCORE);
    auto lock = open("mgLock");
    lock->onFillContainersCheat();
    EXPECT_TRUE(lock->areContainersFilled());
    EXPECT_FALSE(lock->isSkipCharging());
    EXPECT_FALSE(panel->getBtnSkip()->visible());
    EXPECT_FALSE(inventoryShown());
}

// A goal counts as pending for the hint only while it is enabled and not found: a disabled goal
// (one that nothing ever enables) or a found one leaves the hint to the instructions, so the
// hint never points at a hidden item.
TEST_F(MinigameBaseTest, onlyAnEnabledUnfoundGoalIsPendingForTheHint) {
    auto lock = open("mgLock");
    auto latch = std::dynamic_pointer_cast<puzzleAdventure::items::ItemBase>(lock->getItem("latch"));
    ASSERT_TRUE(latch);
    struct Case {
        const char* what;
        bool enabled, found, pending;
    } cases[] = {
        {"enabled", true, false, true},
        {"disabled", false, false, false},
        {"found", true, true, false},
    };
    for (const Case& c : cases) {
        latch->setEnabled(c.enabled);
        latch->getSaveData()->setFound(c.found);
        EXPECT_EQ(lock->isFinalItem(), c.pending) << c.what;
    }
}

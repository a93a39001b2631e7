/*
 * Drives the game panel with its real art, a small set of rooms and the running room flow, and
 * checks the buttons, hint recharge, ways back, item dialog, journal and tutorial. GamePanelTest
 * prepares packages, XML and display layers; makePanel builds a panel alone, while start also
 * opens a room through GameFlowMgr. Frames pass only when a test calls fw.run, and game seconds
 * when it calls tick, so many checks follow one of these. Several parts are singletons shared by
 * the tests, so the fixture sets them up anew and takes them down in order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/support/TempDir.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/ItemInfoDlg.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/GoalsDlgLogic.h"
#include "puzzleAdventure/gamePanel/HintMgr.h"
#include "puzzleAdventure/gamePanel/Inventory.h"
#include "puzzleAdventure/gamePanel/ItemFromInventory.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/items/MovedToInventoryItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationPresentation.h"
#include "puzzleAdventure/locations/hint/HintLogic.h"
#include "puzzleAdventure/minigames/book/JournalTriggers.h"
#include "puzzleAdventure/support/FakeVideoPlayer.h"
#include "puzzleAdventure/support/RunningRegistry.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "puzzleAdventure/tools/PropertyChangerByArray.h"
#include "sdk/core/ArgumentError.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/support/Framework.h"
#include "sdk/support/Packages.h"
#include "sdk/ui/controls/ButtonBase.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/CheckboxBase.h"

using puzzleAdventure::data::FullSave;
using puzzleAdventure::gamePanel::GamePanelLogic;
using puzzleAdventure::gamePanel::HintMgr;
using puzzleAdventure::gamePanel::IGamePanelLogic;
using puzzleAdventure::gamePanel::PanelContentClass;
using puzzleAdventure::items::ItemBase;
using puzzleAdventure::locations::GameFlowMgr;
using puzzleAdventure::locations::LocationBase;
using puzzleAdventure::tools::GameModeMgr;

using puzzleAdventure::items::FindableItem;

namespace {

// What the contents below are asked, in order.
std::vector<std::string>& calls() {
    // One list for the whole process, so the fixture's constructor empties it before a test runs.
    static std::vector<std::string> log;
    return log;
}

// A hidden-object list: it plays a hide segment out and has the panel show its controls.
class ListContent : public IGamePanelLogic {
public:
    using IGamePanelLogic::IGamePanelLogic;
    // The label in brackets is the one the content before returned from deactivate, so the log
    // shows both the order of calls and what was handed over.
    void activate(const std::string& label) override { calls().push_back(name() + " activate(" + label + ")"); }
    std::string deactivate() override {
        calls().push_back(name() + " deactivate");
        return "hiddenObj_hide";
    }
    void onPanelShow() override { calls().push_back(name() + " onPanelShow"); }
    bool needHide() const override { return false; }
    virtual std::string name() const { return "list"; }
};
// Derived from ListContent so that a request for a list can be met by a fragment list already in
// place.
class FragmentContent : public ListContent {
public:
    using ListContent::ListContent;
    std::string name() const override { return "fragments"; }
};

// Counts mouse actions instead of performing one, which lets a test tell whose way back a click
// has run.
class CountingItem : public ItemBase {
public:
    void onMouseAction() override { ++actions; }
    int actions = 0;
};
// Adds nothing but a type of its own: the close-button test set in the fixture recognises it by a
// cast, while a CountingItem stays an ordinary way back.
class CloseItem : public CountingItem {};

class HiddenObjectScene : public LocationBase {
public:
    bool isHiddenObjectScene() const override { return true; }
};
class Minigame : public LocationBase {
public:
    bool isGameCompleted() const override { return completed; }
    bool completed = false;
};

// The hint logics of minigames and of scenes whose hints are not counted.
class MinigameHints : public puzzleAdventure::locations::hint::HintLogic {
public:
    bool forMinigame() const override { return true; }
};
class UncountedHints : public puzzleAdventure::locations::hint::HintLogic {
public:
    bool mustShowHintsLeftText() const override { return false; }
};

class GamePanelTest : public ::testing::Test {
protected:
    // Order matters here: classes are registered before a room names them, scene packages and XML
    // are written before a flow reads them, and the event listeners are in place before a panel is
    // made.
    GamePanelTest() {
        calls().clear();
        auto& classes = sdk::core::ClassRegistry::instance();
        classes.add(LocationBase::CLASS_NAME, [] { return std::make_shared<LocationBase>(); });
        classes.add("test.HiddenObjects", [] { return std::make_shared<HiddenObjectScene>(); });
        classes.add("test.Minigame", [] { return std::make_shared<Minigame>(); });
        classes.add("test.Item", [] { return std::make_shared<CountingItem>(); });
        classes.add("test.Close", [] { return std::make_shared<CloseItem>(); });
        classes.add(FindableItem::CLASS_NAME, [] { return std::make_shared<FindableItem>(); });
        classes.add(puzzleAdventure::items::MovedToInventoryItem::CLASS_NAME,
                    [] { return std::make_shared<puzzleAdventure::items::MovedToInventoryItem>(); });
        // The test is a static of GamePanelLogic and lasts beyond a panel, so the destructor sets
        // it back to null.
        GamePanelLogic::setCloseLocationButtonTest(
            [](const puzzleAdventure::items::IDynamicItem& item) { return dynamic_cast<const CloseItem*>(&item); });
        // The mode lives in a singleton and some tests change it, so the start value is set for
        // each test.
        GameModeMgr::instance().setMode(GameModeMgr::GAME_MODE_CASUAL);
        std::filesystem::copy_file(HOPA_SAMPLE_CONTENT "/gamePanel.zip", dir / "gamePanel.zip");
        // Lists the clips each scene package holds. An item in the XML below is tied to a clip by
        // name, so a name changed here has to change there too.
        for (const auto& [id, clips] :
             std::vector<std::pair<std::string, std::vector<std::string>>>{{"hall", {"back"}},
                                                                           {"cellar", {"vase", "mug"}},
                                                                           {"pfDesk", {"close", "back"}},
                                                                           {"mgLock", {"close"}},
                                                                           {"hoKitchen", {"BACK"}},
                                                                           {"mgBook", {"BACK"}}})
            dir.write(id + "/package.xml", test::scenePackage(id, clips));
        // The class attribute picks the object made for a room from the registry above, and hall
        // is the default room. pfDesk and mgBook are listed as minigames but run on plain
        // LocationBase.
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="cellar" swfPath="cellar" class="puzzleAdventure.locations.LocationBase"/>
            <room id="hoKitchen" swfPath="hoKitchen" class="test.HiddenObjects"/>
            <minigame id="pfDesk" swfPath="pfDesk" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgLock" swfPath="mgLock" class="test.Minigame"/>
            <minigame id="mgBook" swfPath="mgBook" class="puzzleAdventure.locations.LocationBase"/>
          </rooms>)");
        put("hall", R"(<items><g><item name="back" class="test.Item"/></g></items>)");
        put("cellar", R"(<items><g><item name="vase" class="puzzleAdventure.items.FindableItem"/>
            <item name="mug" class="puzzleAdventure.items.MovedToInventoryItem"><needDrag>true</needDrag></item>
          </g></items>)");
        put("pfDesk",
            R"(<items><g><item name="close" class="test.Close"/><item name="back" class="test.Item"/></g></items>)");
        put("mgLock", R"(<items><g><item name="close" class="test.Close"/></g></items>)");
        put("hoKitchen", R"(<items><g><item name="BACK" class="test.Item"/></g></items>)");
        put("mgBook", R"(<items><g><item name="BACK" class="test.Item"/></g></items>)");
        auto& libraries = sdk::managers::LibraryMgr::GetInstance();
        libraries.setPackageRoot(dir.path().string());
        libraries.Load(platform::record({{"name", "gamePanel"}, {"url", "gamePanel.zip"}}));
        // Gives the package time to load, since makePanel takes its clip from the library without
        // waiting.
        fw.run(50);
        // Both helpers are singletons driven by frames and have to be registered on the stage of
        // this test's own Framework, or nothing handed to them would advance.
        puzzleAdventure::tools::PropertyChanger::getInstance().registerEvents(*fw.stage);
        puzzleAdventure::tools::OnFrameFuncCaller::getInstance().registerEvents(*fw.stage);
        // The layers nest as gameLayer, gameScreen, locations. The panel later gets gameScreen as
        // its parent content and gameLayer as the holder of its message bar, so the bar does not
        // sit in the layer of the scenes.
        fw.root->addChild(gameLayer);
        gameLayer->addChild(gameScreen);
        gameScreen->addChild(locations);
        // Listening starts before a panel is made, so the message its construction sends is
        // counted: hideHints stands at 1 after a plain makePanel.
        hides_ = sdk::managers::GlobalEventMgr::GetInstance().listen(GamePanelLogic::HIDE_HINT, owner,
                                                                     [this](platform::Event&) { ++hideHints; });
        maps_ = sdk::managers::GlobalEventMgr::GetInstance().listen(GamePanelLogic::SHOW_MAP, owner,
                                                                    [this](platform::Event&) { ++showMaps; });
    }
    ~GamePanelTest() override {
        // The flow goes before the panel because it was handed the panel's parts in start. Tests
        // may have ended either one already, hence the two checks.
        if (GameFlowMgr::exists()) GameFlowMgr::getInstance().destroy();
        if (panel && !panel->destroyed()) panel->Destroy();
        GamePanelLogic::setCloseLocationButtonTest(nullptr);
    }

    static void put(const std::string& name, const std::string& text) {
        sdk::managers::DataMgr::GetInstance().SetData(name, sdk::data::Xml::parse(text));
    }
    // Makes one panel from a fresh copy of the art. The message bar it brings is a singleton, so a
    // test that wants another panel destroys the current one first.
    void makePanel(const std::string& language = "", bool freeMode = false, bool chapter = false) {
        auto art = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary("dlg_gamePanel", "gamePanel").create());
        // A failed ASSERT leaves only this helper, not the test, so panel can still be null
        // afterwards; start checks for that.
        ASSERT_TRUE(art);
        GamePanelLogic::Services services;
        // Captions come back as section and key, which is why the tests expect texts such as
        // GamePanel.skip.
        services.getString = [](const std::string& section, const std::string& key) { return section + "." + key; };
        // Looks up the record member at the time of the call, so a test may put a new FullSave in
        // record before start and the panel will use it.
        services.save = [this] { return record; };
        services.messageBarHolder = gameLayer;
        services.language = language;
        services.freeMode = freeMode;
        services.extraGame = chapter;
        services.rooms = test::runningPanelRooms();
        services.journal = std::make_shared<puzzleAdventure::minigames::book::JournalTriggers>();
        services.video = &testSupport::FakeVideoPlayer::getInstance();
        panel = sdk::ui::WindowBase::CreateWindow<GamePanelLogic>(
            platform::Value(art), platform::record({{"parentContent", gameScreen}}), {}, {}, services);
    }
    /// The game's start: the record and the room list are read while the game loads, then the
    /// panel is made, then the flow opens the hall.
    void start() {
        auto& flow = GameFlowMgr::getInstance();
        flow.setItemInfoDialogs(std::make_shared<puzzleAdventure::ItemInfoDlgOpener>(flow));
        flow.parseParams(sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData("gameConfig")), record);
        // Works off the calls put off to later frames, so the room list is complete when the panel
        // is made and the flow starts.
        auto& queue = puzzleAdventure::tools::OnFrameFuncCaller::getInstance();
        while (queue.size() > 0) queue.step();
        makePanel();
        // Has to come before startFlow, since opening the hall already reaches the panel through
        // these parts.
        if (panel) flow.setGameParts(GameFlowMgr::GameParts::of(*panel));
        flow.startFlow(locations);
        fw.run(1000);
    }
    // Puts the room on top of those already open and runs long enough for it to finish opening;
    // nothing beneath is closed.
    void open(const std::string& id) {
        GameFlowMgr::getInstance().setActiveRoom(id);
        fw.run(1000);
    }
    void closeTop() {
        GameFlowMgr::getInstance().getActiveRoom()->closeView();
        fw.run(1000);
    }
    // The cast to a reference throws std::bad_cast for an item of another class, so a test cannot
    // go on with a wrong type.
    template <class T = CountingItem>
    T& item(const std::string& location, const std::string& name) {
        return dynamic_cast<T&>(*GameFlowMgr::getInstance().getRoom(location)->getItem(name));
    }
    /// One second of the game clock, as the running game counts it.
    void tick() {
        // The record's clock moves first, so the panel is told the new time; at 100 a tick reports
        // 101.
        record->setGameTime(record->getGameTime() + 1);
        panel->onTimeChanged(record->getGameTime(), record->getPendingZeroHint());
    }
    puzzleAdventure::locations::hint::HintLogic& hints() {
        return *GameFlowMgr::getInstance().getActiveRoom()->getHintLogic();
    }
    std::shared_ptr<platform::DisplayObject> node(const std::string& path) const {
        return panel->content()->findByPath(path);
    }
    std::shared_ptr<platform::MovieClip> recharge() const {
        return std::dynamic_pointer_cast<platform::MovieClip>(node("hidingContent.hint.bkg.mc_hint_appear"));
    }
    void clickBack() {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        panel->getBackButton()->dispatchEvent(click);
    }
    void clickMap() {
        sdk::ui::controls::ButtonEvent click(sdk::ui::controls::ButtonEvent::CLICK);
        panel->getMapButton()->dispatchEvent(click);
    }

    // Members are destroyed in reverse order: the listener handles go first, then panel and
    // record, and the Framework and the folder with the packages last.
    test::TempDir dir;
    test::Framework fw;
    platform::EventDispatcher owner;
    std::shared_ptr<platform::Sprite> gameLayer = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> gameScreen = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> locations = std::make_shared<platform::Sprite>();
    std::shared_ptr<FullSave> record = std::make_shared<FullSave>(FullSave::MODE_FULL, 0, false);
    std::shared_ptr<GamePanelLogic> panel;
    int hideHints = 0, showMaps = 0;
    platform::ListenerHandle hides_, maps_;
};

}  // namespace

TEST_F(GamePanelTest, thePanelIsScaledToTheLayoutAndEachLanguageShowsItsOwnArt) {
    struct Case {
        const char* language;
        const char* menu;
        const char* hidden;
    };
    // Only German has clips of its own for menu and folder; French goes through the same art as
    // the empty language, so its row guards against treating every language code as special.
    for (const Case& c :
         {Case{"", "menu", "menu_de"}, Case{"FR/", "menu", "menu_de"}, Case{"DE/", "menu_de", "menu"}}) {
        SCOPED_TRACE(c.language);
        makePanel(c.language);
        EXPECT_DOUBLE_EQ(panel->content()->scaleX(), 0.8);
        EXPECT_DOUBLE_EQ(panel->content()->scaleY(), 0.8);
        EXPECT_NEAR(panel->content()->y(), 125.7, 1e-9);
        EXPECT_EQ(panel->content()->x(), 0);
        EXPECT_EQ(panel->getMenuButton()->content()->name(), c.menu);
        EXPECT_FALSE(node(std::string("hidingContent.") + c.hidden)->visible());
        const bool german = std::string(c.language) == "DE/";
        EXPECT_EQ(node("hidingContent.folder")->visible(), !german);
        EXPECT_EQ(node("hidingContent.folder_de")->visible(), german);
        EXPECT_EQ(panel->getHintPanel()->parent(), gameLayer.get()) << "the message bar sits over the game";
        ASSERT_TRUE(HintMgr::exists());
        EXPECT_FALSE(panel->getHintPanel()->visible()) << "the bar has its clip, hidden until a remark";
        EXPECT_EQ(HintMgr::getInstance().currentPanelID(), HintMgr::PANEL_LOWER_ID);
        panel->Destroy();
        EXPECT_EQ(gameLayer->getChildByName("mc_hint_panel"), nullptr) << "the teardown takes the message bar away";
        EXPECT_FALSE(HintMgr::exists()) << "and ends the bar";
    }
}

TEST_F(GamePanelTest, theMenuPausesTheGameAndTheSkipButtonCarriesItsCaption) {
    makePanel("DE/");
    bool paused = false;
    auto pause = sdk::managers::GlobalEventMgr::GetInstance().listen(
        GamePanelLogic::GAME_PAUSE, owner, [&paused](platform::Event& e) {
            auto* t = dynamic_cast<sdk::events::EventTrans*>(&e);
            // An event of another type or with empty data leaves paused false, so the check covers
            // the payload as well as the event name.
            paused = t && t->data().truthy();
        });
    sdk::ui::controls::ButtonEvent click(sdk::ui::controls::ButtonEvent::CLICK);
    panel->getMenuButton()->dispatchEvent(click);
    EXPECT_TRUE(paused);
    EXPECT_FALSE(node("hidingContent.show_skip")->visible());
    auto caption = std::dynamic_pointer_cast<platform::TextField>(node("hidingContent.show_skip.skip.text"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), "GamePanel.skip");
    EXPECT_EQ(caption->getTextFormat().size.value_or(0), 17) << "German captions are set smaller";
}

// The window is not the layout's size: the layout is scaled onto it.
TEST_F(GamePanelTest, pointsAreLayoutPointsWhateverTheWindowsSize) {
    makePanel();
    const platform::Point centre = panel->getHintCenterCoordinates();
    for (double scale : {1.0, 2.0, 0.625}) {
        SCOPED_TRACE(scale);
        // A scaled root plays the part of a window larger or smaller than the layout: at 2 the
        // layout point 512, 720 is drawn at 1024, 1440, yet the panel must still be asked with
        // 512, 720.
        fw.root->setScale(scale);
        EXPECT_TRUE(panel->hitTestVisibleElements(512, 720)) << "on the bar";
        EXPECT_FALSE(panel->hitTestVisibleElements(512, 300)) << "above the bar";
        EXPECT_TRUE(panel->hitTestVisibleElements(centre.x, centre.y)) << "on the mirror";
        const platform::Point now = panel->getHintCenterCoordinates();
        EXPECT_NEAR(now.x, centre.x, 1e-6);
        EXPECT_NEAR(now.y, centre.y, 1e-6);
        // Goes the other way: a stage point, here the scaled mirror centre, has to come back as
        // the layout point it was made from.
        const platform::Point stage = fw.root->localToGlobal(centre);
        EXPECT_NEAR(panel->layoutPointOf(stage).x, centre.x, 1e-6);
    }
    // The mirror sits at the right end of the bar, near the bottom of the layout.
    EXPECT_GT(centre.x, 800);
    EXPECT_GT(centre.y, 600);
    EXPECT_LT(centre.y, 768);
}

TEST_F(GamePanelTest, theSameContentClassKeepsItsInstanceAndAHideLabelReachesTheNextShow) {
    makePanel();
    EXPECT_EQ(hideHints, 1) << "the inventory bar of the construction";
    // Unlocked by hand, so that the locked state found at the end can only come from the inventory
    // bar.
    record->setGamePanelLocked(false);
    panel->setPanelContentClass(PanelContentClass::of<ListContent>());
    IGamePanelLogic* list = panel->getPanelContent();
    EXPECT_FALSE(panel->getLockBox()) << "a list drops the lock box";
    panel->setPanelContentClass(PanelContentClass::of<ListContent>());
    EXPECT_EQ(panel->getPanelContent(), list);
    // The construction gave 1 and the two requests add one each, although the second one changes
    // no content.
    EXPECT_EQ(hideHints, 3) << "each request hides the message";
    EXPECT_EQ(calls(), (std::vector<std::string>{"list activate()", "list onPanelShow"}));

    calls().clear();
    panel->setPanelContentClass(PanelContentClass::of<FragmentContent>());
    // The label returned by the list's deactivate arrives in the fragments' activate. The second
    // request leaves no call in the log, because the present content already is a ListContent by
    // inheritance.
    panel->setPanelContentClass(PanelContentClass::of<ListContent>());
    EXPECT_EQ(calls(), (std::vector<std::string>{"list deactivate", "fragments activate(hiddenObj_hide)",
                                                 "fragments onPanelShow"}))
        << "a fragment list is a list: the second request keeps it";

    panel->setPanelContentClass(PanelContentClass());
    EXPECT_EQ(hideHints, 5) << "no class: nothing at all";
    calls().clear();
    // A plain LocationBase asks for the inventory bar, which takes over from the fragments and
    // brings the lock box back.
    panel->setPanelContentClass(LocationBase().getGamePanelClass());
    EXPECT_EQ(calls(), (std::vector<std::string>{"fragments deactivate"}));
    EXPECT_TRUE(panel->getLockBox() && panel->getLockBox()->checked() && !panel->getLockBox()->enabled());
    EXPECT_TRUE(record->getGamePanelLocked()) << "the inventory bar locks the panel";
    EXPECT_TRUE(panel->getGoalsBanner());
    EXPECT_FALSE(panel->showTemporary());
    EXPECT_TRUE(panel->isShownTemporary());
}

TEST_F(GamePanelTest, theMapButtonFollowsTheActiveLocation) {
    start();
    struct Case {
        const char* over;
        bool enabled;
        double alpha;
    };
    for (const Case& c : {Case{"mgLock", false, 0.6}, Case{"pfDesk", true, 1}, Case{"hoKitchen", false, 0.6}}) {
        SCOPED_TRACE(c.over);
        open(c.over);
        // Asks for the button to be on and lets the active location decide: mgLock and hoKitchen
        // refuse, while pfDesk allows it although gameConfig lists it as a minigame.
        panel->setMapButtonEnabled(true);
        EXPECT_EQ(panel->getMapButton()->enabled(), c.enabled);
        EXPECT_DOUBLE_EQ(panel->getMapButton()->content()->alpha(), c.alpha);
        closeTop();
        EXPECT_TRUE(panel->getMapButton()->enabled()) << "the location beneath turns it on again";
        EXPECT_DOUBLE_EQ(panel->getMapButton()->content()->alpha(), 1);
    }
    // While disableMap is set, a request to switch the button off has no effect; opening the
    // cellar then ends the hold.
    panel->disableMap = true;
    panel->setMapButtonEnabled(false);
    EXPECT_TRUE(panel->getMapButton()->enabled()) << "held by the game";
    open("cellar");
    EXPECT_FALSE(panel->disableMap) << "the next opening clears the hold";
}

TEST_F(GamePanelTest, aMapClickOverAHiddenObjectSceneSendsNothing) {
    start();
    open("hoKitchen");
    // Only the open scene differs between this click and the one after closeTop, which does send
    // SHOW_MAP and mark the map as displayed.
    clickMap();
    EXPECT_EQ(showMaps, 0);
    EXPECT_FALSE(panel->bMapDisplaying);
    closeTop();
    clickMap();
    EXPECT_EQ(showMaps, 1);
    EXPECT_TRUE(panel->bMapDisplaying);
    open("mgBook");
    panel->setMapButtonVisible(false);
    EXPECT_TRUE(panel->getMapButton()->visible()) << "the journal leaves the button as it is";
}

TEST_F(GamePanelTest, goalsReplayOnlyWhenForcedAndNotOverAMinigame) {
    record->addBookGoal("goalHall", false);
    start();
    auto& banner = *panel->getGoalsBanner();
    // Without the second argument the call plays nothing; with true it replays, though still not
    // over mgLock. The restart after a video plays there all the same.
    panel->onRestartGoal(nullptr);
    EXPECT_FALSE(banner.isAnimationGoals());
    panel->onRestartGoal(nullptr, true);
    EXPECT_TRUE(banner.isAnimationGoals());
    fw.run(3000);
    EXPECT_FALSE(banner.isAnimationGoals()) << "a replay ends after its first segment";
    open("mgLock");
    panel->onRestartGoal(nullptr, true);
    EXPECT_FALSE(banner.isAnimationGoals());
    panel->onRestartGoalAfterVideo();
    EXPECT_TRUE(banner.isAnimationGoals());
}

TEST_F(GamePanelTest, theRechargeFillsWithPlayTimeAndGivesOneHintBack) {
    struct Case {
        unsigned mode;
        double seconds;
    };
    for (const Case& c : {Case{GameModeMgr::GAME_MODE_CASUAL, 15}, Case{GameModeMgr::GAME_MODE_ADVANCED, 45}}) {
        SCOPED_TRACE(c.mode);
        GameModeMgr::instance().setMode(c.mode);
        // A new record for each mode, so neither the clock nor a pending recharge carries over
        // from the round before.
        record = std::make_shared<FullSave>(FullSave::MODE_FULL, 0, false);
        start();
        // A recharge starts when the last hint is spent, not merely when there is none, so one
        // hint is granted first. The clock is set to 100 in between to give the pending start a
        // known value.
        hints().setHintsCount(1);
        record->setGameTime(100);
        hints().setHintsCount(0);
        ASSERT_EQ(record->getPendingZeroHint(), 100);
        const int total = recharge()->totalFrames();
        for (int k = 1; k < c.seconds; ++k) {
            tick();
            // The frames per second are rounded down before multiplying, so the clip lags a
            // little: with 100 frames and 15 seconds it moves 6 a second and shows frame 84 after
            // 14 seconds. The clamp keeps it within 1 and the total.
            EXPECT_EQ(recharge()->currentFrame(), std::clamp(int(std::floor(total / c.seconds)) * k, 1, total))
                << "at " << 100 + k;
            EXPECT_TRUE(recharge()->visible());
            EXPECT_FALSE(panel->getMirrorButton()->enabled()) << "no clicks while it fills";
        }
        EXPECT_FALSE(node("hidingContent.hint.hintCounter")->visible());
        // This is the tick that completes the time, the 15th in casual and the 45th in advanced
        // mode, and only it brings the hint.
        tick();
        EXPECT_EQ(record->getGameTime(), 100 + c.seconds);
        EXPECT_EQ(hints().getHintsCount(), 1);
        EXPECT_EQ(record->getPendingZeroHint(), std::nullopt);
        EXPECT_FALSE(recharge()->visible());
        EXPECT_TRUE(node("hidingContent.hint.hintCounter")->visible());
        tick();
        EXPECT_TRUE(panel->getMirrorButton()->enabled()) << "the next tick lets the mirror take clicks";
        // Both are ended here because the next round calls start again and builds its own flow and
        // panel; the flow goes first, as in the destructor.
        GameFlowMgr::getInstance().destroy();
        panel->Destroy();
    }
}

TEST_F(GamePanelTest, hintsSpentAtPlayTimeZeroComeBackAllTheSame) {
    start();
    // A new profile, before anything grants its first hint: no recharge runs.
    record->setGameTime(-20);
    // Twenty ticks from -20 bring the clock to exactly 0, where a start time could be mistaken for
    // no start time at all.
    for (int s = 0; s < 20; ++s) tick();
    EXPECT_EQ(hints().getHintsCount(), 0);
    EXPECT_TRUE(panel->getMirrorButton()->enabled()) << "the clock keeps the mirror on";
    hints().setHintsCount(1);
    ASSERT_EQ(record->getGameTime(), 0);
    hints().setHintsCount(0);
    // The pending start is 0 and not nullopt. Code that tested the number for truth would take it
    // for no recharge and give no hint back.
    EXPECT_EQ(record->getPendingZeroHint(), 0);
    for (int s = 0; s < 15; ++s) tick();
    EXPECT_EQ(hints().getHintsCount(), 1);
    EXPECT_EQ(record->getPendingZeroHint(), std::nullopt);
}

TEST_F(GamePanelTest, aStaleRechargeStartIsClearedWithOneLogLine) {
    start();
    hints().setHintsCount(2);
    record->setPendingZeroHint(100.0);  // left behind: hints are there
    // At 110 the recharge would be due at 115 in casual mode, well within the ten ticks, so a
    // count still at 2 shows that the stale start was dropped and not completed.
    record->setGameTime(110);
    for (int s = 0; s < 10; ++s) tick();
    size_t lines = 0;
    // The comparison yields 0 or 1, so the sum is the number of matching lines; ten ticks may
    // leave just one.
    for (const auto& line : fw.log.lines) lines += line.find("Restore hint time is working") != std::string::npos;
    EXPECT_EQ(lines, 1u);
    EXPECT_EQ(record->getPendingZeroHint(), std::nullopt);
    EXPECT_EQ(hints().getHintsCount(), 2);
}

TEST_F(GamePanelTest, hardcoreShowsTheShieldAndCasualGivesOneHint) {
    GameModeMgr::instance().setMode(GameModeMgr::GAME_MODE_HARDCORE);
    start();
    auto bkg = std::dynamic_pointer_cast<platform::MovieClip>(node("hidingContent.hint.bkg"));
    EXPECT_EQ(bkg->currentLabel(), "state_shield");
    // Two requests that would otherwise bring the mirror out; in hardcore the shield stays and the
    // mirror remains hidden.
    panel->showMirror(true);
    panel->enableControls(true, true);
    EXPECT_FALSE(panel->getMirrorButton()->visible());
    hints().setHintsCount(3);
    EXPECT_EQ(hints().getHintsCount(), 0) << "hardcore has no hints";

    GameModeMgr::instance().setMode(GameModeMgr::GAME_MODE_CASUAL);
    sdk::events::EventTrans changed(GamePanelLogic::GAME_DIFFICULT_CHANGED, platform::Value(0.0));
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(changed);
    EXPECT_EQ(bkg->currentLabel(), "state_mirror");
    EXPECT_TRUE(panel->getMirrorButton()->visible());
    EXPECT_EQ(hints().getHintsCount(), 1);
    EXPECT_TRUE(node("hidingContent.hint.hintCounter")->visible());
    auto caption = std::dynamic_pointer_cast<platform::TextField>(node("hidingContent.hint.hintCounter.caption.txt"));
    EXPECT_EQ(caption->text(), "GamePanel.hint");
}

TEST_F(GamePanelTest, theBackButtonRunsTheWayBackOfTheOneLocation) {
    start();
    auto back = panel->getBackButton();
    EXPECT_TRUE(back->visible());
    EXPECT_EQ(back->y(), GamePanelLogic::BACK_Y);
    clickBack();
    clickBack();
    EXPECT_EQ(item("hall", "back").actions, 1) << "two clicks within a frame";
    // The panel takes one back click per frame, so a frame has to pass before the next counts.
    fw.run(40);
    clickBack();
    EXPECT_EQ(item("hall", "back").actions, 2);
    // Hands the panel a close item while only the hall is open. It is not accepted as the way
    // back, so the hall's own item gets the third click.
    panel->setBacktrackItem(GameFlowMgr::getInstance().getRoom("mgLock")->getItem("close"));
    fw.run(40);
    clickBack();
    EXPECT_EQ(item("hall", "back").actions, 3) << "a close button is no way back";

    open("cellar");
    // The hall closes beneath the cellar, which leaves the cellar alone, and its vase and mug
    // offer no way back.
    GameFlowMgr::getInstance().getRoom("hall")->closeView();
    fw.run(1000);
    EXPECT_FALSE(back->visible()) << "a location without a way back";
}

TEST_F(GamePanelTest, overACloseUpTheBackButtonClosesItAndComesBackForTheRoomBeneath) {
    start();
    open("pfDesk");
    EXPECT_TRUE(panel->getBackButton()->visible());
    // pfDesk holds both a close and a back item. The button sits at another height for the close
    // item, and the click below runs that one.
    EXPECT_EQ(panel->getBackButton()->y(), GamePanelLogic::BACK_Y_SHOWN) << "shown on request with a close item";
    clickBack();
    EXPECT_EQ(item<CloseItem>("pfDesk", "close").actions, 1);
    EXPECT_EQ(item("pfDesk", "back").actions, 0);
    EXPECT_EQ(item("hall", "back").actions, 0);
    closeTop();
    EXPECT_TRUE(panel->getBackButton()->visible()) << "the hall's way back again";
    clickBack();
    EXPECT_EQ(item("hall", "back").actions, 1);

    open("cellar");
    // The hall's item is no close item, and with the cellar above the hall it may not be used, so
    // the button is hidden once frames have run.
    panel->setBacktrackItem(GameFlowMgr::getInstance().getRoom("hall")->getItem("back"));
    fw.run(40);
    EXPECT_FALSE(panel->getBackButton()->visible()) << "two open, no close item";
}

// The journal keeps its close item on the panel as it closes; once it has gone, the back button
// is the way back of what it covered again, not a dead one.
TEST_F(GamePanelTest, afterTheJournalClosesTheBackButtonIsTheWayBackOfWhatItCovered) {
    // Replaces the fixture's journal with one that has a close item; this works because start has
    // not yet made the rooms.
    dir.write("mgBook/package.xml", test::scenePackage("mgBook", {"btnClose"}));
    put("mgBook", R"(<items><g><item name="btnClose" class="test.Close"/></g></items>)");
    start();
    struct Case {
        const char* below;  // opened over the hall before the journal, if any
        const char* owner;
        const char* wayBack;
    };
    // The second round runs on from the first with the hall still open, so the journal then covers
    // pfDesk and the button must lead to its close item.
    for (const Case& c : {Case{"", "hall", "back"}, Case{"pfDesk", "pfDesk", "close"}}) {
        SCOPED_TRACE(c.owner);
        if (*c.below) open(c.below);
        open("mgBook");
        EXPECT_FALSE(panel->getBackButton()->visible()) << "none over the journal";
        closeTop();
        ASSERT_TRUE(panel->getBackButton()->visible());
        clickBack();
        EXPECT_EQ(item(c.owner, c.wayBack).actions, 1);
        EXPECT_EQ(item<CloseItem>("mgBook", "btnClose").actions, 0) << "the journal's close item is gone";
    }
}

// A walk through a hot spot pushes the next room and then closes this one: once it has gone,
// the room now on top gets the input, the hint mirror and the ways back as a room uncovered by
// a close-up does.
TEST_F(GamePanelTest, afterAWalkTheNewRoomGetsWhatAnUncoveredRoomGets) {
    // The cellar gets a way back here, which the fixture's cellar lacks; items and package have to
    // name the same clip.
    put("cellar", R"(<items><g><item name="back" class="test.Item"/></g></items>)");
    dir.write("cellar/package.xml", test::scenePackage("cellar", {"back"}));
    start();
    // With a hint in hand no recharge keeps the mirror off, so its state shows only whether the
    // room has been given its controls.
    hints().setHintsCount(1);
    open("pfDesk");
    closeTop();
    ASSERT_TRUE(panel->getMirrorButton()->enabled()) << "uncovered by the close-up";
    open("cellar");
    EXPECT_FALSE(panel->getMirrorButton()->enabled()) << "off while a room opens";
    // The order of a walk: the new room is already on top when the old one beneath it closes, so
    // no close-up uncovers it.
    GameFlowMgr::getInstance().getRoom("hall")->closeView();
    fw.run(1000);
    EXPECT_TRUE(panel->getMirrorButton()->enabled());
    EXPECT_TRUE(GameFlowMgr::getInstance().getActiveRoom()->getEnabled());
    clickBack();
    EXPECT_EQ(item("cellar", "back").actions, 1);
    EXPECT_EQ(item("hall", "back").actions, 0);
}

// A way back to the room beneath two open locations closes both; the room then has the input
// and its own way back on the panel, with no close item of theirs left over.
TEST_F(GamePanelTest, aWayBackPastTwoOpenLocationsLeavesTheRoomItsOwnWayBack) {
    start();
    open("pfDesk");
    open("mgLock");
    auto& flow = GameFlowMgr::getInstance();
    EXPECT_FALSE(flow.closeAbove("mgLock")) << "the top itself: nothing to close";
    EXPECT_FALSE(flow.closeAbove("cellar")) << "not open";
    EXPECT_TRUE(flow.closeAbove("hall"));
    fw.run(1000);
    ASSERT_EQ(flow.getOpenLocations().size(), 1u);
    EXPECT_EQ(flow.getActiveRoom()->getId(), "hall");
    EXPECT_TRUE(flow.getActiveRoom()->getEnabled());
    clickBack();
    EXPECT_EQ(item("hall", "back").actions, 1);
    EXPECT_EQ(item<CloseItem>("pfDesk", "close").actions + item<CloseItem>("mgLock", "close").actions, 0);
}

TEST_F(GamePanelTest, noBackButtonOverACompletedMinigameOrTheJournal) {
    start();
    open("mgLock");
    EXPECT_TRUE(panel->getBackButton()->visible());
    // The flag changes without an event, so a frame has to run before the button follows.
    dynamic_cast<Minigame&>(*GameFlowMgr::getInstance().getActiveRoom()).completed = true;
    fw.run(40);
    EXPECT_FALSE(panel->getBackButton()->visible());
    // Set back so that the hidden button below is due to the journal and not to the completed
    // minigame.
    dynamic_cast<Minigame&>(*GameFlowMgr::getInstance().getActiveRoom()).completed = false;
    open("mgBook");
    fw.run(40);
    EXPECT_FALSE(panel->getBackButton()->visible()) << "the journal over a minigame";
}

TEST_F(GamePanelTest, theCaptionFollowsTheKindOfHintLogic) {
    start();
    auto counter = std::dynamic_pointer_cast<platform::MovieClip>(node("hidingContent.hint.hintCounter"));
    struct Case {
        const char* what;
        std::shared_ptr<puzzleAdventure::locations::hint::HintLogic> logic;
        double count;
        bool caption;
        bool display;
    };
    const std::vector<Case> cases = {
        {"counted, one left", std::make_shared<puzzleAdventure::locations::hint::HintLogic>(), 1, true, false},
        {"counted, none left", std::make_shared<puzzleAdventure::locations::hint::HintLogic>(), 0, false, true},
        {"not counted", std::make_shared<UncountedHints>(), 0, false, false},
        {"a minigame with a hint", std::make_shared<MinigameHints>(), 1, true, false},
        {"a minigame without", std::make_shared<MinigameHints>(), 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A logic of no location keeps its own count.
        c.logic->setHintsCount(c.count);
        // Asks for the question mark in every case, so the label hint on the other logics shows
        // that the update put it back.
        panel->showQuestionMark(true);
        // A counted logic shows either the caption or the recharge clip, by whether a hint is
        // left; an uncounted one shows neither, even at 0.
        panel->updateHintCounterVisible(c.logic.get());
        EXPECT_EQ(counter->visible(), c.caption);
        EXPECT_EQ(recharge()->visible(), c.display);
        EXPECT_EQ(counter->currentLabel(), c.logic->forMinigame() ? "question" : "hint")
            << "a minigame keeps its question mark";
    }
}

TEST_F(GamePanelTest, aFreeModePanelHasNoContentAndRaisesItsHintClicks) {
    // Unlocked beforehand, since the inventory bar of a normal panel would lock the record and the
    // check below would otherwise prove nothing.
    record->setGamePanelLocked(false);
    makePanel("FR/", true);
    EXPECT_EQ(panel->getPanelContent(), nullptr);
    for (const auto& cls : {LocationBase().getGamePanelClass(), PanelContentClass::of<ListContent>()}) {
        panel->setPanelContentClass(cls);
        EXPECT_EQ(panel->getPanelContent(), nullptr) << "no content is made for any class";
    }
    EXPECT_FALSE(record->getGamePanelLocked()) << "the record it is handed stays as it was";
    EXPECT_FALSE(panel->getBtnPower());
    EXPECT_FALSE(panel->getBookButton());
    EXPECT_FALSE(panel->getFolderButton());
    EXPECT_FALSE(node("hidingContent.inventoryAnim")->visible());
    EXPECT_FALSE(panel->getBtnSkip());
    for (const char* clip : {"book", "folder", "folder_de", "power"})
        EXPECT_FALSE(node(std::string("hidingContent.") + clip)->visible()) << clip;
    EXPECT_TRUE(node("hidingContent.hint.hintCounter")->visible());
    auto caption = std::dynamic_pointer_cast<platform::TextField>(node("hidingContent.hint.hintCounter.caption.txt"));
    EXPECT_EQ(caption->text(), "GamePanel.hint");
    EXPECT_EQ(caption->getTextFormat().letterSpacing.value_or(0), -1) << "French sets it closer";
    int clicks = 0;
    // HINT_CLICK is raised on the panel itself and not through GlobalEventMgr, so the listener is
    // attached to the panel.
    auto heard = panel->listen(GamePanelLogic::HINT_CLICK, owner, [&clicks](platform::Event&) { ++clicks; });
    platform::MouseEvent click(platform::MouseEvent::CLICK);
    panel->getMirrorButton()->content()->dispatchEvent(click);
    EXPECT_EQ(clicks, 1);
    panel->enableControls(false, true);
    EXPECT_TRUE(panel->getMenuButton()->enabled()) << "free mode ignores the controls' switch";
    // Its menu is the way out of a replay: the pause request that the replay list closes it on.
    std::vector<bool> pauses;
    auto paused = sdk::managers::GlobalEventMgr::GetInstance().listen(
        GamePanelLogic::GAME_PAUSE, owner, [&pauses](platform::Event& e) {
            if (auto* trans = dynamic_cast<sdk::events::EventTrans*>(&e)) pauses.push_back(trans->data().truthy());
        });
    sdk::ui::controls::ButtonEvent menuClick(sdk::ui::controls::ButtonEvent::CLICK);
    panel->getMenuButton()->dispatchEvent(menuClick);
    EXPECT_EQ(pauses, std::vector<bool>{true});
    EXPECT_EQ(clicks, 1) << "the menu is no hint";
}

TEST_F(GamePanelTest, artWithoutAChildThePanelNeedsIsRefused) {
    for (const char* missing : {"hidingContent.hint.btnMirror", "btnIngameBacktrack", "hidingContent.inventoryAnim",
                                "hidingContent.inventoryAnim.inventory.goalsAnim"}) {
        SCOPED_TRACE(missing);
        auto art = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary("dlg_gamePanel", "gamePanel").create());
        auto gone = art->findByPath(missing);
        gone->parent()->removeChild(gone.get());
        try {
            sdk::ui::WindowBase::CreateWindow<GamePanelLogic>(platform::Value(art),
                                                              platform::record({{"parentContent", gameScreen}}), {}, {},
                                                              GamePanelLogic::Services{});
            ADD_FAILURE() << "made without it";
        } catch (const sdk::core::ArgumentError& e) {
            // The message has to name the path of the clip, so that whoever changes the art can
            // see which one is needed.
            EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
        }
        // The tutorial a refused panel made never reaches that panel.
        if (puzzleAdventure::gamePanel::TutorialMgr::exists())
            puzzleAdventure::gamePanel::TutorialMgr::getInstance().hideMessage();
        EXPECT_EQ(gameLayer->getChildByName("mc_hint_panel"), nullptr);
    }
}

TEST_F(GamePanelTest, theMapTooltipShowsOnRollOverAndTheChapterMovesButtonAndTooltip) {
    for (bool chapter : {false, true}) {
        SCOPED_TRACE(chapter);
        makePanel("", false, chapter);
        auto tooltip = std::dynamic_pointer_cast<platform::TextField>(node("hidingContent.fieldMap"));
        EXPECT_EQ(tooltip->text(), "MapText.mapBtn");
        EXPECT_FALSE(tooltip->visible());
        const auto& button = *panel->getMapButton()->content();
        // Comparing the test of both coordinates with chapter checks two things in one line: the
        // chapter puts the button at the shifted place, and the main game does not.
        EXPECT_EQ(button.x() == GamePanelLogic::SHIFT_MAP_X && button.y() == GamePanelLogic::SHIFT_MAP_Y, chapter);
        sdk::ui::controls::ButtonEvent over(sdk::ui::controls::ButtonEvent::ROLL_OVER);
        panel->getMapButton()->dispatchEvent(over);
        EXPECT_TRUE(tooltip->visible());
        EXPECT_EQ(tooltip->x() == GamePanelLogic::SHIFT_TEXT_MAP_X, chapter);
        sdk::ui::controls::ButtonEvent out(sdk::ui::controls::ButtonEvent::ROLL_OUT);
        panel->getMapButton()->dispatchEvent(out);
        EXPECT_FALSE(tooltip->visible());
        panel->Destroy();
    }
}

// A find runs in the panel layer, above the scene and the panel's own art; a flight to the
// hint button ends at the button's centre (plus the flight's offset) whatever the window's
// size, and a find turns the map button on.
TEST_F(GamePanelTest, aFindRunsInThePanelLayerAndTheMirrorFlightEndsAtTheHintButton) {
    fw.root->setScale(2);
    // The fixture registers only the two other frame helpers; the flight to the mirror needs this
    // one too.
    puzzleAdventure::tools::PropertyChangerByArray::getInstance().registerEvents(*fw.stage);
    start();
    open("cellar");
    auto& vase = item<FindableItem>("cellar", "vase");
    vase.setAnimProps(nullptr, FindableItem::ANIM_TO_MIRROR);
    const auto mov = vase.getAnimMovie();
    ASSERT_TRUE(mov);
    // Switched off first, so that finding it on at the end shows the find's own doing.
    panel->setMapButtonEnabled(false);
    vase.onMouseUpEvent();
    EXPECT_EQ(mov->parent(), panel->content().get());
    EXPECT_LT(panel->content()->getChildIndex(mov.get()), panel->content()->getChildIndex(node("hidingContent").get()))
        << "below the hint button";
    fw.run(2000);
    ASSERT_TRUE(vase.isFound());
    const platform::Point centre = panel->getHintCenterCoordinates();
    // The centre and its offset are in layout units, while the clip lives in the panel, which is
    // scaled by 0.8. Going through the stage converts them: 50 across and 20 down become 62.5 and
    // 25 in the panel's units.
    const platform::Point end =
        panel->content()->globalToLocal(panel->content()->parent()->localToGlobal({centre.x + 50, centre.y + 20}));
    EXPECT_NEAR(mov->x(), end.x, 1e-6);
    EXPECT_NEAR(mov->y(), end.y, 1e-6);
    EXPECT_TRUE(panel->getMapButton()->enabled());
}

// A thing to take with needDrag goes straight onto the cursor from the inventory bar: no
// dialog, no flight; its clip in the scene hides.
TEST_F(GamePanelTest, aThingTakenWithNeedDragIsCarriedAtOnceFromTheBar) {
    put("inventory", R"(<inventory><i><item name="mug"/></i></inventory>)");
    // The rules are built from the inventory entry put just above, so the order of these two lines
    // matters.
    puzzleAdventure::data::InventoryData::buildFromLoadedRules(record->getInventoryData());
    puzzleAdventure::items::ItemDrag::install();
    start();
    open("cellar");
    auto& mug = item<puzzleAdventure::items::MovedToInventoryItem>("cellar", "mug");
    ASSERT_TRUE(mug.content());
    ASSERT_TRUE(dynamic_cast<puzzleAdventure::gamePanel::Inventory*>(panel->getPanelContent()));
    mug.onMouseUpEvent();
    EXPECT_TRUE(mug.isFound());
    EXPECT_FALSE(mug.content()->visible());
    auto* carried = puzzleAdventure::items::ItemBase::getMouseItem();
    ASSERT_TRUE(carried);
    EXPECT_EQ(carried->getName(), "mug");
    EXPECT_TRUE(dynamic_cast<puzzleAdventure::gamePanel::ItemFromInventory*>(carried)) << "the bar's slot";
    // The carried item belongs to a singleton that outlasts this test, so the drag is ended here.
    puzzleAdventure::items::ItemDrag::getInstance().stop();
}

// Taking a thing: its clip vanishes, the item dialog opens over the room with the panel's
// controls off and the game's Escape off; closing it sends the picture to the slot the bar
// gives, where the item is found and held. Another location opening while the dialog shows
// finds the item at once, and the dialog's later closing starts no flight.
TEST_F(GamePanelTest, aTakenThingGoesThroughTheItemDialogToItsSlot) {
    // The dialog and the item pictures need packages that the fixture does not load.
    for (const char* package : {"itemInfo", "inventoryItems"}) {
        std::filesystem::copy_file(std::string(HOPA_SAMPLE_CONTENT "/") + package + ".zip",
                                   dir / (std::string(package) + ".zip"));
        sdk::managers::LibraryMgr::GetInstance().Load(
            platform::record({{"name", package}, {"url", std::string(package) + ".zip"}}));
    }
    fw.run(50);
    puzzleAdventure::tools::PropertyChangerByArray::getInstance().registerEvents(*fw.stage);
    // Both things lack needDrag here, so taking either goes through the dialog; the fixture's vase
    // would be found on the spot.
    put("cellar", R"(<items><g><item name="mug" class="puzzleAdventure.items.MovedToInventoryItem"/>
        <item name="vase" class="puzzleAdventure.items.MovedToInventoryItem"/></g></items>)");
    put("inventory", R"(<inventory><i><item name="mug"/><item name="vase"/></i></inventory>)");
    puzzleAdventure::data::InventoryData::buildFromLoadedRules(record->getInventoryData());
    start();
    open("cellar");
    auto& mug = item<puzzleAdventure::items::MovedToInventoryItem>("cellar", "mug");
    auto* bar = dynamic_cast<puzzleAdventure::gamePanel::Inventory*>(panel->getPanelContent());
    ASSERT_TRUE(bar);
    // Held before the take, so that the clip can still be examined even if the item lets go of it.
    auto sceneClip = mug.content();
    mug.onMouseUpEvent();
    EXPECT_FALSE(sceneClip->parent() && sceneClip->visible() && sceneClip->stage()) << "gone from the screen";
    auto* dialog = dynamic_cast<puzzleAdventure::ItemInfoDlg*>(mug.getItemInfoDialog());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->content()->parent(), panel->content()->parent()) << "beside the panel, below it";
    EXPECT_LT(dialog->content()->parent()->getChildIndex(dialog->content().get()),
              dialog->content()->parent()->getChildIndex(panel->content().get()));
    EXPECT_FALSE(panel->getMirrorButton()->visible()) << "the panel's controls are off: no hint button";
    EXPECT_FALSE(mug.isFound());
    fw.run(500);
    // The dereferenced unique_ptr gives the dispatch an event that is not a temporary, and it
    // lives until the end of the statement.
    dialog->closeButton2()->dispatchEvent(
        *std::make_unique<sdk::ui::controls::ButtonEvent>(sdk::ui::controls::ButtonEvent::CLICK));
    fw.run(50);
    EXPECT_FALSE(mug.getItemInfoDialog());
    const auto picture = mug.getAnimMovie();
    ASSERT_TRUE(picture && picture->visible()) << "the picture flies";
    // The bar gives the slot's place in the coordinates of its inventory clip; the stage is the
    // common ground to express it in the panel's, where the picture flies.
    auto slots =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(bar->getContent())->getChildByName("inventory");
    const platform::Point slot0 =
        panel->content()->globalToLocal(slots->localToGlobal(bar->getItemPositionInToolbar()));
    // Measured before the flight, so the final check can show that the picture covered more than
    // three quarters of the way.
    const double startDistance = std::hypot(picture->x() - slot0.x, picture->y() - slot0.y);
    fw.run(2000);
    EXPECT_TRUE(mug.isFound());
    EXPECT_NEAR(picture->x(), slot0.x, 30) << "the last of the 20 points, one step short of the slot";
    EXPECT_LT(std::hypot(picture->x() - slot0.x, picture->y() - slot0.y), startDistance / 4);
    EXPECT_EQ(record->getInventoryData()->getItems(), (std::vector<std::string>{"mug"}));
    EXPECT_EQ(bar->slot(0)->getName(), "mug");
    EXPECT_TRUE(panel->getMirrorButton()->visible()) << "the controls are back";

    auto& vase = item<puzzleAdventure::items::MovedToInventoryItem>("cellar", "vase");
    int found = 0;
    // Counts finds of the vase, because isFound would look the same after one find or two.
    vase.addEventListener(FindableItem::ITEM_FOUND, platform::Handler::fn([&](platform::Event&) { ++found; }));
    vase.onMouseUpEvent();
    auto* second = dynamic_cast<puzzleAdventure::ItemInfoDlg*>(vase.getItemInfoDialog());
    ASSERT_TRUE(second);
    fw.run(500);
    // Another location opens while the dialog still shows, which settles the find without a
    // flight; the click on the close button afterwards must not add a second.
    open("pfDesk");
    EXPECT_EQ(found, 1) << "found at once";
    second->closeButton2()->dispatchEvent(
        *std::make_unique<sdk::ui::controls::ButtonEvent>(sdk::ui::controls::ButtonEvent::CLICK));
    fw.run(2000);
    EXPECT_EQ(found, 1) << "no flight and no second find after the dialog";
    EXPECT_EQ(record->getInventoryData()->getItems(), (std::vector<std::string>{"mug", "vase"}));
}

// --- journal and guide buttons ---

TEST_F(GamePanelTest, theJournalGlowFollowsTheOpenedFlagAndAClickOpensAndClosesTheJournal) {
    // With the tutorial at its last state it does not hold back the journal click, as it would in
    // state 0.
    record->setTutorialMainState(puzzleAdventure::gamePanel::TutorialMgr::MAX_STATE);
    start();
    auto glow = node("hidingContent.book.book_effect");
    ASSERT_TRUE(glow);
    EXPECT_FALSE(glow->visible());
    panel->setBookButton(true);
    EXPECT_TRUE(record->getBookOpened());
    EXPECT_FALSE(panel->getBookButton()->visible()) << "the book clip plays in its place";
    fw.run(1000);
    EXPECT_TRUE(panel->getBookButton()->visible());
    EXPECT_TRUE(glow->visible());
    panel->enableControls(false);
    EXPECT_FALSE(glow->visible()) << "only while the controls are on";
    panel->enableControls(true);
    EXPECT_TRUE(glow->visible());

    panel->onBookClick();
    EXPECT_FALSE(glow->visible());
    // Glow and flag go out at the click itself, before the frames in which the journal opens.
    EXPECT_FALSE(record->getBookOpened());
    fw.run(1000);
    EXPECT_EQ(GameFlowMgr::getInstance().getActiveRoom()->getId(), "mgBook");
    EXPECT_TRUE(panel->isBookDisplaying());
    panel->onBookClick();
    fw.run(1000);
    EXPECT_EQ(GameFlowMgr::getInstance().getActiveRoom()->getId(), "hall");
    EXPECT_FALSE(panel->isBookDisplaying());
    EXPECT_TRUE(panel->getBookButton()->visible());
}

TEST_F(GamePanelTest, aJournalClickDoesNothingWhileALocationCloses) {
    record->setTutorialMainState(puzzleAdventure::gamePanel::TutorialMgr::MAX_STATE);
    start();
    auto glow = node("hidingContent.book.book_effect");
    panel->setBookButton(true);
    fw.run(1000);
    // Marks a location as closing by hand, so the click falls in that span without timing a real
    // close.
    panel->updateCloseLocation(true);
    panel->onBookClick();
    EXPECT_TRUE(glow->visible()) << "not even the glow goes out";
    EXPECT_TRUE(record->getBookOpened());
}

TEST_F(GamePanelTest, inTheTutorialsFirstStateAJournalClickOnlyPutsTheGlowOut) {
    start();
    auto glow = node("hidingContent.book.book_effect");
    ASSERT_TRUE(panel->getTutorialMgr().enabled);
    ASSERT_EQ(panel->getTutorialMgr().state(), 0);
    panel->setBookButton(true);
    fw.run(1000);
    panel->onBookClick();
    fw.run(1000);
    EXPECT_FALSE(glow->visible());
    EXPECT_EQ(GameFlowMgr::getInstance().getActiveRoom()->getId(), "hall") << "the journal stays shut";
}

TEST_F(GamePanelTest, aRiseOfTheStoryStateSendsThePageOfItsFirstTrigger) {
    // Two entries share id 3 and only the first may answer, and the entry with an empty id may not
    // fire for a state without a trigger of its own. The page list of state 12 is passed on as one
    // text.
    put("bookEvents", R"(<events><stateChanged><state id="" pageId="placeholder"/><state id="3" pageId="page3"/>
        <state id="3" pageId="later"/><state id="12" pageId="page12,vDoc"/></stateChanged></events>)");
    std::vector<std::string> pages;
    auto listening = sdk::managers::GlobalEventMgr::GetInstance().listen(
        GamePanelLogic::ADD_BOOK_PAGE, owner,
        [&pages](platform::Event& e) { pages.push_back(dynamic_cast<sdk::events::EventTrans&>(e).data().asString()); });
    start();
    // No entry has id 1, so this rise sends nothing; the last call goes back from 12 to 0 and
    // sends nothing either.
    record->setState(1);
    record->setState(3);
    record->setState(12);
    record->setState(0, true);
    EXPECT_EQ(pages, (std::vector<std::string>{"page3", "page12,vDoc"}));
}

TEST_F(GamePanelTest, theGuideButtonIsTheGermanClipInGermanAndAsksForTheGuide) {
    int guides = 0;
    auto listening = sdk::managers::GlobalEventMgr::GetInstance().listen(GamePanelLogic::SHOW_STRATEGY_GUIDE, owner,
                                                                         [&guides](platform::Event&) { ++guides; });
    makePanel("DE/");
    EXPECT_EQ(panel->getFolderButton()->content(), node("hidingContent.folder_de"));
    EXPECT_FALSE(node("hidingContent.folder")->visible());
    panel->onFolderClick();
    EXPECT_EQ(guides, 1);
}

TEST_F(GamePanelTest, aBubbleUpAtTheLastSaveComesBackInItsOwnLocation) {
    put("tutorialEvents", R"(<events><closeTutorialDlg><item eventId="4" eventItemName="3" location="cellar"
        bubbleMovieName="mc_tutorial_08" messageItemName="vase" messageStringId="vase"/></closeTutorialDlg></events>)");
    // These four values describe a bubble that was up when the game was saved; event name and item
    // 3 together pick the entry above.
    record->setTutorialMainState(4);
    record->setTutorialMsgShown(true);
    record->setTutorialMsgEvent("closeTutorialDlg");
    record->setTutorialMsgItem("3");
    start();
    fw.run(2000);
    // The default room is the hall, so an active cellar shows that the flow went to the bubble's
    // location.
    EXPECT_EQ(GameFlowMgr::getInstance().getActiveRoom()->getId(), "cellar");
    auto& tutorial = panel->getTutorialMgr();
    EXPECT_TRUE(tutorial.isMessageShow());
    EXPECT_EQ(tutorial.eventId(), 4);
    EXPECT_EQ(tutorial.state(), 4) << "counted when it first showed";
    EXPECT_TRUE(tutorial.isMessageItem("vase"));
}

TEST_F(GamePanelTest, aGoalEventReachesTheBannerOnceWhateverIsOpenBeneath) {
    record->setTutorialMainState(puzzleAdventure::gamePanel::TutorialMgr::MAX_STATE);
    record->addBookGoal("GOAL2", false);
    record->addBookGoal("GOAL3", false);
    start();
    // With mgLock over the hall two locations are open, either of which might pass the event on to
    // the banner.
    open("mgLock");
    sdk::events::EventTrans goals(puzzleAdventure::locations::LocationPresentation::ADD_BOOK_GOAL,
                                  platform::Value("GOAL2,GOAL3|"));
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(goals);
    EXPECT_EQ(panel->getGoalsBanner()->shownGoal(), "GOAL2") << "a second hand-on would have skipped to GOAL3";
}

/*
 * Drives the item information dialog with small hand-written art in a temporary folder, against
 * the real library, data, event and room managers. The fixture loads the art, fills the name and
 * message tables and builds a game panel. open() then creates a dialog, holds the game for it and
 * starts counting its remove events. Tests send pointer, key or global events, advance time with
 * fw.run() and look at the dialog, the panel and the recorded blur requests. A test about the room
 * beneath has to call startFlow() before open(), because until then no room is active.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/input/InputRouter.h"
#include "platform/support/TempDir.h"
#include "platform/text/TextField.h"
#include "platform/time/Random.h"
#include "puzzleAdventure/ItemInfoDlg.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/book/JournalTriggers.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/FakeVideoPlayer.h"
#include "puzzleAdventure/support/RunningRegistry.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/data/KeyCode.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/support/Framework.h"
#include "sdk/support/Packages.h"
#include "sdk/ui/controls/ButtonBase.h"

using platform::Value;
using puzzleAdventure::ItemInfoDlg;
using puzzleAdventure::gamePanel::GamePanelLogic;
using puzzleAdventure::locations::GameFlowMgr;
using puzzleAdventure::locations::LocationBase;
using puzzleAdventure::locations::LocationViewBase;
using sdk::data::KeyCode;

namespace {

// Keeps the sounds it would play.
class ProbeDlg : public ItemInfoDlg {
public:
    using ItemInfoDlg::ItemInfoDlg;
    std::vector<std::string> sounds;

protected:
    // Nothing is passed on to the base, so no sound is played. Ids are kept in order and with
    // repeats, which lets a test compare the whole list and notice a sound requested twice by one
    // closing.
    void playGameSound(const std::string& soundId) override { sounds.push_back(soundId); }
};

// What the views were asked, by location id.
std::map<std::string, std::vector<std::string>>& blurCalls() {
    // The map is built on first use and outlives the fixtures, so calls of an earlier test would
    // still be in it if the fixture's constructor did not clear it.
    static std::map<std::string, std::vector<std::string>> calls;
    return calls;
}
// Both overrides record first and then run the base method, so the view still behaves as in the
// game while the order of requests can be compared, as in {"blur", "unblur"}.
class BlurView : public LocationViewBase {
public:
    using LocationViewBase::LocationViewBase;
    void addBlurEffect() override {
        blurCalls()[getParams()->getId()].push_back("blur");
        LocationViewBase::addBlurEffect();
    }
    void removeBlurEffect() override {
        blurCalls()[getParams()->getId()].push_back("unblur");
        LocationViewBase::removeBlurEffect();
    }
};
// Registered as "test.CloseUp" and used for "pfDesk". By asking for its parent to be blurred it
// behaves as a location lying over a room, which the blur test contrasts with the plain room
// "hall".
class CloseUp : public LocationBase {
public:
    bool needBlurParentLocation() const override { return true; }
};

// Fixed answers describing a running game in slot 0 that is playing the chapter and is not in free
// mode. A test installs it to make the dialog take the chapter's symbol and names.
struct ChapterProbe final : puzzleAdventure::tools::GameProbe {
    bool freeMode() const override { return false; }
    std::optional<int> currentSlot() const override { return 0; }
    bool chapterExists() const override { return true; }
    bool gameRunning() const override { return true; }
    bool playingChapter() const override { return true; }
};

// The dialog's art: the picture's left half is opaque, its right half transparent; "key" and
// "power1" have pictures, the first frame stands for the rest. The chapter's symbol is marked.
constexpr const char* kItemInfoPackage = R"(<package name="itemInfo">
    <shape class="Picture"><rect x="0" y="0" width="50" height="100" fill="#ff0000"/>
      <rect x="50" y="0" width="50" height="100" fill="#000000" alpha="0"/></shape>
    <clip class="Image" frames="3"><label name="key" frame="2"/><label name="power1" frame="3"/>
      <action frame="1" do="stop"/><child symbol="Picture" name="picture"/></clip>
    <shape class="Face"><rect x="0" y="0" width="60" height="30" fill="#3366cc"/></shape>
    <clip class="Hit"><child symbol="Face"/></clip>
    <clip class="Button" frames="8"><label name="up" frame="1"/><label name="over" frame="3"/>
      <label name="down" frame="5"/><label name="dis" frame="7"/><action frame="2" do="stop"/>
      <action frame="4" do="stop"/><action frame="6" do="stop"/><action frame="8" do="stop"/>
      <child symbol="Hit" name="hit"/></clip>
    <text class="Field" font="DejaVu Sans" size="16" color="#ffffff" width="300" height="24">art</text>
    <clip class="dlg_itemInfo">
      <child symbol="Image" name="image" x="100" y="100"/>
      <child symbol="Field" name="perfect" x="100" y="20"/>
      <child symbol="Field" name="txt" x="100" y="250"/>
      <child symbol="Button" name="btnClose" x="400" y="20"/>
      <child symbol="Button" name="btnClose2" x="400" y="300"/>
    </clip>
    <clip class="bw_dlg_itemInfo">
      <child symbol="Image" name="image" x="100" y="100"/>
      <child symbol="Field" name="perfect" x="100" y="20"/>
      <child symbol="Field" name="txt" x="100" y="250"/>
      <child symbol="Button" name="btnClose" x="400" y="20"/>
      <child symbol="Button" name="btnClose2" x="400" y="300"/>
      <child symbol="Face" name="chapterMark"/>
    </clip>
  </package>)";

// The picture stands at (100, 100) and is 100 wide, its left 50 opaque. x = 120 is 20 into the
// picture and so on the red half; x = 180 is 80 into it, on the half with alpha 0. Both points lie
// inside the picture's bounds, so just the pixel under the pointer tells them apart. Moving the
// image in the package means moving these points too.
const platform::Point kOpaque{120, 150};
const platform::Point kTransparent{180, 150};

// Shared stage, managers and panel for the dialog tests. No dialog is open at the start, and the
// room flow is not running until a test calls startFlow().
class ItemInfoDlgTest : public ::testing::Test {
protected:
    // The order matters: classes and data tables come first, then the package root, then the
    // loading, and the panel last because it is created from a loaded library and parented to
    // gameScreen.
    ItemInfoDlgTest() {
        blurCalls().clear();
        auto& classes = sdk::core::ClassRegistry::instance();
        classes.add(LocationBase::CLASS_NAME, [] { return std::make_shared<LocationBase>(); });
        classes.add("test.CloseUp", [] { return std::make_shared<CloseUp>(); });
        // The registry calls this with the scene and the layer; the layer is handed on as the
        // view's parentContent, so the recording view is attached where the room's own view would
        // be.
        GameFlowMgr::registerViewClass("test.BlurView", [](auto scene, auto layer) {
            return std::make_shared<BlurView>(scene, platform::record({{"parentContent", layer}}));
        });
        puzzleAdventure::tools::GameModeMgr::instance().setMode(puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL);
        std::filesystem::copy_file(HOPA_SAMPLE_CONTENT "/gamePanel.zip", dir / "gamePanel.zip");
        // The sample's art is copied under another name to stay apart from the hand-written
        // "itemInfo" folder. The last test loads it in place of that folder's package.
        std::filesystem::copy_file(HOPA_SAMPLE_CONTENT "/itemInfo.zip", dir / "sampleItemInfo.zip");
        dir.write("itemInfo/package.xml", kItemInfoPackage);
        for (const char* id : {"hall", "pfDesk"})
            dir.write(std::string(id) + "/package.xml", test::scenePackage(id, {}));
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase" viewClass="test.BlurView"/>
            <minigame id="pfDesk" swfPath="pfDesk" class="test.CloseUp" viewClass="test.BlurView"/>
          </rooms>)");
        put("hall", "<items><g/></items>");
        put("pfDesk", "<items><g/></items>");
        put(ItemInfoDlg::MESSAGES_DATA, messagesTable());
        // "key" is listed twice with different names, so a test expecting "Brass key" also settles
        // that the first entry wins.
        put(ItemInfoDlg::NAMES_DATA, R"(<items><item id="key" display_name="Brass key"/>
            <item id="key" display_name="Another key"/><item id="power1" display_name="Mind power"/></items>)");
        // The same id has another name here, so the shown text reveals which of the two tables was
        // read.
        put(ItemInfoDlg::NAMES_DATA_BW, R"(<items><item id="key" display_name="Boathouse key"/></items>)");
        auto& libraries = sdk::managers::LibraryMgr::GetInstance();
        // The urls below are relative to this folder, so the root has to be set before the first
        // Load.
        libraries.setPackageRoot(dir.path().string());
        libraries.Load(platform::record({{"name", "gamePanel"}, {"url", "gamePanel.zip"}}));
        libraries.Load(platform::record({{"name", "itemInfo"}, {"url", "itemInfo"}}));
        // Time for both packages to load; makePanel() asks the "gamePanel" library for a
        // definition straight afterwards.
        fw.run(50);
        puzzleAdventure::tools::PropertyChanger::getInstance().registerEvents(*fw.stage);
        puzzleAdventure::tools::OnFrameFuncCaller::getInstance().registerEvents(*fw.stage);
        fw.root->addChild(gameScreen);
        gameScreen->addChild(locations);
        makePanel();
    }
    // exists() is asked first because a test may have destroyed the registry itself. The registry
    // goes before the panel, as it was given the panel's parts. The panel is null if its art could
    // not be created.
    ~ItemInfoDlgTest() override {
        if (GameFlowMgr::exists()) GameFlowMgr::getInstance().destroy();
        if (panel && !panel->destroyed()) panel->Destroy();
    }

    static void put(const std::string& name, const std::string& text) {
        sdk::managers::DataMgr::GetInstance().SetData(name, sdk::data::Xml::parse(text));
    }
    static std::string messagesTable() {
        std::string table = "<items>";
        // The bound is inclusive, so the table has VALUE_MESSAGES + 1 praises, numbered from 0.
        // Stopping one short would leave the highest praise id without a text, and tests that meet
        // it by chance would fail now and then.
        for (int k = 0; k <= ItemInfoDlg::VALUE_MESSAGES; ++k)
            table +=
                "<item id=\"message" + std::to_string(k) + "\" display_name=\"Praise " + std::to_string(k) + "\"/>";
        return table + R"(<item id="power1" display_name="The power's own text"/></items>)";
    }
    // A void function of its own because ASSERT_TRUE returns from the function it stands in, which
    // a constructor doesn't allow. After such a return panel stays null.
    void makePanel() {
        auto art = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary("dlg_gamePanel", "gamePanel").create());
        ASSERT_TRUE(art);
        GamePanelLogic::Services services;
        // Returns the lookup itself, so "a" and "b" give "a.b" and the panel needs no string
        // table.
        services.getString = [](const std::string& section, const std::string& key) { return section + "." + key; };
        services.save = [this] { return record; };
        services.messageBarHolder = gameScreen;
        services.rooms = test::runningPanelRooms();
        services.journal = std::make_shared<puzzleAdventure::minigames::book::JournalTriggers>();
        services.video = &testSupport::FakeVideoPlayer::getInstance();
        panel = sdk::ui::WindowBase::CreateWindow<GamePanelLogic>(
            Value(art), platform::record({{"parentContent", gameScreen}}), {}, {}, services);
        // Through these parts a held game reaches the panel; the tests see it as panel->enabled()
        // turning false and later true again.
        GameFlowMgr::getInstance().setGameParts(GameFlowMgr::GameParts::of(*panel));
    }
    // Starts the rooms of "gameConfig", whose default is "hall". The opener has to be set and the
    // configuration parsed before the flow starts.
    void startFlow() {
        auto& flow = GameFlowMgr::getInstance();
        flow.setItemInfoDialogs(std::make_shared<puzzleAdventure::ItemInfoDlgOpener>(flow));
        flow.parseParams(sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData("gameConfig")), record);
        // Work waiting in the frame queue is run here at once instead of over many frames. The
        // size is read again before each step because a step may add to the queue.
        auto& queue = puzzleAdventure::tools::OnFrameFuncCaller::getInstance();
        while (queue.size() > 0) queue.step();
        flow.startFlow(locations);
        fw.run(1000);
    }
    /// The dialog of `item` over the game screen, shown and faded in.
    std::shared_ptr<ProbeDlg> open(const std::string& item) {
        // The window is created directly as ProbeDlg, not through ItemInfoDlg::create, so that its
        // sounds are recorded. This also means the symbol is the story's one, and that the game
        // has to be held explicitly below.
        auto dlg = sdk::ui::WindowBase::CreateWindow<ProbeDlg>(
            platform::record({{"name", ItemInfoDlg::SYMBOL}, {"library", ItemInfoDlg::LIBRARY}}),
            platform::record({{"parentContent", gameScreen}, {ItemInfoDlg::ITEM_NAME_PARAM, item}}), {},
            platform::record({{"name", ItemInfoDlg::WINDOW_NAME}}));
        dlg->holdGame(&GameFlowMgr::getInstance());
        watch(*dlg);
        // Long enough for the hidden first millisecond and the whole fade, so callers get a fully
        // opaque dialog that takes input.
        fw.run(500);
        return dlg;
    }
    // Starts the count anew, so a test that opens several dialogs in turn reads the removals of
    // the latest one. Calling it twice for one dialog would lose what was counted before.
    void watch(ItemInfoDlg& dlg) {
        removals = 0;
        removal_ = dlg.listen(sdk::events::WindowEvent::REMOVE, owner, [this](platform::Event&) { ++removals; });
    }
    // "(none)" keeps a missing field apart from a field that is there but empty.
    static std::string text(const ItemInfoDlg& dlg, const char* field) {
        auto found = std::dynamic_pointer_cast<platform::TextField>(dlg.content()->getChildByName(field));
        return found ? found->text() : "(none)";
    }
    static void send(const char* name, const Value& data = {}) {
        sdk::events::EventTrans event(name, data);
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(event);
    }
    void key(unsigned code) {
        input.keyDown(code);
        input.keyUp(code);
    }
    // The pointer is moved to the place before it is pressed, as a real one would be. With release
    // false the button stays down, which lets a test show that the press alone was enough.
    void tap(platform::Point at, bool release = true) {
        input.pointerMove(at.x, at.y);
        input.pointerDown(at.x, at.y);
        if (release) input.pointerUp(at.x, at.y);
    }
    // Input takes stage coordinates, so the bounds are asked relative to the stage. "btnClose" at
    // (400, 20) with a hit zone of 60 by 30 gives (430, 35).
    platform::Point centreOf(sdk::ui::controls::ButtonBase* button) const {
        platform::Rectangle r = button->hitZone()->getBounds(fw.stage.get());
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    test::TempDir dir;
    test::Framework fw;
    // Holds on to the stage, so it has to be declared after fw: members are destroyed in reverse
    // order, and the router goes before the stage's owner.
    platform::InputRouter input{*fw.stage};
    platform::EventDispatcher owner;
    std::shared_ptr<platform::Sprite> gameScreen = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> locations = std::make_shared<platform::Sprite>();
    // One record shared by the panel's save service and the room flow, so both work on the same
    // state.
    std::shared_ptr<puzzleAdventure::data::FullSave> record =
        std::make_shared<puzzleAdventure::data::FullSave>(puzzleAdventure::data::FullSave::MODE_FULL, 0, false);
    std::shared_ptr<GamePanelLogic> panel;
    int removals = 0;
    platform::ListenerHandle removal_;
};

}  // namespace

// "key" has a picture and a name but no message of its own, and gets a praise. "power1" has its
// own message. "vase" and "power2" appear in neither table and have no frame: the picture stays on
// frame 1, the text falls back to the bare id and the name becomes a single space.
TEST_F(ItemInfoDlgTest, showsThePictureOfTheItemItsNameAndAPraiseOrThePowersText) {
    struct Case {
        const char* item;
        const char* label;  // "" for the first frame
        const char* txt;    // nullptr: one of the praises
        const char* perfect;
    };
    for (const Case& c : std::vector<Case>{
             {"key", "key", nullptr, "Brass key"},
             {"power1", "power1", "The power's own text", "Mind power"},
             {"vase", "", "vase", " "},
             {"power2", "", "power2", " "},
         }) {
        SCOPED_TRACE(c.item);
        auto dlg = open(c.item);
        ASSERT_TRUE(dlg->image());
        EXPECT_EQ(dlg->image()->currentFrameLabel(), c.label);
        // An empty label alone doesn't tell where the clip stands, so the frame number is checked
        // as well.
        if (!*c.label) {
            EXPECT_EQ(dlg->image()->currentFrame(), 1);
        }
        if (c.txt) {
            EXPECT_EQ(text(*dlg, "txt"), c.txt);
        } else {
            // The praise is picked at random, so just its beginning can be checked: rfind with
            // position 0 yields 0 exactly when the text starts with "Praise ".
            EXPECT_EQ(text(*dlg, "txt").rfind("Praise ", 0), 0u) << text(*dlg, "txt");
        }
        EXPECT_EQ(text(*dlg, "perfect"), c.perfect) << "the first entry of the names, or nothing";
        auto txt = std::dynamic_pointer_cast<platform::TextField>(dlg->content()->getChildByName("txt"));
        EXPECT_TRUE(txt && !txt->mouseEnabled());
        EXPECT_DOUBLE_EQ(dlg->content()->alpha(), 1);
        // Removed before the next case, or the dialogs would pile up on the game screen.
        dlg->Destroy();
    }
}

// Creates the window itself because open() would already have run past the fade. After 200 ms the
// alpha has to be near the middle, with a wide range since it moves in frame steps; after 500 ms
// in total it has to be exactly 1.
TEST_F(ItemInfoDlgTest, itIsHiddenForAMillisecondThenFadesIn) {
    auto dlg = sdk::ui::WindowBase::CreateWindow<ProbeDlg>(
        platform::record({{"name", ItemInfoDlg::SYMBOL}, {"library", ItemInfoDlg::LIBRARY}}),
        platform::record({{"parentContent", gameScreen}, {ItemInfoDlg::ITEM_NAME_PARAM, "key"}}));
    EXPECT_FALSE(dlg->content()->visible()) << "hidden for its first millisecond";
    fw.run(200);
    EXPECT_TRUE(dlg->content()->visible());
    EXPECT_GT(dlg->content()->alpha(), 0.3);
    EXPECT_LT(dlg->content()->alpha(), 0.7);
    fw.run(300);
    EXPECT_DOUBLE_EQ(dlg->content()->alpha(), 1);
}

// The expected ids follow round(random * 14): 0.035 gives 0.49 and so 0, 0.037 gives 0.518 and so
// 1, 0.96 gives 13.44 and so 13, 0.97 gives 13.58 and so 14. Cutting off the fraction instead
// would never reach 14, as 0.9999 * 14 is 13.9986.
TEST_F(ItemInfoDlgTest, aPraiseNumberIsRoundedSoBothEndsComeUp) {
    for (const auto& [random, id] : std::vector<std::pair<double, const char*>>{{0, "message0"},
                                                                                {0.035, "message0"},
                                                                                {0.037, "message1"},
                                                                                {0.5, "message7"},
                                                                                {0.96, "message13"},
                                                                                {0.97, "message14"},
                                                                                {0.9999, "message14"}})
        EXPECT_EQ(ItemInfoDlg::praiseId(random), id) << random;
}

// One dialog per control, each closed in its own way and then held to the same results: one remove
// event, one sound, and a panel that is enabled again.
TEST_F(ItemInfoDlgTest, eachCloseControlPlaysTheSoundOnceEnablesThePanelAndAnnounces) {
    for (const char* control : {"btnClose", "btnClose2", "Escape", "the picture"}) {
        SCOPED_TRACE(control);
        auto dlg = open("key");
        EXPECT_FALSE(panel->enabled()) << "the game is held";
        // A std::string, so that == below compares the text; two const char* would compare
        // addresses.
        const std::string which = control;
        // "btnClose" closes on the press: nothing waits for the release.
        if (which == "btnClose") tap(centreOf(dlg->closeButton()), false);
        else if (which == "btnClose2") tap(centreOf(dlg->closeButton2()));
        else if (which == "Escape") key(KeyCode::ESCAPE);
        else tap(kOpaque);
        EXPECT_TRUE(dlg->destroyed());
        EXPECT_EQ(removals, 1);
        EXPECT_TRUE(panel->enabled());
        // The test's own pointer keeps the dialog object alive after closing, which is why it can
        // still be asked; its content has been let go.
        EXPECT_EQ(dlg->content(), nullptr);
        // The rest of the gesture, and a second Escape, find nothing to close.
        input.pointerUp(kOpaque.x, kOpaque.y);
        key(KeyCode::ESCAPE);
        EXPECT_EQ(removals, 1);
        EXPECT_EQ(dlg->sounds, std::vector<std::string>{"item_picked_up_and_fly"});
    }
}

// The first tap falls within the picture's rectangle, so a check of bounds alone would close the
// dialog. The second tap shows that the dialog was still listening.
TEST_F(ItemInfoDlgTest, aTapOnATransparentPartOfThePictureKeepsTheDialog) {
    auto dlg = open("key");
    tap(kTransparent);
    EXPECT_FALSE(dlg->destroyed());
    EXPECT_TRUE(dlg->sounds.empty());
    tap(kOpaque);
    EXPECT_TRUE(dlg->destroyed());
}

// A null result means no sound is attached to that event. "btnClose" has none of its own, so its
// press is heard just through the dialog's closing sound.
TEST_F(ItemInfoDlgTest, onlyTheSecondButtonHasTheButtonSound) {
    auto dlg = open("key");
    ASSERT_TRUE(dlg->closeButton() && dlg->closeButton2());
    EXPECT_EQ(dlg->closeButton()->GetEventSoundData(platform::MouseEvent::MOUSE_DOWN), nullptr);
    auto press = dlg->closeButton2()->GetEventSoundData(platform::MouseEvent::MOUSE_DOWN);
    ASSERT_TRUE(press);
    EXPECT_EQ(press->soundName(), "button_mouse_click");
    EXPECT_TRUE(dlg->closeButton2()->enabled());
}

TEST_F(ItemInfoDlgTest, escapeDuringAPauseDoesNothingAndClosesAfterTheResume) {
    auto dlg = open("key");
    send(ItemInfoDlg::GAME_PAUSE, Value(true));
    key(KeyCode::ESCAPE);
    EXPECT_FALSE(dlg->destroyed());
    // Pause and resume both come twice, as repeated signals may. If a repeated resume attached
    // Escape once more, the single key press below would be handled twice and the sound count
    // would show it.
    send(ItemInfoDlg::GAME_PAUSE, Value(true));
    send(ItemInfoDlg::GAME_PAUSE, Value(false));
    send(ItemInfoDlg::GAME_PAUSE, Value(false));
    key(KeyCode::ESCAPE);
    EXPECT_TRUE(dlg->destroyed());
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(dlg->sounds.size(), 1u) << "one listener, however many resumes";
}

// The flow is started so that a room is blurred. Ending the game still has to undo that blur, but
// the remove event, which means the player closed the dialog, must not be sent.
TEST_F(ItemInfoDlgTest, theGamesEndDestroysItWithoutAnAnnouncementOrASound) {
    startFlow();
    auto dlg = open("key");
    send(ItemInfoDlg::CLOSE_GAME);
    EXPECT_TRUE(dlg->destroyed());
    EXPECT_EQ(removals, 0) << "no flight follows";
    EXPECT_TRUE(dlg->sounds.empty());
    EXPECT_EQ(blurCalls()["hall"], (std::vector<std::string>{"blur", "unblur"}));
}

// The registry can go before the game's end reaches the dialog: the dialog then asks nothing of it.
TEST_F(ItemInfoDlgTest, theGamesEndAfterTheRegistryHasGoneTouchesNothingOfIt) {
    startFlow();
    auto dlg = open("key");
    // Gone while the dialog is still open and was handed this registry by holdGame(). The
    // assertion that follows makes sure that closing really runs without it.
    GameFlowMgr::getInstance().destroy();
    ASSERT_FALSE(GameFlowMgr::exists());
    send(ItemInfoDlg::CLOSE_GAME);
    EXPECT_TRUE(dlg->destroyed());
    EXPECT_EQ(removals, 0);
}

TEST_F(ItemInfoDlgTest, theRoomBeneathIsBlurredWhileItShowsButACloseUpStaysClear) {
    startFlow();
    auto dlg = open("key");
    EXPECT_EQ(blurCalls()["hall"], std::vector<std::string>{"blur"});
    key(KeyCode::ESCAPE);
    EXPECT_EQ(blurCalls()["hall"], (std::vector<std::string>{"blur", "unblur"}));
    // The recorded calls show what was requested; notBlur shows the state the view itself ended
    // in.
    EXPECT_TRUE(GameFlowMgr::getInstance().getRoom("hall")->getView()->notBlur);

    GameFlowMgr::getInstance().setActiveRoom("pfDesk");
    fw.run(1000);
    // Switching to the close-up brings its own blur requests for the room beneath. They are
    // dropped here so that the checks below see just what the dialog asks for.
    blurCalls().clear();
    dlg = open("key");
    // operator[] creates an empty list for an id with no calls, so empty() reads as "never asked".
    EXPECT_TRUE(blurCalls()["pfDesk"].empty()) << "the close-up is not blurred";
    key(KeyCode::ESCAPE);
    EXPECT_EQ(blurCalls()["pfDesk"], std::vector<std::string>{"unblur"}) << "its blur is ended all the same";
    EXPECT_TRUE(GameFlowMgr::getInstance().getRoom("pfDesk")->getView()->notBlur);
    EXPECT_TRUE(blurCalls()["hall"].empty()) << "the room stays blurred beneath the close-up";
}

TEST_F(ItemInfoDlgTest, theChaptersSymbolAndNamesAreUsedWhileTheChapterIsPlayed) {
    ChapterProbe chapter;
    // Declared after the probe it refers to, so it is taken out again before the probe is
    // destroyed.
    test::InstalledProbe installed(chapter);
    auto dlg = ItemInfoDlg::create(gameScreen, "key");
    ASSERT_TRUE(dlg);
    // "chapterMark" exists in the bw_ symbol alone, so finding it shows which symbol create()
    // chose.
    EXPECT_TRUE(dlg->content()->getChildByName("chapterMark"));
    EXPECT_EQ(dlg->content()->name(), ItemInfoDlg::WINDOW_NAME);
    EXPECT_EQ(text(*dlg, "perfect"), "Boathouse key");
    dlg->Destroy();
}

TEST_F(ItemInfoDlgTest, withoutItsArtNoDialogIsMadeAndALineSaysWhy) {
    sdk::managers::LibraryMgr::GetInstance().Unload(Value("itemInfo"));
    EXPECT_EQ(ItemInfoDlg::create(gameScreen, "key"), nullptr);
    EXPECT_TRUE(fw.log.contains("The item information of \"key\" can't be shown")) << "the caller goes on without it";
    // A dialog that could not be made must not leave the game held, since there would be nothing
    // to close and release it.
    EXPECT_TRUE(panel->enabled());
}

// The sample's art has a picture for every item its inventory rules list.
TEST_F(ItemInfoDlgTest, theSampleShowsAPictureForEachInventoryItem) {
    auto& libraries = sdk::managers::LibraryMgr::GetInstance();
    // The name is taken by the hand-written package, which has to go before the sample's art can
    // be loaded under it.
    libraries.Unload(Value("itemInfo"));
    libraries.Load(platform::record({{"name", "itemInfo"}, {"url", "sampleItemInfo.zip"}}));
    fw.run(50);
    std::ifstream file(HOPA_SAMPLE_CONTENT "/basegame/xml/inventory.xml");
    auto rules = sdk::data::Xml::parse(std::string(std::istreambuf_iterator<char>(file), {}));
    ASSERT_TRUE(rules);
    std::vector<std::string> names;
    // Items are listed in groups, and a group's element name doesn't matter here; just "item"
    // children are read.
    for (pugi::xml_node group : rules->node().children())
        for (pugi::xml_node item : group.children("item")) names.push_back(item.attribute("name").value());
    // Without this, an inventory file that was not found or has no items would leave the loop
    // empty and the test passing.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto dlg = ItemInfoDlg::create(gameScreen, name);
        fw.run(50);
        ASSERT_TRUE(dlg->image() && dlg->closeButton() && dlg->closeButton2());
        // The frame label has to equal the item's name. For an item without a picture the clip
        // would stay on its first frame and show another label.
        EXPECT_EQ(dlg->image()->currentFrameLabel(), name);
        // The messages are still the fixture's, as just the art was exchanged.
        EXPECT_EQ(text(*dlg, "txt").rfind("Praise ", 0), 0u);
        dlg->Destroy();
    }
}

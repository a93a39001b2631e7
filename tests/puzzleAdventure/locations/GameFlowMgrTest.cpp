#include <gtest/gtest.h>

#include <algorithm>

#include "basegame/script/managers/GameUsersMgr.h"
#include "platform/assets/AssetPackage.h"
#include "platform/display/MovieClip.h"
#include "platform/support/TempDir.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/PlayerStateEvent.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/support/Framework.h"
#include "sdk/support/Packages.h"

using puzzleAdventure::data::FullSave;
using puzzleAdventure::items::ItemBase;
using puzzleAdventure::locations::GameFlowMgr;
using puzzleAdventure::locations::LocationBase;
using puzzleAdventure::tools::OnFrameFuncCaller;
using puzzleAdventure::tools::UniqueIDGenerator;

namespace {

// A location that pauses the one beneath it, as every minigame does.
class CoveringLocation : public LocationBase {
public:
    bool needPauseBackgroundAnim() const override { return true; }
};

// An item that counts what the location asks of it.
class CountingItem : public ItemBase {
public:
    void setParams(pugi::xml_node element) override {
        ++setUps;
        ItemBase::setParams(element);
    }
    void load(puzzleAdventure::items::ItemHost& location) override {
        ++loads;
        ItemBase::load(location);
    }
    void pause(bool flag) override { paused = flag; }
    int setUps = 0, loads = 0;
    bool paused = false;
};

// Counts its last-batch call.
class CountingLocation : public LocationBase {
public:
    void onAllItemInited() override { ++allInited; }
    int allInited = 0;
};

class GameFlowMgrTest : public ::testing::Test {
protected:
    GameFlowMgrTest() {
        auto& classes = sdk::core::ClassRegistry::instance();
        classes.add(LocationBase::CLASS_NAME, [] { return std::make_shared<LocationBase>(); });
        classes.add("test.Covering", [] { return std::make_shared<CoveringLocation>(); });
        classes.add("test.Counting", [] { return std::make_shared<CountingLocation>(); });
        classes.add("test.Item", [] { return std::make_shared<CountingItem>(); });
        basegame::script::managers::GameUsersMgr::GetInstance().AddUser("player");
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        sdk::managers::LibraryMgr::GetInstance().setPackageRoot(dir.path().string());
        dir.write("hall/package.xml", test::scenePackage("hall", {"door_mc", "key"}));
        dir.write("cellar/package.xml", test::scenePackage("cellar", {"lamp"}));
        dir.write("mgLock/package.xml", test::scenePackage("mgLock", {}));
        put("inventory", R"(<inventory><tools><item name="Key"/><item name="rope"/></tools></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="cellar" swfPath="cellar" class="puzzleAdventure.locations.LocationBase"/>
            <room id="HALL" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="attic" swfPath="attic" class="puzzleAdventure.locations.LocationBase"/>
            <room id="ghost" swfPath="ghost" class="no.such.Location"/>
            <minigame id="mgLock" swfPath="mgLock" class="test.Covering"/>
          </rooms>)");
        put("hall", R"(<items><items><item name="door" movName="door_mc" class="test.Item"/>
                         <item name="key" class="test.Item"/><item name="ghost" class="no.such.Item"/></items></items>)");
        put("cellar", R"(<items><items><item name="lamp" class="test.Item"/></items>
                          <copies><duplicate source="hall.key"/></copies></items>)");
        puzzleAdventure::tools::PropertyChanger::getInstance().registerEvents(*fw.stage);
        puzzleAdventure::tools::OnFrameFuncCaller::getInstance().registerEvents(*fw.stage);
        fw.stage->addChild(layer);
    }
    ~GameFlowMgrTest() override {
        if (GameFlowMgr::exists()) GameFlowMgr::getInstance().destroy();
    }

    static void put(const std::string& name, const std::string& text) {
        sdk::managers::DataMgr::GetInstance().SetData(name, sdk::data::Xml::parse(text));
    }
    /// What the loading screen queues, run to the end.
    void build(const std::shared_ptr<FullSave>& record) {
        UniqueIDGenerator::clearIds();
        OnFrameFuncCaller& queue = OnFrameFuncCaller::getInstance();
        queue.addRequest([record] {
            puzzleAdventure::data::InventoryData::buildFromLoadedRules(record ? record->getInventoryData() : nullptr);
        });
        if (record) queue.addRequest([record] { record->load(); });
        queue.addRequest([record] {
            GameFlowMgr::getInstance().parseParams(
                sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData("gameConfig")), record);
        });
        while (queue.size() > 0) queue.step();
    }
    std::shared_ptr<FullSave> start() {
        auto record = std::make_shared<FullSave>(FullSave::MODE_FULL, 0, false);
        build(record);
        GameFlowMgr::getInstance().startFlow(layer);
        fw.run(1000);
        return record;
    }
    /// Ends the game as the running game does: every open location closes and autosaves.
    static void end() { GameFlowMgr::getInstance().destroy(); }
    static std::string top() {
        auto room = GameFlowMgr::getInstance().getActiveRoom();
        return room ? room->getId() : "";
    }
    static std::string item(const char* name) {
        return UniqueIDGenerator::getObjectId(name, UniqueIDGenerator::ID_ITEM);
    }
    size_t savesDone() const {
        auto bodies = fw.log.bodies();
        return std::count(bodies.begin(), bodies.end(), "sdk.managers::PlayerInteractionMgr > Saving done.");
    }

    test::TempDir dir;
    test::Framework fw;
    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();
};

}  // namespace

TEST_F(GameFlowMgrTest, namesGetTheSameNumbersAtEveryStartAndBadEntriesAreLoggedAndSkipped) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        build(std::make_shared<FullSave>(FullSave::MODE_FULL, 0, false));
        // Inventory names, then each location's item names and, as it loads, its clip paths.
        const std::pair<const char*, const char*> items[] = {{"key", "1"},   {"rope", "2"},    {"door", "3"},
                                                             {"ghost", "4"}, {"door_mc", "5"}, {"lamp", "6"}};
        for (const auto& [name, number] : items) EXPECT_EQ(item(name), number) << name;
        const std::pair<const char*, const char*> rooms[] = {
            {"hall", "1"}, {"cellar", "2"}, {"attic", "3"}, {"mgLock", "4"}};
        for (const auto& [id, number] : rooms)
            EXPECT_EQ(UniqueIDGenerator::getObjectId(id, UniqueIDGenerator::ID_LOCATION), number) << id;
        auto& flow = GameFlowMgr::getInstance();
        EXPECT_FALSE(flow.getRoom("HALL"));
        EXPECT_FALSE(flow.getRoom("ghost"));
        EXPECT_EQ(flow.getRoom("hall")->getItemsArrInstant().size(), 2u) << "the item of an unknown class is skipped";
        flow.destroy();
    }
    EXPECT_TRUE(fw.log.contains("Location \"HALL\" is listed twice; the first one is kept."));
    EXPECT_TRUE(fw.log.contains("no.such.Item"));
}

TEST_F(GameFlowMgrTest, theGameStartsAtTheDefaultThenWhereItWasLeftAndFallsBackWhenThatRoomIsGone) {
    start();
    EXPECT_EQ(top(), "hall");
    ASSERT_TRUE(GameFlowMgr::getInstance().getActiveRoom()->getView());
    GameFlowMgr::getInstance().setActiveRoom("cellar");
    GameFlowMgr::getInstance().getRoom("hall")->closeView();
    fw.run(1000);
    EXPECT_EQ(GameFlowMgr::getInstance().getOpenLocations().size(), 1u);
    end();

    start();
    EXPECT_EQ(top(), "cellar") << "resumed where the player stood";
    end();

    put("gameConfig",
        R"(<rooms default="hall"><room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/></rooms>)");
    start();
    EXPECT_EQ(top(), "hall");
    EXPECT_TRUE(fw.log.contains("The saved location \"cellar\" is not in the room list; the game starts in \"hall\"."));
}

// A save naming a minigame or close-up (from before the game resumed only in rooms) starts in
// the room whose way leads to it, through a minigame that leads there; with none, in the default.
TEST_F(GameFlowMgrTest, aSaveNamingAMinigameResumesInTheRoomLeadingToIt) {
    put("gameConfig", R"(<rooms default="hall">
        <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
        <room id="cellar" swfPath="cellar" class="puzzleAdventure.locations.LocationBase"/>
        <minigame id="mgLock" swfPath="mgLock" class="test.Covering"/>
        <minigame id="pfPlate" swfPath="mgLock" class="test.Covering"/>
        <minigame id="mgLone" swfPath="mgLock" class="test.Covering"/>
      </rooms>)");
    put("cellar", R"(<items><items><item name="lamp" class="test.Item"/>
        <item name="toLock" class="test.Item"><target>mgLock</target></item></items></items>)");
    put("mgLock",
        R"(<items><items><item name="toPlate" class="test.Item"><target>pfPlate</target></item></items></items>)");
    struct Case {
        const char* saved;
        const char* resumed;
    };
    for (const Case& c : {Case{"mgLock", "cellar"}, Case{"pfPlate", "cellar"}, Case{"mgLone", "hall"}}) {
        SCOPED_TRACE(c.saved);
        {
            struct Older : FullSave {
                using FullSave::FullSave;
                using FullSave::setData;
            } save(FullSave::MODE_FULL, 0, false);
            save.load();
            save.setData("location", c.saved);
            save.save();
            sdk::managers::PlayerInteractionMgr::GetInstance().finishSaves();
        }
        start();
        EXPECT_EQ(top(), c.resumed);
        EXPECT_EQ(GameFlowMgr::getInstance().getOpenLocations().size(), 1u);
        end();
    }
}

// A push whose package never comes leaves the player where they were, with the input back.
TEST_F(GameFlowMgrTest, aLocationWhosePackageFailsIsClosedAndTheOneBelowTakesInputAgain) {
    start();
    auto hall = GameFlowMgr::getInstance().getRoom("hall");
    ASSERT_TRUE(GameFlowMgr::getInstance().setActiveRoom("attic"));
    EXPECT_FALSE(hall->getEnabled());
    fw.run(1000);
    EXPECT_EQ(top(), "hall");
    EXPECT_TRUE(hall->getEnabled());
    EXPECT_TRUE(fw.log.contains("The package of location \"attic\" (\"attic\") could not be loaded"));
    EXPECT_FALSE(GameFlowMgr::getInstance().setActiveRoom("nowhere"));
    EXPECT_EQ(top(), "hall");
}

TEST_F(GameFlowMgrTest, overlappingPushesGiveEachLocationItsOwnView) {
    build(std::make_shared<FullSave>(FullSave::MODE_FULL, 0, false));
    auto& flow = GameFlowMgr::getInstance();
    flow.startFlow(layer);
    flow.setActiveRoom("cellar");  // before the hall's package has arrived
    fw.run(1000);
    for (const char* id : {"hall", "cellar"}) {
        auto view = flow.getRoom(id)->getView();
        ASSERT_TRUE(view) << id;
        EXPECT_EQ(view->getParams(), flow.getRoom(id).get()) << id;
        EXPECT_TRUE(view->getLocationMov()) << id;
    }
    EXPECT_EQ(top(), "cellar");
}

// A room opens over frames after its package arrives (the scene built, then bound and shown);
// a game that ends in between attaches nothing to what is left of it.
TEST_F(GameFlowMgrTest, aGameEndedWhileARoomIsOpeningAttachesNothing) {
    start();
    auto& flow = GameFlowMgr::getInstance();
    auto cellar = flow.getRoom("cellar");
    flow.setActiveRoom("cellar");
    auto& libraries = sdk::managers::LibraryMgr::GetInstance();
    for (int frame = 0; frame < 100 && !libraries.GetLibrary("cellar"); ++frame) fw.run(10);
    ASSERT_TRUE(libraries.GetLibrary("cellar"));
    EXPECT_FALSE(cellar->getView()) << "the frame its package arrived on does not also show it";
    end();
    fw.run(200);
    EXPECT_FALSE(cellar->getView());
    EXPECT_FALSE(GameFlowMgr::exists() && !GameFlowMgr::getInstance().getOpenLocations().empty());
}

// A minigame over a room pauses it; its close resumes the room it covered. The copied key
// stays the hall's: the cellar neither loads nor owns it.
TEST_F(GameFlowMgrTest, aCoveringMinigamePausesTheRoomAndItsCloseResumesIt) {
    start();
    auto& flow = GameFlowMgr::getInstance();
    auto hall = flow.getRoom("hall");
    auto door = std::dynamic_pointer_cast<CountingItem>(hall->getItem("door"));
    ASSERT_TRUE(door);
    flow.setActiveRoom("mgLock");
    fw.run(1000);
    EXPECT_TRUE(door->paused);
    flow.getRoom("mgLock")->closeView();
    fw.run(1000);
    EXPECT_FALSE(door->paused);
    EXPECT_EQ(top(), "hall");
    EXPECT_TRUE(hall->getEnabled());

    auto key = flow.getRoom("cellar")->getItem("key");
    ASSERT_TRUE(key);
    EXPECT_EQ(key.get(), hall->getItem("key").get());
    EXPECT_EQ(key->owner(), hall.get());
    EXPECT_EQ(std::dynamic_pointer_cast<CountingItem>(key)->loads, 1);
}

// Items reach the running game through their location: the registry is the world of every
// location it makes, answers rooms as item hosts, and is taken back as the game ends.
TEST_F(GameFlowMgrTest, theRegistryIsTheWorldOfItsLocationsItemsUntilTheGameEnds) {
    auto record = start();
    auto& flow = GameFlowMgr::getInstance();
    auto hall = flow.getRoom("hall");
    auto door = std::dynamic_pointer_cast<CountingItem>(hall->getItem("door"));
    ASSERT_TRUE(door && door->owner());
    for (const char* id : {"hall", "cellar", "mgLock"}) EXPECT_EQ(flow.getRoom(id)->world(), &flow) << id;
    puzzleAdventure::items::ItemWorld* world = door->owner()->world();
    ASSERT_EQ(world, &flow);
    EXPECT_EQ(world->room("cellar").get(), flow.getRoom("cellar").get());
    EXPECT_FALSE(world->room("ghost")) << "its class could not be made";
    EXPECT_EQ(world->activeRoom().get(), hall.get());
    EXPECT_TRUE(world->isRoomActive(*hall));
    EXPECT_FALSE(world->isRoomActive(*flow.getRoom("cellar")));
    EXPECT_EQ(world->profile(), record.get());
    EXPECT_FALSE(world->infoDialogs()) << "until the running game hands one";

    ASSERT_TRUE(world->setActiveRoom("mgLock"));
    fw.run(1000);
    ASSERT_EQ(world->openRooms().size(), 2u);
    EXPECT_EQ(world->openRooms().back().get(), flow.getRoom("mgLock").get());

    end();
    EXPECT_FALSE(hall->world()) << "a location held beyond the game reaches no game";
    LocationBase alone;
    EXPECT_FALSE(alone.world());
}

TEST_F(GameFlowMgrTest, eachCloseWritesTheProfileAndTheOpenLocationsInOneTransaction) {
    auto record = start();
    auto& flow = GameFlowMgr::getInstance();
    flow.setActiveRoom("mgLock");
    fw.run(1000);
    sdk::managers::PlayerInteractionMgr::GetInstance().finishSaves();
    const size_t before = savesDone();
    flow.getRoom("mgLock")->closeView();
    sdk::managers::PlayerInteractionMgr::GetInstance().finishSaves();
    EXPECT_EQ(savesDone(), before + 1);
    for (unsigned type : {0u, 1u, 2u, 5u}) {
        platform::Value out = platform::Value::newRecord();
        EXPECT_EQ(sdk::managers::SaveMgr::GetInstance().LoadData(type, out, "settings0"),
                  sdk::managers::SaveMgr::LOAD_DATA_OK)
            << "record " << type;
    }
}

// 71 items: set-up on two frames (70 and 1), loading on three (30, 30, 11); the record is read
// and the all-items call made once, after the last.
TEST_F(GameFlowMgrTest, aBigRoomSetsUpAndLoadsInBatchesOverFrames) {
    std::string items;
    for (int i = 0; i < 71; ++i) items += "<item name=\"thing" + std::to_string(i) + "\" class=\"test.Item\"/>";
    put("big", "<items><items>" + items + "</items></items>");
    put("gameConfig", R"(<rooms default="big"><room id="big" swfPath="big" class="test.Counting"/></rooms>)");
    UniqueIDGenerator::clearIds();
    OnFrameFuncCaller& queue = OnFrameFuncCaller::getInstance();
    GameFlowMgr::getInstance().parseParams(
        sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData("gameConfig")));
    auto big = std::dynamic_pointer_cast<CountingLocation>(GameFlowMgr::getInstance().getRoom("big"));
    ASSERT_TRUE(big);
    auto count = [&](auto member) {
        int n = 0;
        for (const auto& item : big->getItemsArrInstant())
            n += std::dynamic_pointer_cast<CountingItem>(item).get()->*member;
        return n;
    };
    queue.step();  // the location's item building
    const std::vector<std::pair<int, int>> afterEachFrame = {{70, 0}, {71, 0}, {71, 30}, {71, 60}, {71, 71}};
    for (const auto& [setUps, loads] : afterEachFrame) {
        EXPECT_EQ(big->allInited, 0);
        queue.step();
        EXPECT_EQ(count(&CountingItem::setUps), setUps);
        EXPECT_EQ(count(&CountingItem::loads), loads);
    }
    EXPECT_EQ(big->allInited, 1);
    EXPECT_EQ(queue.size(), 0u);
}

// A room file is content from outside: an item whose clip the scene lacks binds nothing and
// the rest still show; beyond the bound the items are left out with one line.
TEST_F(GameFlowMgrTest, anItemWithoutItsClipAndAnOversizedRoomFileAreLoggedAndTheRestBuilds) {
    put("hall", R"(<items><items><item name="door" movName="door_mc" class="test.Item"/>
                     <item name="nothing" movName="no.such.clip" class="test.Item"/></items></items>)");
    start();
    auto hall = GameFlowMgr::getInstance().getRoom("hall");
    EXPECT_TRUE(hall->getItem("door")->content());
    EXPECT_FALSE(hall->getItem("nothing")->content());
    EXPECT_TRUE(fw.log.contains("Can't resolve \"no.such.clip\" for movie room; item \"nothing\" has no clip."));
    end();

    std::string items;
    for (size_t i = 0; i < LocationBase::MAX_ITEMS + 5; ++i)
        items += "<item name=\"t" + std::to_string(i) + "\" class=\"test.Item\"/>";
    put("hall", "<items><items>" + items + "</items></items>");
    build(std::make_shared<FullSave>(FullSave::MODE_FULL, 0, false));
    EXPECT_EQ(GameFlowMgr::getInstance().getRoom("hall")->getItemsArrInstant().size(), LocationBase::MAX_ITEMS);
    EXPECT_TRUE(fw.log.contains("items; the rest are left out."));
}

// A minigame over a close-up over a room: the minigame's close resumes the close-up only; the
// room stays paused until the close-up closes.
TEST_F(GameFlowMgrTest, onlyTheLocationNothingCoversAnyMoreIsResumed) {
    dir.write("mgClock/package.xml", test::scenePackage("mgClock", {}));
    put("gameConfig", R"(<rooms default="hall">
        <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
        <minigame id="mgLock" swfPath="mgLock" class="test.Covering"/>
        <minigame id="mgClock" swfPath="mgClock" class="test.Covering"/>
      </rooms>)");
    put("mgLock", R"(<items><items><item name="dial" class="test.Item"/></items></items>)");
    dir.write("mgLock/package.xml", test::scenePackage("mgLock", {"dial"}));
    start();
    auto& flow = GameFlowMgr::getInstance();
    auto door = std::dynamic_pointer_cast<CountingItem>(flow.getRoom("hall")->getItem("door"));
    flow.setActiveRoom("mgLock");
    fw.run(1000);
    auto dial = std::dynamic_pointer_cast<CountingItem>(flow.getRoom("mgLock")->getItem("dial"));
    flow.setActiveRoom("mgClock");
    fw.run(1000);
    EXPECT_TRUE(door->paused);
    EXPECT_TRUE(dial->paused);
    flow.getRoom("mgClock")->closeView();
    fw.run(1000);
    EXPECT_FALSE(dial->paused);
    EXPECT_TRUE(door->paused) << "still beneath the first minigame";
    flow.getRoom("mgLock")->closeView();
    fw.run(1000);
    EXPECT_FALSE(door->paused);
}

TEST_F(GameFlowMgrTest, registryQuestionsJournalAndItemSwitches) {
    put("gameConfig", R"(<rooms default="hall">
        <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase" avialableFromState="20"/>
        <room id="hoKitchen" swfPath="x" class="puzzleAdventure.locations.LocationBase"/>
        <room id="houseCaveBW" swfPath="x" class="puzzleAdventure.locations.LocationBase"/>
        <room id="MINIGAMES" swfPath="x" class="puzzleAdventure.locations.LocationBase"/>
        <minigame id="pfSafe" swfPath="x" class="puzzleAdventure.locations.LocationBase"/>
        <minigame id="mgBook" swfPath="mgBook" class="test.Covering"/>
      </rooms>)");
    dir.write("mgBook/package.xml", test::scenePackage("mgBook", {}));
    auto record = start();
    auto& flow = GameFlowMgr::getInstance();
    EXPECT_EQ(flow.getAllRoomsIDs(), (std::vector<std::string>{"MINIGAMES", "hall", "houseCaveBW"}));
    EXPECT_FALSE(flow.isRoomAvailable("hall"));
    record->setState(20);
    EXPECT_TRUE(flow.isRoomAvailable("hall"));
    EXPECT_FALSE(flow.isRoomAvailable("nowhere"));

    EXPECT_EQ(flow.getBookViewState(), -1);
    flow.setBookActive(true);
    EXPECT_EQ(flow.getBookViewState(), puzzleAdventure::locations::LocationViewBase::STATE_NORMAL)
        << "answered as open while its package loads";
    flow.setBookActive(true);
    EXPECT_EQ(flow.getOpenLocations().size(), 2u) << "a second opening pushes nothing";
    int closeBook = 0;
    auto heard = flow.listen(GameFlowMgr::CLOSE_BOOK, flow, [&](platform::Event&) { ++closeBook; });
    fw.run(1000);
    flow.setBookActive(false);
    EXPECT_EQ(closeBook, 1);
    EXPECT_TRUE(flow.isBookClosedOrClosing());
    fw.run(1000);
    EXPECT_FALSE(flow.isBookOpen());

    auto hall = flow.getRoom("hall");
    auto door = hall->getItem("door"), key = hall->getItem("key");
    key->setEnabled(false);
    hall->enableAllItems(false);
    hall->enableAllItems(false);
    EXPECT_FALSE(door->getEnabled());
    hall->enableAllItems(true);
    EXPECT_TRUE(door->getEnabled());
    EXPECT_FALSE(key->getEnabled()) << "disabled before: stays disabled";
    hall->setEnabledItems(false, door);
    EXPECT_TRUE(door->getEnabled());
}

// A closed room changed from elsewhere is queued, written once with the next close, and not again.
TEST_F(GameFlowMgrTest, aQueuedRecordIsWrittenByTheNextCloseOnly) {
    start();
    auto& flow = GameFlowMgr::getInstance();
    auto cellar = flow.getRoom("cellar");
    cellar->getSaveData()->setVisited(true);
    flow.addLocationToSave(cellar);
    flow.setActiveRoom("mgLock");
    fw.run(1000);
    flow.getRoom("mgLock")->closeView();
    fw.run(1000);
    EXPECT_TRUE(flow.getLocationsToSave().empty());
    platform::Value stored = platform::Value::newRecord();
    ASSERT_EQ(sdk::managers::SaveMgr::GetInstance().LoadData(3, stored, "settings0"),
              sdk::managers::SaveMgr::LOAD_DATA_OK);
    EXPECT_EQ(stored.get("visited").asString(), "true");
    flow.addLocationToSave(cellar);
    EXPECT_EQ(flow.getLocationsToSave().size(), 1u) << "it can be queued again";
}

// Opened without the focus, a location pauses the game and starts its music only at the resume.
TEST_F(GameFlowMgrTest, aLocationOpenedWithoutTheFocusWaitsForTheResumeToStartItsMusic) {
    put("musicPlaylists", R"(<root><p id="hall" tracks="Music3"/></root>)");
    auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
    std::vector<bool> focus;
    auto heard = bus.listen(sdk::events::PlayerStateEvent::FOCUS_CHANGE, bus, [&](platform::Event& e) {
        focus.push_back(dynamic_cast<sdk::events::EventTrans&>(e).data().truthy());
    });
    platform::Event deactivate(platform::Event::DEACTIVATE);
    fw.stage->dispatchEvent(deactivate);
    start();
    auto& music = puzzleAdventure::sound::PlayersMgr::instance().musicPlayer();
    EXPECT_EQ(focus, (std::vector<bool>{false, false}));
    EXPECT_TRUE(music.playlist()->tracks().empty());
    sdk::events::EventTrans resume("game_pause", platform::Value(false));
    bus.dispatchEvent(resume);
    EXPECT_EQ(music.playlist()->tracks(), (std::vector<std::string>{"Music3"}));
}

// A room left lets go of its package on a frame after the one its view went on, and only of
// the package it showed.
TEST_F(GameFlowMgrTest, aRoomLeftUnloadsItsOwnPackageOnALaterFrame) {
    start();
    auto& flow = GameFlowMgr::getInstance();
    auto& libraries = sdk::managers::LibraryMgr::GetInstance();
    auto hall = flow.getRoom("hall");
    std::shared_ptr<platform::AssetPackage> shown = libraries.GetLibrary("hall");
    ASSERT_TRUE(shown);
    ASSERT_TRUE(hall->getView());
    flow.setActiveRoom("cellar");
    fw.run(1000);
    hall->closeView();
    int frame = 0;
    for (; frame < 200 && hall->getView(); ++frame) fw.run(10);
    ASSERT_FALSE(hall->getView()) << "the hall closed";
    EXPECT_FALSE(shown->unloaded()) << "not on the frame its view went";
    for (int more = 0; more < 5 && libraries.GetLibrary("hall"); ++more) fw.run(10);
    EXPECT_FALSE(libraries.GetLibrary("hall"));
    EXPECT_TRUE(shown->unloaded());
    ASSERT_TRUE(libraries.GetLibrary("cellar")) << "the room still open keeps its own";
    EXPECT_FALSE(libraries.GetLibrary("cellar")->unloaded());
    EXPECT_TRUE(flow.getRoom("cellar")->getView()->getLocationMov());
}

namespace {

// The running game's panel over a room, minigames and a second room.
class GameFlowMgrPanelTest : public ::testing::Test, public test::RoomsGame {
protected:
    GameFlowMgrPanelTest() {
        for (const char* name : {"hall", "cellar", "mgLock", "mgClock"})
            dir.write(std::string(name) + "/package.xml", test::scenePackage(name, {}));
        put("inventory", R"(<inventory><tools><item name="Key"/></tools></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="cellar" swfPath="cellar" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgLock" swfPath="mgLock" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgClock" swfPath="mgClock" class="puzzleAdventure.locations.LocationBase"/>
          </rooms>)");
        for (const char* name : {"hall", "cellar", "mgLock", "mgClock"}) put(name, "<items/>");
        withPanel();
        start();
    }
    std::shared_ptr<platform::DisplayObjectContainer> bar() const {
        auto* content = panel ? panel->getPanelContent() : nullptr;
        return content ? content->getContent() : nullptr;
    }
    /// As an open minigame does: the bar goes while it is on top.
    void openMinigame(const std::string& id) {
        open<LocationBase>(id);
        bar()->setVisible(false);
    }
};

}  // namespace

// A minigame hides the bar; whatever closes or opens, a room on top shows it again and a
// minigame on top keeps it hidden.
TEST_F(GameFlowMgrPanelTest, theBarShowsWheneverARoomIsOnTop) {
    ASSERT_TRUE(bar());
    ASSERT_TRUE(bar()->visible());

    // A room opened over a minigame left open beneath it (a way taken by a script).
    openMinigame("mgLock");
    open<LocationBase>("cellar");
    EXPECT_EQ(GameFlowMgr::getInstance().getActiveRoom()->getId(), "cellar");
    EXPECT_TRUE(bar()->visible()) << "a room opened over a minigame";

    // A minigame over a minigame: closing the upper one leaves a minigame on top.
    close("cellar");
    openMinigame("mgClock");
    close("mgClock");
    EXPECT_EQ(GameFlowMgr::getInstance().getActiveRoom()->getId(), "mgLock");
    EXPECT_FALSE(bar()->visible()) << "a minigame is on top";

    // The last minigame closed: the room beneath is on top.
    close("mgLock");
    EXPECT_EQ(GameFlowMgr::getInstance().getActiveRoom()->getId(), "hall");
    EXPECT_TRUE(bar()->visible()) << "a minigame closed over a room";
}

// A room's script takes a way while minigames are still open over the room (one skipped, not
// won, waits for the player to leave): they close first, so the next room stands alone, with its
// bar, and nothing is left beneath it to resume into.
TEST_F(GameFlowMgrPanelTest, aWayTakenByAScriptClosesWhatIsOpenOverItsRoomFirst) {
    using Ids = std::vector<std::string>;
    auto stack = [] {
        Ids ids;
        for (const auto& location : GameFlowMgr::getInstance().getOpenLocations()) ids.push_back(location->getId());
        return ids;
    };
    const struct {
        const char* name;
        Ids openOver;
    } cases[] = {
        {"nothing over the room", {}},
        {"a minigame over the room", {"mgLock"}},
        {"a minigame over a minigame", {"mgLock", "mgClock"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(stack(), Ids{"hall"});
        for (const auto& id : c.openOver) openMinigame(id);
        // As the room's script does: the way, then its own close.
        auto hall = room("hall");
        EXPECT_TRUE(GameFlowMgr::getInstance().takeWay(*hall, "cellar"));
        hall->closeView();
        fw.run(1500);
        EXPECT_EQ(stack(), Ids{"cellar"});
        EXPECT_TRUE(bar()->visible());
        for (const auto& id : c.openOver) EXPECT_FALSE(room(id)->isOpen()) << id;
        open<LocationBase>("hall");
        close("cellar");
    }

    // A way to the location already on top closes nothing and pushes nothing.
    openMinigame("mgLock");
    EXPECT_TRUE(GameFlowMgr::getInstance().takeWay(*room("hall"), "mgLock"));
    fw.run(1000);
    EXPECT_EQ(stack(), (Ids{"hall", "mgLock"}));
    EXPECT_TRUE(room("mgLock")->isOpen());
    EXPECT_FALSE(GameFlowMgr::getInstance().takeWay(*room("hall"), "nowhere"));
}

// A room closed and opened again in one frame: it is on the stack once, its new view shows the
// package the registry holds, and the package the closed view showed is unloaded.
TEST_F(GameFlowMgrTest, aRoomClosedAndOpenedAgainInOneFrameIsOpenOnceOnItsNewPackage) {
    start();
    auto& flow = GameFlowMgr::getInstance();
    auto& libraries = sdk::managers::LibraryMgr::GetInstance();
    auto hall = flow.getRoom("hall");
    std::shared_ptr<platform::AssetPackage> old = libraries.GetLibrary("hall");
    ASSERT_TRUE(old && hall->getView());
    hall->closeView();
    flow.setActiveRoom("hall");
    fw.run(1000);
    ASSERT_EQ(flow.getOpenLocations().size(), 1u) << "the hall once";
    auto registered = libraries.GetLibrary("hall");
    ASSERT_TRUE(registered && hall->isOpen());
    EXPECT_NE(registered, old) << "read anew";
    EXPECT_EQ(hall->getView()->content(), registered->content());
    EXPECT_FALSE(registered->unloaded());
    EXPECT_TRUE(old->unloaded());

    hall->closeView();
    fw.run(1000);
    EXPECT_TRUE(flow.getOpenLocations().empty()) << "one close takes it off the stack";
    EXPECT_TRUE(registered->unloaded());
}

// A package read anew under a room's name while its view closes is the next view's and stays;
// the one the closed view showed goes all the same.
TEST_F(GameFlowMgrTest, aViewClosingWhileItsPackageIsReadAnewUnloadsOnlyItsOwn) {
    start();
    auto& flow = GameFlowMgr::getInstance();
    auto& libraries = sdk::managers::LibraryMgr::GetInstance();
    auto hall = flow.getRoom("hall");
    std::shared_ptr<platform::AssetPackage> shown = libraries.GetLibrary("hall");
    ASSERT_TRUE(shown);
    flow.setActiveRoom("cellar");
    fw.run(1000);
    hall->closeView();
    libraries.Load(platform::record({{"name", "hall"}, {"url", "hall"}}));
    fw.run(1000);
    ASSERT_FALSE(hall->getView()) << "the hall closed";
    auto anew = libraries.GetLibrary("hall");
    ASSERT_TRUE(anew);
    EXPECT_NE(anew, shown);
    EXPECT_FALSE(anew->unloaded());
    EXPECT_TRUE(shown->unloaded());
}

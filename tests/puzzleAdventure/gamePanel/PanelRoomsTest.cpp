/*
 * Checks the game panel against its room and journal interfaces, with hand-written fakes in place
 * of the location engine, and then the registry-backed rooms with no registry to ask. The fixture
 * puts one open location on the fake stack and creates the panel over it; a test changes the stack
 * or the panel's items, lets time run so the panel catches up, clicks, and reads the counters and
 * strings the fakes have kept. The fakes do not act on requests, so the stack changes just when
 * the test changes it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

#include "platform/events/InputEvents.h"
#include "platform/support/TempDir.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/PanelHintLogic.h"
#include "puzzleAdventure/gamePanel/PanelJournal.h"
#include "puzzleAdventure/gamePanel/PanelLocation.h"
#include "puzzleAdventure/gamePanel/PanelRooms.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/GameFlowPanelRooms.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/support/Framework.h"
#include "sdk/ui/controls/ButtonBase.h"
#include "sdk/ui/controls/ButtonEvent.h"

using puzzleAdventure::gamePanel::GamePanelLogic;
using puzzleAdventure::gamePanel::PanelHintLogic;
using puzzleAdventure::gamePanel::PanelLocation;
using puzzleAdventure::gamePanel::PanelRooms;

namespace {

// A location as the panel sees it, without any location engine behind it.
class FakeLocation : public PanelLocation {
public:
    explicit FakeLocation(std::string id) : id_(std::move(id)) {}
    const std::string& getId() const override { return id_; }
    // The id alone decides the kind: the search at position 0 accepts "mgLock" and turns down
    // "hall".
    bool isMinigame() const override { return id_.rfind("mg", 0) == 0; }
    bool isPuzzleFrame() const override { return false; }
    bool isHiddenObjectScene() const override { return false; }
    bool isGameCompleted() const override { return completed; }
    bool needHideInventory() const override { return true; }
    PanelHintLogic* panelHints() const override { return nullptr; }
    bool recordSolved() const override { return false; }
    bool viewOpening() const override { return false; }
    void pauseUnderGuide() override { ++guidePauses; }
    void showPowerMessage() override {}
    std::shared_ptr<puzzleAdventure::items::IDynamicItem> getItem(const std::string&) const override { return {}; }
    bool isItemFound(const std::string&) const override { return false; }
    // Written by a test while the panel runs; the back button follows once time has passed.
    bool completed = false;
    int guidePauses = 0;

private:
    std::string id_;
};

// The stack of open locations, written by the test; it records what the panel asks it to do.
class FakeRooms : public PanelRooms {
public:
    // The last entry is the top of the stack and so the active location; an empty stack has none.
    std::shared_ptr<PanelLocation> activeLocation() const override { return open.empty() ? nullptr : open.back(); }
    std::shared_ptr<PanelLocation> location(const std::string& id) const override {
        for (const auto& room : open)
            if (room->getId() == id) return room;
        return nullptr;
    }
    // Items are known by address, so a test has to enter an item in owners before the panel can
    // link it to a location; for others the answer is null.
    PanelLocation* locationOf(const puzzleAdventure::items::IDynamicItem& item) const override {
        auto it = owners.find(&item);
        return it == owners.end() ? nullptr : it->second.get();
    }
    std::shared_ptr<PanelLocation> locationOf(const puzzleAdventure::data::HintData&) const override { return {}; }
    void askFromActive(puzzleAdventure::data::HintData&) const override {}
    std::size_t openCount() const override { return open.size(); }
    bool isOpen(const std::string& id) const override { return location(id) != nullptr; }
    // Requests are kept as words in order of arrival, and comparing the whole list also catches a
    // request too many.
    void setActive(const std::string& id) override { asked.push_back("active " + id); }
    void setBookActive(bool on) override { asked.push_back(on ? "book open" : "book closed"); }
    void setMapActive(bool on) override { asked.push_back(on ? "map open" : "map closed"); }
    bool isEnding() const override { return false; }
    std::shared_ptr<platform::DisplayObjectContainer> locationLayer() const override { return {}; }
    std::shared_ptr<puzzleAdventure::data::FullSave> profileRecord() const override { return {}; }

    std::vector<std::shared_ptr<FakeLocation>> open;
    std::map<const puzzleAdventure::items::IDynamicItem*, std::shared_ptr<FakeLocation>> owners;
    std::vector<std::string> asked;
};

class FakeJournal : public puzzleAdventure::gamePanel::PanelJournal {
public:
    // Joins section, element and the value of the first match pair, as in stateChanged/state/3.
    // Without a match the last part is empty, since front() may not be called on an empty list.
    bool sendPage(const std::string& section, const std::string& element, const Match& match) override {
        pages.push_back(section + "/" + element + "/" + (match.empty() ? "" : match.front().second));
        return true;
    }
    bool sendGoal(const std::string&, const std::string&, const Match&) override { return true; }
    std::vector<std::string> pages;
};

class CountingItem : public puzzleAdventure::items::ItemBase {
public:
    // Counts instead of calling the base class, so a click has no effect beyond the number.
    void onMouseAction() override { ++actions; }
    int actions = 0;
};

// The panel on the sample art, handed only the fakes: no room registry exists.
class PanelRoomsTest : public ::testing::Test {
protected:
    PanelRoomsTest() {
        // The mode is shared by the whole process, so it is set here rather than taken over from
        // an earlier test.
        puzzleAdventure::tools::GameModeMgr::instance().setMode(puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL);
        std::filesystem::copy_file(HOPA_SAMPLE_CONTENT "/gamePanel.zip", dir / "gamePanel.zip");
        auto& libraries = sdk::managers::LibraryMgr::GetInstance();
        // The url below is relative to this root, so the root is set and the archive copied before
        // Load.
        libraries.setPackageRoot(dir.path().string());
        libraries.Load(platform::record({{"name", "gamePanel"}, {"url", "gamePanel.zip"}}));
        fw.run(50);
        puzzleAdventure::tools::PropertyChanger::getInstance().registerEvents(*fw.stage);
        fw.root->addChild(gameScreen);
        rooms->open.push_back(hall);
        // The tutorial is over: its gates let every button through.
        record->setTutorialMainState(puzzleAdventure::gamePanel::TutorialMgr::MAX_STATE);
        auto art = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            libraries.GetDefinitionFromLibrary(GamePanelLogic::SYMBOL, GamePanelLogic::LIBRARY).create());
        GamePanelLogic::Services services;
        services.save = [this] { return record; };
        services.messageBarHolder = gameScreen;
        services.rooms = rooms;
        services.journal = journal;
        panel = sdk::ui::WindowBase::CreateWindow<GamePanelLogic>(
            platform::Value(art), platform::record({{"parentContent", gameScreen}}), {}, {}, services);
    }
    ~PanelRoomsTest() override {
        if (panel && !panel->destroyed()) panel->Destroy();
    }
    // The back button is clicked with a plain mouse event, while the map and guide buttons below
    // take a ButtonEvent.
    void clickBack() {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        panel->getBackButton()->dispatchEvent(click);
    }

    // Members go in reverse order of declaration, so the panel is released first and the directory
    // with its archive last.
    test::TempDir dir;
    test::Framework fw;
    std::shared_ptr<platform::Sprite> gameScreen = std::make_shared<platform::Sprite>();
    std::shared_ptr<puzzleAdventure::data::FullSave> record =
        std::make_shared<puzzleAdventure::data::FullSave>(puzzleAdventure::data::FullSave::MODE_FULL, 0, false);
    std::shared_ptr<FakeRooms> rooms = std::make_shared<FakeRooms>();
    std::shared_ptr<FakeJournal> journal = std::make_shared<FakeJournal>();
    std::shared_ptr<FakeLocation> hall = std::make_shared<FakeLocation>("hall");
    std::shared_ptr<GamePanelLogic> panel;
};

}  // namespace

TEST_F(PanelRoomsTest, theBackButtonFollowsTheHandedStackAndNoRegistry) {
    // With no registry in the process, what the panel does below can come from the handed rooms
    // alone.
    ASSERT_FALSE(puzzleAdventure::locations::GameFlowMgr::exists());
    auto back = std::make_shared<CountingItem>();
    panel->setBacktrackItem(back);
    // The button's visibility catches up as time runs, so a change to the stack or the items is
    // followed by a run before it is checked.
    fw.run(40);
    ASSERT_TRUE(panel->getBackButton()->visible()) << "one location open, with a way back";
    clickBack();
    EXPECT_EQ(back->actions, 1);

    // A minigame on top: its close item takes the button, until the minigame is completed.
    auto lock = std::make_shared<FakeLocation>("mgLock");
    auto close = std::make_shared<CountingItem>();
    rooms->open.push_back(lock);
    // The close item belongs to the minigame on top, so it takes the click over from the back
    // item, whose count stays at 1.
    rooms->owners[close.get()] = lock;
    panel->setCloseLocationItem(close);
    fw.run(40);
    ASSERT_TRUE(panel->getBackButton()->visible());
    clickBack();
    EXPECT_EQ(close->actions, 1);
    EXPECT_EQ(back->actions, 1);
    lock->completed = true;
    fw.run(40);
    EXPECT_FALSE(panel->getBackButton()->visible()) << "over a completed minigame";

    // The journal open over the hall hides it too.
    lock->completed = false;
    // The minigame counts as uncompleted again, so the journal's id on top of the stack is what
    // hides the button now.
    rooms->open.push_back(std::make_shared<FakeLocation>(GamePanelLogic::BOOK_ID));
    fw.run(40);
    EXPECT_FALSE(panel->getBackButton()->visible()) << "while the journal is open";
}

TEST_F(PanelRoomsTest, mapJournalAndGuideGoToTheHandedRoomsAndTheStateRiseToTheHandedJournal) {
    sdk::ui::controls::ButtonEvent map(sdk::ui::controls::ButtonEvent::CLICK);
    panel->getMapButton()->dispatchEvent(map);
    EXPECT_EQ(rooms->asked, std::vector<std::string>{"map open"});

    sdk::ui::controls::ButtonEvent guide(sdk::ui::controls::ButtonEvent::CLICK);
    // The hall is the sole open location and so the active one that gets the pause. The list
    // checked after the book click shows that the guide added no request of its own.
    panel->getFolderButton()->dispatchEvent(guide);
    EXPECT_EQ(hall->guidePauses, 1) << "the guide pauses the active location";

    panel->onBookClick();
    EXPECT_EQ(rooms->asked, (std::vector<std::string>{"map open", "book open"}));

    // The record was handed over through services.save; a new state on it reaches the journal
    // without any click, with the number as the match value.
    record->setState(3);
    EXPECT_EQ(journal->pages, std::vector<std::string>{"stateChanged/state/3"});
}

TEST(GameFlowPanelRoomsTest, withoutARegistryNothingIsOpenAndRequestsAreDropped) {
    using puzzleAdventure::locations::GameFlowPanelRooms;
    test::Framework fw;
    // A game that hands no source, and one whose source answers none (before its start, after its end).
    for (auto source : {GameFlowPanelRooms::Registry(), GameFlowPanelRooms::Registry([] {
                            // The cast gives the lambda a pointer to the registry as its return
                            // type; a bare nullptr would make it nullptr_t.
                            return static_cast<puzzleAdventure::locations::GameFlowMgr*>(nullptr);
                        })}) {
        SCOPED_TRACE(source ? "a source answering none" : "no source");
        ASSERT_FALSE(puzzleAdventure::locations::GameFlowMgr::exists());
        GameFlowPanelRooms rooms(source);
        // These requests have nobody to go to. They must neither fail nor bring a registry into
        // being, which is checked right after.
        rooms.setActive("hall");
        rooms.setBookActive(true);
        rooms.setMapActive(true);
        EXPECT_FALSE(puzzleAdventure::locations::GameFlowMgr::exists()) << "asking makes no registry";
        EXPECT_EQ(rooms.activeLocation(), nullptr);
        EXPECT_EQ(rooms.location("hall"), nullptr);
        EXPECT_EQ(rooms.openCount(), 0u);
        EXPECT_FALSE(rooms.isOpen("hall"));
        EXPECT_FALSE(rooms.isEnding());
        EXPECT_EQ(rooms.locationLayer(), nullptr);
        EXPECT_EQ(rooms.profileRecord(), nullptr);
        puzzleAdventure::data::HintData remark;
        // A remark that starts without a location keeps none when there is no active location to
        // ask, and looking up its location then gives null.
        rooms.askFromActive(remark);
        EXPECT_FALSE(remark.hasLocation());
        EXPECT_EQ(rooms.locationOf(remark), nullptr);
    }
}

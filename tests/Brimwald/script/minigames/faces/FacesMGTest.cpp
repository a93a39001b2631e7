#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Brimwald/script/BrimwaldClasses.h"
#include "Brimwald/script/minigames/faces/AbstractClass.h"
#include "Brimwald/script/minigames/faces/FacesData.h"
#include "Brimwald/script/minigames/faces/FacesMG.h"
#include "Brimwald/script/minigames/faces/Screen.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/support/RecordedLog.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/items/ActivatedItem.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/events/SoundChannelDataEvent.h"
#include "sdk/managers/data/SoundChannelData.h"
#include "sdk/support/Packages.h"

namespace faces = Brimwald::script::minigames::faces;
using faces::FacesMG;
using platform::Value;
using puzzleAdventure::locations::LocationBase;

namespace {

const std::string kSample = std::string(HOPA_TEST_DATA) + "/../../content/sample/";

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game's services with the sounds kept; a sound "plays" until the test ends it.
class FacesServices : public puzzleAdventure::minigames::MinigameServices {
public:
    explicit FacesServices(const LocationBase& owner) : real_(owner) {}
    std::shared_ptr<LocationBase> room(const std::string& id) const override { return real_.room(id); }
    puzzleAdventure::gamePanel::GamePanelLogic* panel() const override { return real_.panel(); }
    Sound playSound(const std::string& id) override {
        sounds.push_back(id);
        auto sound = std::make_shared<sdk::managers::data::SoundChannelData>(id, nullptr, 0, 0);
        playing.push_back(sound);
        return sound;
    }
    puzzleAdventure::data::FullSave* profile() const override { return real_.profile(); }
    void addAchievement(int id) override { real_.addAchievement(id); }
    bool awardShowing() const override { return false; }
    void reportGameEvent(const std::string& eventId, const std::optional<std::string>& param) override {
        real_.reportGameEvent(eventId, param);
    }
    bool gameRunning() const override { return real_.gameRunning(); }
    void callLater(double delayMs, std::function<void()> fn, const platform::Lifetime& guard) override {
        real_.callLater(delayMs, std::move(fn), guard);
    }
    puzzleAdventure::tools::PropertyChanger& tweens() override { return real_.tweens(); }
    size_t count(const std::string& id) const { return std::count(sounds.begin(), sounds.end(), id); }
    void endSounds() {
        for (auto& sound : playing) {
            platform::Event done(sdk::events::SoundChannelDataEvent::PLAYBACK_COMPLETE);
            sound->dispatchEvent(done);
        }
        playing.clear();
    }

    std::vector<std::string> sounds;
    std::vector<std::shared_ptr<sdk::managers::data::SoundChannelData>> playing;

private:
    puzzleAdventure::minigames::GameMinigameServices real_;
};

// Panel order and the option of each that makes the target face.
const std::vector<std::pair<std::string, int>> kWinningClicks = {
    {"hair", 2}, {"ears", 6}, {"beard", 6}, {"nose", 2}, {"head", 7}};

class FacesMGTest : public ::testing::Test, public test::RoomsGame {
protected:
    FacesMGTest() {
        puzzleAdventure::tools::GameModeMgr::instance().setMode(puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL);
        puzzleAdventure::minigames::registerMinigameClasses();
        Brimwald::script::registerBrimwaldClasses();
        probe.running = true;
        dir.write("hall/package.xml", test::scenePackage("hall", {}));
        dir.write("mgFaces/package.xml",
                  readFile(kSample + "packages/Brimwald/res/rooms/minigames/mgFaces/package.xml"));
        put("hall", "<items/>");
        put("mgFaces", readFile(kSample + "Brimwald/xml/rooms/minigames/faces.xml"));
        put("inventory", R"(<inventory><i><item name="headPhoto"/><item name="eye"/><item name="nose"/>
            <item name="proFace"/></i></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgFaces" swfPath="mgFaces" class="Brimwald.script.minigames.faces.FacesMG"/>
          </rooms>)");
        withPanel();
        start();
        puzzleAdventure::items::ItemDrag::install();
    }
    ~FacesMGTest() override {
        puzzleAdventure::items::ItemDrag::getInstance().stop();
        puzzleAdventure::items::ItemBase::setMouseItemSource(nullptr);
    }

    std::shared_ptr<FacesMG> theGame() const { return std::dynamic_pointer_cast<FacesMG>(room("mgFaces")); }
    faces::FacesData& data() const { return dynamic_cast<faces::FacesData&>(*theGame()->getSaveData()); }

    /// Opens the identikit; filled: its containers were filled at an earlier opening.
    std::shared_ptr<FacesMG> openGame(bool filled = true) {
        auto mg = theGame();
        services = std::make_shared<FacesServices>(*mg);
        mg->setServices(services);
        if (filled) data().setContainersFilled(true);
        changes_ = mg->listen(LocationBase::AVAILABILITY_CHANGED, owner_, [this](platform::Event&) { ++changes; });
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("mgFaces");
        fw.run(1000);
        return mg;
    }
    void closeGame() {
        theGame()->closeView();
        fw.run(1500);
    }
    std::string hint() const { return label("mgFaces", "facesHint"); }
    /// Carries an inventory item to a container and drops it there, as the player does.
    void use(const std::string& itemName, const std::string& container) {
        carry(itemName, "mgFaces");
        const auto clip = theGame()->getItem(container)->content();
        const platform::Point at = clip->localToGlobal({20, 20});
        EXPECT_EQ(tap(at.x, at.y, "mgFaces"), container) << itemName;
        puzzleAdventure::items::ItemDrag::getInstance().stop();
        fw.run(1000);
    }
    static std::shared_ptr<faces::AbstractClass> panel(const FacesMG& mg, const std::string& id) {
        for (const auto& p : mg.getPanels())
            if (p->getId() == id) return p;
        return nullptr;
    }
    /// A click on option k (from 1) of a panel's button.
    static void choose(const FacesMG& mg, const std::string& id, int option) {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        panel(mg, id)->buttons().at(option - 1)->dispatchEvent(click);
    }
    /// The highlighted option of each panel in panel order, 0 where none is.
    static std::vector<int> highlights(const FacesMG& mg) {
        std::vector<int> out;
        for (const auto& p : mg.getPanels()) {
            int lit = 0;
            for (size_t i = 0; i < p->buttons().size(); ++i)
                if (p->buttons()[i]->currentFrame() == 2) lit = lit ? -1 : static_cast<int>(i) + 1;
            out.push_back(lit);
        }
        return out;
    }
    std::vector<int> stored() {
        std::vector<int> out;
        const Value frames = data().getPosition().get(faces::FacesData::CURRENT_FRAMES);
        if (frames.list())
            for (const Value& v : frames.list()->items()) out.push_back(static_cast<int>(v.asNumber()));
        return out;
    }
    void win(FacesMG& mg) {
        for (const auto& [id, option] : kWinningClicks) choose(mg, id, option);
    }
    bool held(const std::string& name) const { return record->getInventoryData()->isItemInInventory(name); }

    test::FakeGameProbe probe;
    test::InstalledProbe installed{probe};
    std::shared_ptr<FacesServices> services;
    int changes = 0;
    platform::EventDispatcher owner_;
    platform::ListenerHandle changes_;
};

}  // namespace

// --- the record ---

TEST(FacesDataTest, theFaceLivesUnderItsOwnKey) {
    faces::FacesData record;
    EXPECT_TRUE(record.getPosition().isNone());
    Value stored = Value::newRecord();
    Value position = Value::newRecord();
    Value frames = Value::newList();
    for (int f : {6, 2, 6, 1, 2, 7}) frames.list()->push(Value(f));
    position.set("currentFrames", frames);
    stored.set("facesDt", position);
    stored.set("containers_filled", Value(true));
    faces::FacesData read;
    read.parseSaveData(stored);
    EXPECT_EQ(read.getPosition().get("currentFrames").list()->size(), 6u);
    EXPECT_TRUE(read.areContainersFilled());
}

// --- the first stage ---

// The head photo first puts the note into act_2 (the head still shows "initial" as the event
// comes), the eye into act_1, the nose leaves it at "final". The pieces reveal themselves, and
// clicks before the start only move the highlights; at the start every panel shows option 1.
TEST_F(FacesMGTest, thePiecesStartTheIdentikit) {
    auto mg = openGame(false);
    ASSERT_TRUE(mg && mg->getScreen());
    EXPECT_EQ(mg->currentFrames(), (std::vector<int>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(highlights(*mg), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    use("headPhoto", "facesContainer");
    EXPECT_EQ(hint(), "act_2");
    EXPECT_EQ(label("mgFaces", "head"), "final");
    use("eye", "eyeContainer");
    EXPECT_EQ(hint(), "act_1");
    choose(*mg, "head", 7);
    choose(*mg, "nose", 3);
    EXPECT_EQ(mg->currentFrames(), (std::vector<int>{1, 1, 1, 1, 1, 1})) << "the face waits for the start";
    EXPECT_EQ(highlights(*mg), (std::vector<int>{0, 0, 0, 0, 3, 7}));
    EXPECT_TRUE(data().getPosition().isNone());
    EXPECT_EQ(services->count(FacesMG::CLICK_SOUND), 0u);
    EXPECT_FALSE(mg->isStarted());
    use("nose", "noseContainer");
    EXPECT_EQ(hint(), "final");
    EXPECT_TRUE(mg->isStarted());
    EXPECT_EQ(highlights(*mg), (std::vector<int>{1, 1, 1, 1, 1, 1}));
    choose(*mg, "nose", 3);
    EXPECT_EQ(mg->currentFrames(), (std::vector<int>{1, 3, 1, 1, 1, 1}));
}

// --- play and the win ---

// Each applied click sets the part its panel names (not its place), stores the face, and
// sounds unless the last click's sound still plays; clicking the shown option stores it again.
TEST_F(FacesMGTest, clicksSetTheirOwnPartAndStoreTheFace) {
    auto mg = openGame();
    choose(*mg, "hair", 4);
    EXPECT_EQ(mg->currentFrames(), (std::vector<int>{1, 1, 1, 1, 4, 1}));
    EXPECT_EQ(stored(), (std::vector<int>{1, 1, 1, 1, 4, 1}));
    choose(*mg, "beard", 8);
    EXPECT_EQ(stored(), (std::vector<int>{8, 1, 1, 1, 4, 1}));
    EXPECT_EQ(services->count(FacesMG::CLICK_SOUND), 1u) << "the first sound still plays";
    services->endSounds();
    data().setPosition(Value());
    choose(*mg, "beard", 8);
    EXPECT_EQ(stored(), (std::vector<int>{8, 1, 1, 1, 4, 1}));
    EXPECT_EQ(services->count(FacesMG::CLICK_SOUND), 2u);
}

// The target face (the eyes never touched) hides the screen, plays "finalAnim", sets out
// "proFace"; the bookkeeping runs once, at the win, and the portrait's click closes it.
TEST_F(FacesMGTest, theTargetFaceWinsOnceAndThePortraitCloses) {
    auto mg = openGame();
    for (size_t i = 0; i + 1 < kWinningClicks.size(); ++i)
        choose(*mg, kWinningClicks[i].first, kWinningClicks[i].second);
    EXPECT_EQ(label("mgFaces", "finalAnim"), "initial");
    choose(*mg, "head", 6);
    EXPECT_EQ(label("mgFaces", "finalAnim"), "initial") << "a near miss";
    choose(*mg, "head", 7);
    EXPECT_EQ(mg->currentFrames(), (std::vector<int>{6, 2, 6, 1, 2, 7}));
    EXPECT_EQ(mg->getScreen()->getScreen()->alpha(), 0);
    EXPECT_TRUE(data().isSolved());
    EXPECT_EQ(changes, 1);
    // The bookkeeping asked again on the solved record (as a goal click would) sends nothing.
    mg->winGame();
    EXPECT_EQ(changes, 1);
    fw.run(2000);
    EXPECT_EQ(label("mgFaces", "finalAnim"), "final");
    EXPECT_TRUE(mg->getItem("proFace")->getEnabled());
    EXPECT_FALSE(mg->isBtnReplay());
    EXPECT_FALSE(mg->needHideInventory());
    EXPECT_FALSE(mg->canShowSkipBtn());
    choose(*mg, "nose", 5);
    EXPECT_EQ(mg->currentFrames(), (std::vector<int>{6, 2, 6, 1, 2, 7})) << "the hidden face stays";
    EXPECT_EQ(highlights(*mg)[4], 5) << "the highlight still moves";
    const auto clip = mg->getItem("proFace")->content();
    const platform::Point at = clip->localToGlobal({30, 30});
    EXPECT_EQ(tap(at.x, at.y, "mgFaces"), "proFace");
    fw.run(3000);
    EXPECT_EQ(changes, 1) << "the portrait's click sends nothing twice";
    EXPECT_FALSE(mg->isOpen());
    EXPECT_TRUE(held("proFace"));
}

// Replay puts every part and highlight back to option 1 and stores [1, 1, 1, 1, 1, 1].
TEST_F(FacesMGTest, replayStoresTheStartFace) {
    auto mg = openGame();
    choose(*mg, "hair", 3);
    choose(*mg, "eyes", 5);
    mg->replay();
    EXPECT_EQ(mg->currentFrames(), (std::vector<int>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(highlights(*mg), (std::vector<int>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(stored(), (std::vector<int>{1, 1, 1, 1, 1, 1}));
}

// --- reopening ---

// Reopened after the pieces were placed, the identikit plays at once and shows the stored face
// with its highlights (it used to be reset to the start); the note goes back to act_1.
TEST_F(FacesMGTest, aReopeningShowsTheStoredFace) {
    auto mg = openGame(false);
    use("headPhoto", "facesContainer");
    use("eye", "eyeContainer");
    use("nose", "noseContainer");
    choose(*mg, "hair", 3);
    choose(*mg, "nose", 5);
    closeGame();
    restart();
    mg = openGame(false);
    EXPECT_TRUE(mg->isStarted());
    EXPECT_EQ(mg->currentFrames(), (std::vector<int>{1, 5, 1, 1, 3, 1}));
    EXPECT_EQ(highlights(*mg), (std::vector<int>{3, 1, 1, 1, 5, 1}));
    EXPECT_EQ(hint(), "act_1") << "back from final, as at every such opening";
}

// A damaged record (a wrong count, a frame beyond its panel, no whole number, no list) gives
// the start face with one log line, and play goes on.
TEST_F(FacesMGTest, aDamagedRecordGivesTheStartFace) {
    struct Case {
        const char* what;
        std::vector<double> frames;
    };
    const std::vector<Case> cases = {{"five frames", {1, 1, 1, 1, 1}},
                                     {"ears beyond six", {1, 1, 7, 1, 1, 1}},
                                     {"a zero", {0, 1, 1, 1, 1, 1}},
                                     {"half a frame", {1, 1.5, 1, 1, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Value frames = Value::newList();
        for (double f : c.frames) frames.list()->push(Value(f));
        Value position = Value::newRecord();
        position.set("currentFrames", frames);
        data().setPosition(position);
        test::RecordedLog log;
        auto mg = openGame();
        EXPECT_TRUE(log.has("stored face is left out"));
        EXPECT_EQ(mg->currentFrames(), (std::vector<int>{1, 1, 1, 1, 1, 1}));
        choose(*mg, "ears", 6);
        EXPECT_EQ(mg->currentFrames()[2], 6);
        closeGame();
    }
}

// --- free mode ---

// Replayed from the extras, the win closes it and the profile's records stay as they were.
TEST_F(FacesMGTest, aWinInFreeModeOnlyCloses) {
    probe.free = true;
    probe.running = false;
    restart();
    auto mg = openGame(false);
    ASSERT_TRUE(mg->isOpen());
    ASSERT_TRUE(mg->isStarted());
    win(*mg);
    EXPECT_EQ(mg->currentFrames(), (std::vector<int>{6, 2, 6, 1, 2, 7}));
    fw.run(2000);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_FALSE(data().isSolved());
    EXPECT_FALSE(held("proFace"));
    EXPECT_EQ(changes, 0);
}

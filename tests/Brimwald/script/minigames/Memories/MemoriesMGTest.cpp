#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Brimwald/script/BrimwaldClasses.h"
#include "Brimwald/script/minigames/Memories/Ball.h"
#include "Brimwald/script/minigames/Memories/MemoriesData.h"
#include "Brimwald/script/minigames/Memories/MemoriesMG.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/support/RecordedLog.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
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
#include "sdk/support/Packages.h"

namespace memories = Brimwald::script::minigames::memories;
using memories::MemoriesMG;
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

// The game's services with the sounds counted (none of them is ever heard).
class MemoriesServices : public puzzleAdventure::minigames::MinigameServices {
public:
    explicit MemoriesServices(const LocationBase& owner) : real_(owner) {}
    std::shared_ptr<LocationBase> room(const std::string& id) const override { return real_.room(id); }
    puzzleAdventure::gamePanel::GamePanelLogic* panel() const override { return real_.panel(); }
    Sound playSound(const std::string& id) override {
        sounds.push_back(id);
        return nullptr;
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

    std::vector<std::string> sounds;

private:
    puzzleAdventure::minigames::GameMinigameServices real_;
};

/// The two balls of each symbol, symbol by symbol.
std::vector<std::pair<int, int>> pairsOfTheDeal() {
    std::vector<std::pair<int, int>> pairs(20, {-1, -1});
    for (int i = 0; i < MemoriesMG::NUMBER_OF_BALLS; ++i) {
        auto& pair = pairs[static_cast<size_t>(MemoriesMG::START_BALANCE[static_cast<size_t>(i)])];
        (pair.first < 0 ? pair.first : pair.second) = i;
    }
    return pairs;
}

/// The full chain: ball i in cell i.
std::vector<int> fullChain() {
    std::vector<int> out;
    for (int i = 0; i < MemoriesMG::NUMBER_OF_BALLS; ++i) out.push_back(i);
    return out;
}

class MemoriesMGTest : public ::testing::Test, public test::RoomsGame {
protected:
    MemoriesMGTest() {
        puzzleAdventure::tools::GameModeMgr::instance().setMode(puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL);
        puzzleAdventure::minigames::registerMinigameClasses();
        Brimwald::script::registerBrimwaldClasses();
        probe.running = true;
        dir.write("hall/package.xml", test::scenePackage("hall", {}));
        dir.write("mgMemories/package.xml",
                  readFile(kSample + "packages/Brimwald/res/rooms/minigames/mgMemories/package.xml"));
        put("hall", "<items/>");
        put("mgMemories", readFile(kSample + "Brimwald/xml/rooms/minigames/memories.xml"));
        put("inventory", R"(<inventory><i><item name="chisel"/><item name="goldenBalls"/><item name="lever"/>
            </i></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgMemories" swfPath="mgMemories" class="Brimwald.script.minigames.Memories.MemoriesMG"/>
          </rooms>)");
        withPanel();
        start();
        puzzleAdventure::items::ItemDrag::install();
    }
    ~MemoriesMGTest() override {
        puzzleAdventure::items::ItemDrag::getInstance().stop();
        puzzleAdventure::items::ItemBase::setMouseItemSource(nullptr);
    }

    std::shared_ptr<MemoriesMG> theGame() const { return std::dynamic_pointer_cast<MemoriesMG>(room("mgMemories")); }
    memories::MemoriesData& data() const { return dynamic_cast<memories::MemoriesData&>(*theGame()->getSaveData()); }

    /// Opens the chain; filled: its containers were filled at an earlier opening.
    std::shared_ptr<MemoriesMG> openGame(bool filled = true, double wait = 1000) {
        auto mg = theGame();
        services = std::make_shared<MemoriesServices>(*mg);
        mg->setServices(services);
        if (filled) data().setContainersFilled(true);
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("mgMemories");
        fw.run(wait);
        return mg;
    }
    void closeGame() {
        theGame()->closeView();
        fw.run(100);
    }
    /// A click on ball n's clip, as the pointer gives it.
    void click(int n) {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        theGame()->getBalls().at(static_cast<size_t>(n))->content()->dispatchEvent(click);
    }
    /// Both balls picked, the pause and every move run out.
    void removePair(int a, int b) {
        click(a);
        click(b);
        fw.run(1600);
    }
    std::shared_ptr<platform::MovieClip> clip(int n) const {
        return theGame()->getBalls().at(static_cast<size_t>(n))->content();
    }
    std::vector<int> stored() {
        std::vector<int> out;
        const Value ids = data().getPosition().get(memories::MemoriesData::REMOVE_ID);
        if (ids.list())
            for (const Value& v : ids.list()->items()) out.push_back(static_cast<int>(v.asNumber()));
        return out;
    }
    void storeRemovals(const std::vector<double>& ids) {
        Value list = Value::newList();
        for (double id : ids) list.list()->push(Value(id));
        Value position = Value::newRecord();
        position.set(memories::MemoriesData::REMOVE_ID, list);
        data().setPosition(position);
    }
    /// The chain as cells hold it after the first p pairs of the deal, in deal order, are gone.
    static std::vector<int> chainWithout(const std::vector<int>& removed) {
        std::vector<int> left;
        for (int i : fullChain())
            if (std::find(removed.begin(), removed.end(), i) == removed.end()) left.push_back(i);
        std::vector<int> out(MemoriesMG::NUMBER_OF_BALLS - left.size(), -1);
        out.insert(out.end(), left.begin(), left.end());
        return out;
    }
    bool held(const std::string& name) const { return record->getInventoryData()->isItemInInventory(name); }

    test::FakeGameProbe probe;
    test::InstalledProbe installed{probe};
    std::shared_ptr<MemoriesServices> services;
};

}  // namespace

// --- the record ---

TEST(MemoriesDataTest, theRemovalsLiveUnderTheirOwnKey) {
    memories::MemoriesData record;
    EXPECT_TRUE(record.getPosition().isNone());
    Value ids = Value::newList();
    for (int id : {0, 2}) ids.list()->push(Value(id));
    Value position = Value::newRecord();
    position.set("removeId", ids);
    Value stored = Value::newRecord();
    stored.set("memoriesDt", position);
    stored.set("containers_filled", Value(true));
    memories::MemoriesData read;
    read.parseSaveData(stored);
    EXPECT_EQ(read.getPosition().get("removeId").list()->size(), 2u);
    EXPECT_TRUE(read.areContainersFilled());
}

// --- the chain closing up ---

// Each pair of a fresh chain: the moves it starts, the cells it leaves, and where every moved
// clip ends; it settles (stored, picking allowed) only once the last move has ended.
TEST_F(MemoriesMGTest, aPairClosesTheChainBehindIt) {
    struct Case {
        int a, b;
        int moves;
        std::vector<int> layout;
    };
    std::vector<int> after79 = {-1, -1, 0, 1, 2, 3, 4, 5, 6, 8};
    for (int i = 10; i < 40; ++i) after79.push_back(i);
    std::vector<int> after02 = {-1, -1, 1};
    for (int i = 3; i < 40; ++i) after02.push_back(i);
    const std::vector<Case> cases = {{0, 2, 1, after02}, {7, 9, 15, after79}, {9, 7, 15, after79}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + "," + std::to_string(c.b));
        data().setPosition(Value());
        auto mg = openGame();
        ASSERT_EQ(mg->layout(), fullChain());
        click(c.a);
        click(c.b);
        fw.run(1010);
        EXPECT_EQ(mg->counter(), c.moves);
        EXPECT_TRUE(mg->isAnimation());
        EXPECT_EQ(mg->layout(), c.layout) << "the cells change at once";
        EXPECT_TRUE(data().getPosition().isNone()) << "not settled while moves run";
        click(20);
        mg->replay();
        EXPECT_TRUE(mg->picked().empty()) << "no pick while moves run";
        EXPECT_EQ(mg->layout(), c.layout) << "no replay while moves run";
        EXPECT_EQ(clip(c.a)->alpha(), 0);
        EXPECT_EQ(clip(c.b)->alpha(), 0);
        fw.run(600);
        EXPECT_FALSE(mg->isAnimation());
        EXPECT_TRUE(mg->canPickBall());
        EXPECT_EQ(mg->counter(), 0);
        EXPECT_EQ(stored(), (std::vector<int>{std::min(c.a, c.b), std::max(c.a, c.b)}));
        const auto& cells = mg->getCells();
        for (size_t i = 0; i < cells.size(); ++i) {
            if (!cells[i].currentBall) continue;
            EXPECT_EQ(cells[i].currentBall->x(), cells[i].currentBall_X) << "cell " << i;
            EXPECT_EQ(cells[i].currentBall->y(), cells[i].currentBall_Y) << "cell " << i;
        }
        closeGame();
    }
}

// A match glows at 500 ms and vanishes at 1000 ms; a mismatch closes at 1000 ms, and picking
// waits for the second cover to close. A third click while two are open does nothing.
TEST_F(MemoriesMGTest, thePausesOfAPair) {
    auto mg = openGame();
    const auto backlight = [&](int n) { return clip(n)->getChildByName(memories::Ball::BACKLIGHT)->visible(); };
    click(0);
    EXPECT_EQ(services->count(MemoriesMG::SND_OPEN), 1u);
    click(2);
    click(4);
    EXPECT_EQ(mg->picked(), (std::vector<int>{0, 2})) << "a third click does nothing";
    fw.run(450);
    EXPECT_FALSE(backlight(0));
    fw.run(100);
    EXPECT_TRUE(backlight(0));
    EXPECT_TRUE(backlight(2));
    EXPECT_EQ(services->count(MemoriesMG::SND_MATCH), 1u);
    fw.run(400);
    EXPECT_EQ(clip(0)->alpha(), 1);
    fw.run(100);
    EXPECT_EQ(clip(0)->alpha(), 0);
    fw.run(600);

    click(3);
    click(4);
    fw.run(950);
    EXPECT_EQ(mg->picked(), (std::vector<int>{3, 4}));
    EXPECT_EQ(services->count(MemoriesMG::SND_DIFFERENT), 0u);
    fw.run(100);
    EXPECT_TRUE(mg->picked().empty());
    EXPECT_EQ(services->count(MemoriesMG::SND_DIFFERENT), 1u);
    EXPECT_FALSE(mg->canPickBall()) << "the covers still close";
    fw.run(600);
    EXPECT_TRUE(mg->canPickBall());
    EXPECT_EQ(mg->getBalls()[3]->anim()->currentFrame(), MemoriesMG::FIRST_ANIM_FRAME);
    EXPECT_EQ(clip(3)->alpha(), 1);
}

// The single open ball clicked again closes; nothing is picked until its cover has closed.
TEST_F(MemoriesMGTest, theOpenBallClickedAgainCloses) {
    auto mg = openGame();
    click(5);
    fw.run(500);
    EXPECT_EQ(mg->getBalls()[5]->anim()->currentFrame(), MemoriesMG::LAST_ANIM_FRAME);
    click(5);
    EXPECT_TRUE(mg->picked().empty());
    EXPECT_EQ(services->count(MemoriesMG::SND_CLOSE), 1u);
    click(16);
    EXPECT_TRUE(mg->picked().empty()) << "picking waits for the cover";
    fw.run(500);
    click(16);
    EXPECT_EQ(mg->picked(), (std::vector<int>{16}));
}

// --- restoring and replaying ---

// Reopened after a restart, the stored removals give the layout live play left, at once and
// silently; a pair picked before leaving but not yet stored is back in play, closed.
TEST_F(MemoriesMGTest, aReopeningShowsTheStoredChain) {
    auto mg = openGame();
    removePair(7, 9);
    removePair(0, 2);
    const std::vector<int> played = mg->layout();
    EXPECT_EQ(played, chainWithout({0, 2, 7, 9}));
    std::vector<std::pair<double, double>> places;
    for (int i = 0; i < MemoriesMG::NUMBER_OF_BALLS; ++i) places.emplace_back(clip(i)->x(), clip(i)->y());
    click(5);
    click(16);
    fw.run(600);
    closeGame();
    restart();
    mg = openGame();
    EXPECT_EQ(mg->layout(), played);
    for (int i = 0; i < MemoriesMG::NUMBER_OF_BALLS; ++i) {
        if (clip(i)->alpha() == 0) continue;
        EXPECT_EQ(clip(i)->x(), places[static_cast<size_t>(i)].first) << i;
        EXPECT_EQ(clip(i)->y(), places[static_cast<size_t>(i)].second) << i;
    }
    EXPECT_TRUE(services->sounds.empty());
    EXPECT_FALSE(mg->isAnimation());
    EXPECT_EQ(clip(5)->alpha(), 1);
    EXPECT_EQ(clip(7)->alpha(), 0);
    EXPECT_EQ(mg->getBalls()[5]->anim()->currentFrame(), MemoriesMG::FIRST_ANIM_FRAME);
    EXPECT_TRUE(mg->picked().empty());
    EXPECT_TRUE(mg->canPickBall());
    click(7);
    EXPECT_TRUE(mg->picked().empty()) << "a removed ball is not clickable";
}

// Replay gives back the full chain and stores no removals; an open ball is shown closed but
// stays picked, so the next ball is compared with it.
TEST_F(MemoriesMGTest, replayKeepsThePickList) {
    auto mg = openGame();
    removePair(7, 9);
    click(0);
    fw.run(500);
    mg->replay();
    EXPECT_EQ(mg->layout(), fullChain());
    EXPECT_EQ(clip(9)->alpha(), 1);
    EXPECT_FALSE(clip(9)->getChildByName(memories::Ball::BACKLIGHT)->visible());
    EXPECT_EQ(clip(0)->x(), mg->getCells()[0].currentBall_X);
    EXPECT_EQ(mg->getBalls()[0]->anim()->currentFrame(), MemoriesMG::FIRST_ANIM_FRAME);
    EXPECT_TRUE(data().getPosition().isRecord());
    EXPECT_TRUE(stored().empty());
    EXPECT_EQ(mg->picked(), (std::vector<int>{0}));
    click(2);
    fw.run(1600);
    EXPECT_EQ(stored(), (std::vector<int>{0, 2}));
    click(9);
    EXPECT_EQ(mg->picked(), (std::vector<int>{9})) << "a replayed ball plays again";
}

// A damaged record gives the full chain and one log line; play goes on.
TEST_F(MemoriesMGTest, aDamagedRecordGivesTheFullChain) {
    struct Case {
        const char* what;
        std::vector<double> ids;
    };
    const std::vector<Case> cases = {{"a lone ball", {0}},
                                     {"beyond the chain", {0, 2, 40}},
                                     {"a ball twice", {0, 0, 2, 2}},
                                     {"half a ball", {0, 2.5}},
                                     {"a negative number", {-1, 0, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storeRemovals(c.ids);
        test::RecordedLog log;
        auto mg = openGame();
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                [](const std::string& l) { return l.find("stored removals are left out") != l.npos; }),
                  1);
        EXPECT_EQ(mg->layout(), fullChain());
        EXPECT_EQ(clip(0)->alpha(), 1);
        click(0);
        EXPECT_EQ(mg->picked(), (std::vector<int>{0}));
        closeGame();
    }
    data().setPosition(Value::newRecord());
    test::RecordedLog log;
    auto mg = openGame();
    EXPECT_FALSE(log.has("stored removals are left out")) << "no list: nothing removed yet";
    EXPECT_EQ(mg->layout(), fullChain());
}

// --- closing in the middle ---

// Closing during a pair's pause or its moves cancels them: a callback of the closed opening
// does nothing in the next one, the pair is back in play and nothing was stored.
TEST_F(MemoriesMGTest, closingCancelsThePausesAndMoves) {
    auto mg = openGame();
    click(7);
    click(9);
    fw.run(100);
    theGame()->closeView();
    mg = openGame(true, 200);
    ASSERT_EQ(mg->getBalls().size(), 40u);
    // The closed opening's glow was due at 500 ms and its removal at 1000 ms after its pick; this
    // pair's come 400 ms later.
    click(0);
    click(2);
    fw.run(350);
    EXPECT_FALSE(mg->getBalls()[0]->content()->getChildByName(memories::Ball::BACKLIGHT)->visible())
        << "the old pause lit the new pair";
    fw.run(350);
    EXPECT_EQ(clip(0)->alpha(), 1) << "the old pause removed the new pair";
    EXPECT_EQ(clip(7)->alpha(), 1);
    EXPECT_EQ(mg->layout(), fullChain());
    fw.run(1200);
    EXPECT_EQ(stored(), (std::vector<int>{0, 2}));

    click(7);
    click(9);
    fw.run(1000);
    ASSERT_TRUE(mg->isAnimation());
    theGame()->closeView();
    mg = openGame(true, 0);
    EXPECT_FALSE(mg->isAnimation());
    EXPECT_TRUE(mg->canPickBall());
    fw.run(1000);
    EXPECT_EQ(stored(), (std::vector<int>{0, 2}));
    EXPECT_EQ(mg->layout(), chainWithout({0, 2}));
    EXPECT_EQ(clip(7)->alpha(), 1);
    EXPECT_EQ(clip(6)->x(), mg->getCells()[6].currentBall_X) << "no old move reached the new chain";
}

// --- the two stages ---

// The chisel opens the golden balls' container; the golden balls bring balls 0 to 5 in, and the
// chain plays once "startAnimation1" has run.
TEST_F(MemoriesMGTest, theGoldenBallsStartTheChain) {
    auto mg = openGame(false);
    EXPECT_EQ(clip(0)->alpha(), 0);
    EXPECT_EQ(clip(6)->alpha(), 1);
    EXPECT_FALSE(mg->getItem("GameContainer")->getEnabled());
    click(6);
    EXPECT_TRUE(mg->picked().empty()) << "nothing plays before the start";
    carry("chisel", "mgMemories");
    auto use = [&](const std::string& container) {
        const auto at = mg->getItem(container)->content()->localToGlobal({20, 20});
        EXPECT_EQ(tap(at.x, at.y, "mgMemories"), container);
        puzzleAdventure::items::ItemDrag::getInstance().stop();
    };
    use("GameContainer2");
    fw.run(1000);
    EXPECT_EQ(label("mgMemories", "startAnim"), "final");
    EXPECT_TRUE(mg->getItem("GameContainer")->getEnabled());
    carry("goldenBalls", "mgMemories");
    use("GameContainer");
    fw.run(150);
    EXPECT_GT(clip(0)->alpha(), 0);
    EXPECT_LT(clip(0)->alpha(), 1);
    fw.run(1500);
    EXPECT_EQ(label("mgMemories", "startAnimation1"), "final");
    EXPECT_EQ(clip(0)->alpha(), 1);
    EXPECT_TRUE(data().areContainersFilled());
    click(0);
    EXPECT_EQ(mg->picked(), (std::vector<int>{0}));
}

// --- the win ---

// All twenty pairs, in any order: the last two settle at once and the final animation sets
// out the lever; no ball answers any more; the lever's click wins, sets state 10 and closes.
TEST_F(MemoriesMGTest, theLastPairSetsOutTheLever) {
    auto mg = openGame();
    auto pairs = pairsOfTheDeal();
    std::reverse(pairs.begin(), pairs.end());
    for (const auto& [a, b] : pairs) removePair(a, b);
    EXPECT_EQ(label("mgMemories", "finalAnim"), "final");
    EXPECT_TRUE(mg->getBalls().empty());
    auto ball = mg->getView()->getLocationMov()->getChildByName("ball0");
    ASSERT_TRUE(ball);
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::MovieClip>(ball)->mouseEnabled());
    platform::MouseEvent press(platform::MouseEvent::CLICK);
    ball->dispatchEvent(press);
    EXPECT_TRUE(mg->picked().empty()) << "no ball answers after the win";
    EXPECT_TRUE(mg->getItem("lever")->getEnabled());
    EXPECT_FALSE(data().isSolved()) << "the lever's click wins";
    EXPECT_FALSE(mg->isBtnReplay());
    EXPECT_FALSE(mg->canShowSkipBtn());
    const auto at = mg->getItem("lever")->content()->localToGlobal({0, 0});
    EXPECT_EQ(tap(at.x, at.y, "mgMemories"), "lever");
    fw.run(3000);
    EXPECT_TRUE(data().isSolved());
    EXPECT_EQ(record->getState(), 10);
    EXPECT_TRUE(held("lever"));
    EXPECT_FALSE(mg->isOpen());
}

// The skip during a pair's pause: the chain goes at once, the pause that was due does nothing
// to it, the final animation plays and the lever waits; no bookkeeping before the lever's click.
TEST_F(MemoriesMGTest, aSkipDuringAPauseClearsTheChain) {
    auto mg = openGame();
    click(7);
    click(9);
    fw.run(600);
    mg->skipGame();
    EXPECT_TRUE(mg->getBalls().empty());
    EXPECT_TRUE(mg->picked().empty());
    fw.run(3000);
    EXPECT_EQ(label("mgMemories", "finalAnim"), "final");
    EXPECT_TRUE(mg->getItem("lever")->getEnabled());
    EXPECT_FALSE(data().isSolved());
    EXPECT_TRUE(data().getPosition().isNone()) << "the skipped pair was never stored";
    mg->skipGame();
    EXPECT_EQ(label("mgMemories", "finalAnim"), "final");
}

// Replayed from the extras, the win closes it and the profile's records stay as they were.
TEST_F(MemoriesMGTest, aWinInFreeModeOnlyCloses) {
    probe.free = true;
    probe.running = false;
    restart();
    auto mg = openGame(false);
    ASSERT_TRUE(mg->isOpen());
    for (const auto& [a, b] : pairsOfTheDeal()) removePair(a, b);
    fw.run(500);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_FALSE(data().isSolved());
    EXPECT_FALSE(held("lever"));
    EXPECT_NE(record->getState(), 10);
}

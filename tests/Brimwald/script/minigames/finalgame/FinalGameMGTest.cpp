#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Brimwald/script/BrimwaldClasses.h"
#include "Brimwald/script/minigames/finalgame/FinalGameData.h"
#include "Brimwald/script/minigames/finalgame/FinalGameMG.h"
#include "Brimwald/script/minigames/finalgame/game/GameLogic.h"
#include "Brimwald/script/minigames/finalgame/game/fieldobj/Mirror.h"
#include "Brimwald/script/minigames/finalgame/utils/DragHelper.h"
#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/support/Packages.h"
#include "sdk/ui/controls/ButtonBase.h"
#include "sdk/ui/controls/ButtonInscribed.h"

namespace fg = Brimwald::script::minigames::finalgame;
using fg::DraggedBarrier;
using fg::FinalGameMG;
using fg::GameLogicLevel;
using platform::Value;
using puzzleAdventure::locations::GameFlowMgr;

namespace {

const std::string kSample = std::string(HOPA_TEST_DATA) + "/../../content/sample/";

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A level's arrangement by drop area, in its table's order.
Value byAreas(int level, const std::vector<int>& areas) {
    Value state = Value::newRecord();
    const auto& rows = GameLogicLevel::table(level).mirrors;
    for (size_t i = 0; i < rows.size() && i < areas.size(); ++i) {
        const fg::Vector2D cell = DraggedBarrier::calcPosByIndex(areas[i]);
        Value xy = Value::newRecord();
        xy.set("x", Value(cell.x));
        xy.set("y", Value(cell.y));
        state.set(rows[i].key, xy);
    }
    return state;
}

// The stored value of a level with its mirrors on these areas.
Value saved(int level, const std::vector<int>& areas) {
    Value value = byAreas(level, areas);
    value.set("level", Value(level));
    return value;
}

const std::vector<int> SOLUTIONS[3] = {
    {22, 46, 28},
    {55, 23, 15, 57, 45, 28},
    {15, 39, 56, 6, 61, 20, 36, 53},
};

// The minigame in a running game over the sample's room and art, the secret room beside it (its
// finale is counted by the story's end it asks for) and the sample's journal triggers.
class FinalGameMGTest : public ::testing::Test, public test::RoomsGame {
protected:
    FinalGameMGTest() {
        puzzleAdventure::tools::GameModeMgr::instance().setMode(puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL);
        puzzleAdventure::minigames::registerMinigameClasses();
        Brimwald::script::registerBrimwaldClasses();
        probe.running = true;
        dir.write("hall/package.xml", test::scenePackage("hall", {}));
        dir.write("secretBW/package.xml", test::scenePackage("secretBW", {}));
        dir.write("mgFinalgame/package.xml",
                  readFile(kSample + "packages/Brimwald/res/rooms/minigames/mgFinalgame/package.xml"));
        put("hall", "<items/>");
        put("secretBW", "<items/>");
        put("mgFinalgame", readFile(kSample + "Brimwald/xml/rooms/minigames/finalgame.xml"));
        put("bookEvents", readFile(kSample + "basegame/xml/bookEvents.xml"));
        put("inventory", R"(<inventory><i><item name="diamonds"/></i></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="secretBW" swfPath="secretBW" class="Brimwald.script.locations.unique.SecretBW"/>
            <minigame id="mgFinalgame" swfPath="mgFinalgame" class="Brimwald.script.minigames.finalGame.FinalGameMG"/>
          </rooms>)");
        pages_ =
            sdk::managers::GlobalEventMgr::GetInstance().listen("add_book_page", owner_, [this](platform::Event& e) {
                auto* sent = dynamic_cast<sdk::events::EventTrans*>(&e);
                pages.push_back(sent && sent->data().isString() ? sent->data().asString() : "?");
            });
        withPanel();
        start();
        countStoryEnds();
    }

    void countStoryEnds() {
        auto parts = GameFlowMgr::GameParts::of(*panel);
        parts.video = &testSupport::FakeVideoPlayer::getInstance();
        parts.endStory = [this] { ++storyEnds; };
        GameFlowMgr::getInstance().setGameParts(std::move(parts));
    }
    /// A new game on a new profile.
    void freshGame() {
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
        countStoryEnds();
    }

    std::shared_ptr<FinalGameMG> theGame() const { return std::dynamic_pointer_cast<FinalGameMG>(room("mgFinalgame")); }
    fg::FinalGameData& data() const { return dynamic_cast<fg::FinalGameData&>(*theGame()->getSaveData()); }
    std::shared_ptr<FinalGameMG> openGame(bool filled = true) {
        auto mg = theGame();
        if (filled) data().setContainersFilled(true);
        GameFlowMgr::getInstance().setActiveRoom("mgFinalgame");
        fw.run(1000);
        return mg;
    }
    void closeGame() {
        theGame()->closeView();
        fw.run(1500);
    }
    fg::GameLogicLevel& logic() const { return *theGame()->gameLogic(); }
    int coverFrame() const {
        auto cover = std::dynamic_pointer_cast<platform::MovieClip>(theGame()->room()->getChildByName("coverMask"));
        return cover ? cover->currentFrame() : -1;
    }
    /// The stored level and the drop area of each of its mirrors, in table order.
    std::pair<int, std::vector<int>> stored() {
        const Value position = data().getPosition();
        std::pair<int, std::vector<int>> out{int(position.get("level").asNumber(0)), {}};
        for (const auto& row : GameLogicLevel::table(out.first ? out.first : 1).mirrors) {
            const Value cell = position.get(row.key);
            int area = -1;
            for (int k = 0; k < DraggedBarrier::AREAS; ++k)
                if (DraggedBarrier::calcPosByIndex(k) ==
                    fg::Vector2D{cell.get("x").asNumber(-1), cell.get("y").asNumber(-1)})
                    area = k;
            out.second.push_back(area);
        }
        return out;
    }
    static std::vector<int> startAreas(int level) {
        std::vector<int> out;
        for (const auto& row : GameLogicLevel::table(level).mirrors)
            for (int k = 0; k < DraggedBarrier::AREAS; ++k)
                if (DraggedBarrier::calcPosByIndex(k) == row.start) out.push_back(k);
        return out;
    }
    /// Picks a mirror up with a tap, as the player does; it stays on the pointer.
    void pickUp(fg::Mirror& mirror) {
        auto drag = logic().dragMgr();
        drag->onMouseDown(mirror.content, mirror.content->localToGlobal({0, 0}));
        drag->onMouseUp();
    }
    /// What the player can press now: skip, back, replay and the panel's journal, in that order.
    std::vector<bool> controls() const {
        auto mg = theGame();
        auto* skip = panel->getBtnSkip();
        return {skip && skip->enabled(), mg->getItem("back")->getEnabled(),
                mg->getBtnReplay() && mg->getBtnReplay()->enabled(), panel->getBookButton()->enabled()};
    }
    void expectWon(const std::string& when) {
        EXPECT_TRUE(record->isGameComplete()) << when;
        EXPECT_TRUE(data().isSolved()) << when;
        EXPECT_EQ(pages, std::vector<std::string>{"vOutroBW"}) << when;
        EXPECT_FALSE(theGame()->isOpen()) << when;
        EXPECT_EQ(storyEnds, 1) << when;
    }

    test::FakeGameProbe probe;
    test::InstalledProbe installed{probe};
    std::vector<std::string> pages;
    int storyEnds = 0;
    platform::EventDispatcher owner_;
    platform::ListenerHandle pages_;
};

}  // namespace

// --- the end ---

// Level 3 solved, or a skip at any level, ends the chapter once: the profile complete, the
// minigame solved, the journal's last page, closed, the secret room's finale; asked again (a
// second skip, the win key) nothing repeats.
TEST_F(FinalGameMGTest, theWinAndEverySkipEndTheChapterOnce) {
    struct Case {
        const char* what;
        int level;
        bool solve;
        bool changePending;
    };
    const Case cases[] = {
        {"level 3 solved", 3, true, false},
        {"a skip in level 1", 1, false, false},
        {"a skip in level 2", 2, false, false},
        {"a skip while level 2 is on its way", 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshGame();
        // The chapter's completion outlives the profile's records; a new game starts without it.
        record->setGameComplete(false);
        pages.clear();
        storyEnds = 0;
        data().setPosition(saved(c.level, startAreas(c.level)));
        auto mg = openGame();
        ASSERT_EQ(logic().number(), c.level);
        ASSERT_FALSE(data().isSolved());
        if (c.changePending) {
            logic().setGameState(byAreas(1, SOLUTIONS[0]));
            fw.run(200);
        }
        if (c.solve) logic().setGameState(byAreas(3, SOLUTIONS[2]));
        else mg->skipGame();
        fw.run(1500);
        expectWon(c.what);
        mg->skipGame();
        mg->onWinCheatPressed();
        fw.run(1500);
        EXPECT_EQ(pages.size(), 1u);
        EXPECT_EQ(storyEnds, 1);
        EXPECT_EQ(mg->level(), c.level) << "no level comes after the end";
    }
}

// Closing without a win asks for no finale and keeps the level and its mirrors.
TEST_F(FinalGameMGTest, closingWithoutAWinKeepsTheLevel) {
    data().setPosition(saved(2, startAreas(2)));
    openGame();
    logic().setGameState(byAreas(2, {55, 23, 15, 57, 45, 36}));
    closeGame();
    EXPECT_EQ(storyEnds, 0);
    EXPECT_FALSE(record->isGameComplete());
    EXPECT_EQ(stored(), (std::pair<int, std::vector<int>>{2, {55, 23, 15, 57, 45, 36}}));
    openGame();
    EXPECT_EQ(logic().number(), 2);
    EXPECT_EQ(coverFrame(), 2);
    EXPECT_EQ(logic().gameState().get("et").get("x").asNumber(), DraggedBarrier::calcPosByIndex(36).x);
}

// --- replay ---

// A replay restarts the active level only, on its start cells, and stores it so.
TEST_F(FinalGameMGTest, replayRestartsTheActiveLevelOnly) {
    for (int level : {2, 3}) {
        SCOPED_TRACE(level);
        data().setPosition(saved(level, startAreas(level)));
        openGame();
        std::vector<int> moved = startAreas(level);
        moved[0] = level == 2 ? 0 : 63;
        logic().setGameState(byAreas(level, moved));
        theGame()->replay();
        EXPECT_EQ(logic().number(), level);
        EXPECT_EQ(stored(), (std::pair<int, std::vector<int>>{level, startAreas(level)}));
        EXPECT_TRUE(logic().dragMgr()->enable);
        closeGame();
    }
}

// --- the level change ---

// The change 500 ms after solving level 1 is cancelled by a closing; the record keeps level 1 as
// solved, and the next opening brings level 2 500 ms after it.
TEST_F(FinalGameMGTest, aClosingDuringTheChangeCancelsItUntilTheNextOpening) {
    openGame();
    logic().setGameState(byAreas(1, SOLUTIONS[0]));
    fw.run(300);
    closeGame();
    EXPECT_EQ(theGame()->level(), 1);
    EXPECT_EQ(stored(), (std::pair<int, std::vector<int>>{1, SOLUTIONS[0]}));
    GameFlowMgr::getInstance().setActiveRoom("mgFinalgame");
    fw.run(400);
    EXPECT_EQ(logic().number(), 1);
    EXPECT_EQ(coverFrame(), 1);
    fw.run(200);
    EXPECT_EQ(logic().number(), 2);
    EXPECT_EQ(coverFrame(), 2);
    EXPECT_EQ(theGame()->level(), 2);
}

// The change's delay is a plain one: a pause of the game does not hold it back.
TEST_F(FinalGameMGTest, aPauseDoesNotHoldTheChangeBack) {
    openGame();
    logic().setGameState(byAreas(1, SOLUTIONS[0]));
    probe.paused = true;
    fw.run(600);
    EXPECT_EQ(logic().number(), 2);
    EXPECT_EQ(coverFrame(), 2);
    probe.paused = false;
}

// --- dragging ---

// A carried mirror disables skip, back, replay and the panel until it is dropped; a level change
// that takes it away gives them back as a drop would.
TEST_F(FinalGameMGTest, aCarriedMirrorHoldsEveryWayOut) {
    openGame();
    fw.run(46000);  // the skip's charge
    const std::vector<bool> all(4, true), none(4, false);
    ASSERT_EQ(controls(), all);
    pickUp(*logic().mirrors()[0]);
    EXPECT_EQ(controls(), none);
    logic().dragMgr()->onMouseUp();
    EXPECT_EQ(controls(), all) << "dropped";

    logic().setGameState(byAreas(1, SOLUTIONS[0]));
    pickUp(*logic().mirrors()[2]);
    EXPECT_EQ(controls(), none);
    fw.run(600);
    ASSERT_EQ(logic().number(), 2);
    EXPECT_EQ(controls(), all) << "the change ended the drag";
}

// Closed with a mirror carried (the game's pause closes the extras' minigames; the framework can
// close any): the record keeps every mirror on a drop area, and the next opening lets the player
// out and on again.
TEST_F(FinalGameMGTest, aClosingWithAMirrorCarriedKeepsTheRecordAndTheControls) {
    data().setPosition(saved(2, {55, 23, 15, 57, 45, 36}));
    openGame();
    fw.run(46000);
    auto& mirror = *logic().mirrors()[1];
    pickUp(mirror);
    logic().dragMgr()->onPointerMove(mirror.content->localToGlobal({300, 200}));
    fw.run(100);
    closeGame();
    EXPECT_EQ(stored(), (std::pair<int, std::vector<int>>{2, {55, 23, 15, 57, 45, 36}}));
    EXPECT_TRUE(panel->getBookButton()->enabled());
    openGame();
    fw.run(46000);
    EXPECT_EQ(logic().number(), 2);
    EXPECT_EQ(controls(), std::vector<bool>(4, true));
    EXPECT_FALSE(logic().dragMgr()->getIsDragging());
    EXPECT_TRUE(logic().dragMgr()->enable);
}

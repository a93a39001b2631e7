#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/support/RecordedLog.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "puzzleAdventure/minigames/treasureMap/Dice.h"
#include "puzzleAdventure/minigames/treasureMap/TreasureMapData.h"
#include "puzzleAdventure/minigames/treasureMap/TreasureMapMG.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/FakeVideoPlayer.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/support/Packages.h"

namespace tmap = puzzleAdventure::minigames::treasureMap;
using platform::Value;
using tmap::Dice;
using tmap::Tile;
using tmap::TreasureMapMG;

namespace {

// The map's scene: the three tracks in rows 20 px apart, the dice, the token, the start button
// with its grip and caption, the monsters and their animations, and the two room animations
// already at their end (the board in play).
std::string mapPackage() {
    std::string children;
    auto child = [&children](const std::string& symbol, const std::string& name, int x, int y) {
        children += "<child symbol=\"" + symbol + "\" name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" +
                    std::to_string(y) + "\"/>";
    };
    const std::pair<const char*, int> tracks[] = {{"tileGreen_", 33}, {"tileRed_", 10}, {"tileYellow_", 10}};
    int row = 0;
    for (const auto& [prefix, count] : tracks) {
        for (int k = 1; k <= count; ++k) child("TwoFrames", prefix + std::to_string(k), 30 * k, 100 + 100 * row);
        ++row;
    }
    for (int n = 1; n <= 5; ++n) child("Die", "dice_" + std::to_string(n), 100 * n, 600);
    child("Thing", "player", 0, 0);
    child("Button", "startButton", 900, 600);
    for (int n = 1; n <= 3; ++n) {
        child("Thing", "monster_" + std::to_string(n), 1100, 100 * n);
        child("TwoFrames", "monsterAnim_" + std::to_string(n), 1100, 100 * n);
    }
    child("Anim", "mapAnim", 0, 0);
    child("Anim", "diceAnim", 0, 0);
    child("Thing", "back", 0, 0);
    return "<package name=\"mgTreasureMap\" root=\"mgTreasureMapScene\">\n"
           "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"20\" height=\"20\" fill=\"#ff0000\"/></shape>\n"
           "<clip class=\"Thing\" frames=\"1\"><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"TwoFrames\" frames=\"2\"><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Die\" frames=\"2\"><child symbol=\"Box\"/><child symbol=\"Thing\" name=\"shine\"/></clip>\n"
           "<clip class=\"Button\" frames=\"10\"><child symbol=\"Thing\" name=\"hit\"/></clip>\n"
           "<clip class=\"Anim\" frames=\"2\"><label name=\"final\" frame=\"2\"/><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Room\" frames=\"1\">" +
           children +
           "</clip>\n"
           "<clip class=\"mgTreasureMapScene\" frames=\"1\"><child symbol=\"Room\" name=\"room\"/></clip>\n"
           "</package>\n";
}

constexpr const char* kMapRoom = R"(<items>
    <buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton"/></buttons>
    <items>
      <item name="mapAnim" class="puzzleAdventure.items.StatedItem" showHint="false"><state label="final"/></item>
      <item name="diceAnim" class="puzzleAdventure.items.StatedItem" showHint="false"><state label="final"/></item>
    </items>
  </items>)";

using Row = tmap::TreasureMapData::Row;

class TreasureMapMGTest : public ::testing::Test, public test::RoomsGame {
protected:
    TreasureMapMGTest() {
        puzzleAdventure::tools::GameModeMgr::instance().setMode(puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL);
        puzzleAdventure::minigames::registerMinigameClasses();
        probe.running = true;
        dir.write("hall/package.xml", test::scenePackage("hall", {}));
        dir.write("mgTreasureMap/package.xml", mapPackage());
        put("hall", "<items/>");
        put("mgTreasureMap", kMapRoom);
        put("inventory", "<inventory><i/></inventory>");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgTreasureMap" swfPath="mgTreasureMap"
                      class="puzzleAdventure.minigames.treasureMap.TreasureMapMG"/>
          </rooms>)");
        withPanel();
        start();
    }

    std::shared_ptr<TreasureMapMG> theMap() const {
        return std::dynamic_pointer_cast<TreasureMapMG>(room("mgTreasureMap"));
    }
    tmap::TreasureMapData& data() const { return dynamic_cast<tmap::TreasureMapData&>(*theMap()->getSaveData()); }

    std::shared_ptr<TreasureMapMG> openMap() {
        auto mg = theMap();
        data().setContainersFilled(true);
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("mgTreasureMap");
        fw.run(1000);
        return mg;
    }
    void closeMap(TreasureMapMG& mg) {
        mg.closeView();
        fw.run(1500);
    }
    static void announce(const char* type, Value value = {}) {
        sdk::events::EventTrans event(type, std::move(value));
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(event);
    }
    /// The slot order and faces as the dice lie now.
    static Row row(const TreasureMapMG& mg) {
        Row out{};
        for (int slot = 0; slot < tmap::DICES; ++slot) out[slot] = {mg.dices[slot]->index(), mg.dices[slot]->state()};
        return out;
    }
    /// Turns the dice of these slots by a click each.
    void turn(TreasureMapMG& mg, std::initializer_list<int> slots) {
        for (int slot : slots) {
            mg.dices[slot]->onPress();
            fw.run(20);
            mg.dices[slot]->onRelease();
        }
    }
    /// Runs the frames until the run is over (or the minigame closed), noting every tile the
    /// token stood on; the last entry is where it stood when the board reset or the win came.
    std::vector<std::pair<int, int>> runToEnd(TreasureMapMG& mg, int maxMs = 20000) {
        std::vector<std::pair<int, int>> stood;
        for (int t = 0; t < maxMs && mg.isOpen(); t += 10) {
            const Tile* at = mg.getCurrentTile();
            if (!mg.isRunning()) break;
            if (at && (stood.empty() || stood.back() != std::pair{at->type, at->index}))
                stood.emplace_back(at->type, at->index);
            fw.run(10);
        }
        return stood;
    }
    /// The win film is showing; its end wins and closes the minigame.
    void finishFilm(const TreasureMapMG& mg) {
        auto& video = testSupport::FakeVideoPlayer::getInstance();
        EXPECT_EQ(video.videoId(), TreasureMapMG::VIDEO_ID_1);
        EXPECT_TRUE(mg.isOpen()) << "the film comes first";
        EXPECT_FALSE(data().isSolved());
        fw.run(100);
        video.finish();
        fw.run(1500);
    }
    static int frame(const std::shared_ptr<platform::MovieClip>& clip) { return clip ? clip->currentFrame() : 0; }
    static bool anyVisited(const TreasureMapMG& mg) {
        for (int t = 0; t < tmap::TRACKS; ++t)
            for (const Tile& tile : mg.getBoard()->track(t))
                if (tile.mc && tile.mc->currentFrame() != Tile::STATE_NOT_VISITED) return true;
        return false;
    }
    void expectReset(const TreasureMapMG& mg, const Row& kept) {
        EXPECT_FALSE(mg.isRunning());
        ASSERT_TRUE(mg.getCurrentTile());
        EXPECT_EQ(mg.getCurrentTile()->type, Tile::TYPE_GREEN);
        EXPECT_EQ(mg.getCurrentTile()->index, 1);
        EXPECT_EQ(mg.getPlayer()->alpha(), 1);
        EXPECT_EQ(mg.getPlayer()->x(), 30);
        EXPECT_FALSE(anyVisited(mg));
        EXPECT_EQ(row(mg), kept) << "a reset keeps the dice's order and faces";
        EXPECT_EQ(frame(mg.getStartButton()), 1);
    }

    test::FakeGameProbe probe;
    test::InstalledProbe installed{probe};
};

constexpr std::pair<int, int> G(int k) { return {Tile::TYPE_GREEN, k}; }
constexpr std::pair<int, int> R(int k) { return {Tile::TYPE_RED, k}; }
constexpr std::pair<int, int> Y(int k) { return {Tile::TYPE_YELLOW, k}; }

}  // namespace

// The start arrangement (1, 4, 1, 3, 2) walks green 1 .. 7, jumps to red 3, on to red 6, jumps
// to green 11 and ends on green 13; the token fades there and the board resets, the dice kept.
TEST_F(TreasureMapMGTest, theStartArrangementEndsOnGreenThirteenAndResets) {
    auto mg = openMap();
    const Row start = row(*mg);
    EXPECT_EQ(start, tmap::TreasureMapData::startRow());
    mg->onStartClick();
    EXPECT_TRUE(mg->isRunning());
    EXPECT_EQ(frame(mg->getStartButton()), 3) << "the press plays from frame 3";
    const auto stood = runToEnd(*mg);
    const std::vector<std::pair<int, int>> path = {G(1), G(2), G(3), G(4), G(5),  G(6),  G(7),
                                                   R(3), R(4), R(5), R(6), G(11), G(12), G(13)};
    EXPECT_EQ(stood, path);
    EXPECT_TRUE(mg->isOpen());
    EXPECT_FALSE(data().isSolved());
    expectReset(*mg, start);
}

// Turning the die of slot 0 to its 6 wins: the walk ends on green 33 after the fifth die and
// the win (without a film to show) closes the minigame solved.
TEST_F(TreasureMapMGTest, theSlotZeroDieTurnedToSixWins) {
    auto mg = openMap();
    turn(*mg, {0});
    EXPECT_EQ(mg->dices[0]->value(), 6);
    mg->onStartClick();
    const auto stood = runToEnd(*mg);
    ASSERT_FALSE(stood.empty());
    EXPECT_EQ(stood.back(), G(33));
    EXPECT_TRUE(std::find(stood.begin(), stood.end(), Y(4)) != stood.end()) << "the last walk jumps from yellow 4";
    finishFilm(*mg);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_TRUE(data().isSolved());
}

// A walk that must pass red 10 is eaten by the red monster: its animation shows eating, the
// dice not yet walked are not walked, and the board resets with the order and faces kept.
TEST_F(TreasureMapMGTest, anOverrunIsEatenAndTheBoardResetsWithTheDiceKept) {
    auto mg = openMap();
    turn(*mg, {0, 1, 2});  // 6 to red 3, 6 to red 9, 5 past red 10
    const Row kept = row(*mg);
    mg->onStartClick();
    bool eating = false;
    std::vector<std::pair<int, int>> stood;
    for (int t = 0; t < 20000 && mg->isRunning(); t += 10) {
        eating = eating || frame(mg->getMonsterAnim(Tile::TYPE_RED)) == TreasureMapMG::MONSTER_ANIM_STATE_EATING;
        EXPECT_NE(frame(mg->getMonsterAnim(Tile::TYPE_GREEN)), TreasureMapMG::MONSTER_ANIM_STATE_EATING);
        const Tile* at = mg->getCurrentTile();
        if (stood.empty() || stood.back() != std::pair{at->type, at->index}) stood.emplace_back(at->type, at->index);
        fw.run(10);
    }
    EXPECT_TRUE(eating);
    EXPECT_EQ(stood.back(), R(10));
    EXPECT_EQ(frame(mg->getMonsterAnim(Tile::TYPE_RED)), TreasureMapMG::MONSTER_ANIM_STATE_DEFAULT);
    expectReset(*mg, kept);
}

// A run that ends while the journal or the guide is open, off green 33, waits locked and is
// checked when it closes: the token fades and the board resets. A skip while it is open waits
// the same way and wins at the closing, the film 500 ms later.
TEST_F(TreasureMapMGTest, aRunEndingWhileABookIsOpenIsCheckedWhenItCloses) {
    struct Case {
        const char* what;
        const char* closing;
        Value value;
    } cases[] = {{"the journal", "book_opened", Value(false)}, {"the guide", "book_close", Value()}};
    for (const Case& c : cases) {
        auto mg = openMap();
        const Row kept = row(*mg);
        mg->onStartClick();
        fw.run(200);
        announce("book_opened", Value(true));
        fw.run(15000);
        EXPECT_TRUE(mg->isRunning()) << c.what << ": the check waits";
        EXPECT_EQ(mg->getCurrentTile()->index, 13) << c.what;
        announce(c.closing, c.value);
        fw.run(1000);
        expectReset(*mg, kept);

        announce("book_opened", Value(true));
        mg->skipGame();
        fw.run(1000);
        EXPECT_TRUE(mg->isOpen()) << c.what << ": no win while the book is open";
        announce(c.closing, c.value);
        EXPECT_TRUE(mg->getIsWin());
        fw.run(300);
        EXPECT_TRUE(testSupport::FakeVideoPlayer::getInstance().videoId().empty())
            << c.what << ": the film comes 500 ms after the closing";
        fw.run(200);
        finishFilm(*mg);
        EXPECT_FALSE(mg->isOpen()) << c.what;
        EXPECT_TRUE(data().isSolved());
        fw.run(1500);
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
    }
}

// Order and faces survive closing and reopening (also from the store's text form after a
// restart); the replay puts the dice back in die-number order on face 0.
TEST_F(TreasureMapMGTest, orderAndFacesSurviveAReopenAndReplayRestoresTheStart) {
    auto mg = openMap();
    turn(*mg, {1, 3});
    // Carry the die of slot 0 onto that of slot 2.
    Dice* held = mg->dices[0];
    Dice* below = mg->dices[2];
    held->onPress();
    fw.run(100);
    below->onRelease();
    held->onRoomRelease();
    fw.run(400);
    const Row expected = {{{2, 0}, {1, 1}, {0, 0}, {3, 1}, {4, 0}}};
    ASSERT_EQ(row(*mg), expected);
    closeMap(*mg);
    mg = openMap();
    EXPECT_EQ(row(*mg), expected);
    EXPECT_EQ(mg->dices[0]->getContent()->x(), 100) << "the die lies in its slot";
    closeMap(*mg);
    restart();
    mg = openMap();
    EXPECT_EQ(row(*mg), expected);
    mg->replay();
    EXPECT_EQ(row(*mg), tmap::TreasureMapData::startRow());
    EXPECT_EQ(mg->dices[4]->getContent()->x(), 500);
}

namespace {
Value storedRow(const std::vector<std::vector<Value>>& pairs) {
    Value list = Value::newList();
    for (const auto& pair : pairs) {
        Value entry = Value::newList();
        for (const Value& v : pair) entry.list()->push(v);
        list.list()->push(entry);
    }
    Value position = Value::newRecord();
    position.set("savePosition", list);
    return position;
}
}  // namespace

// A damaged or foreign record lays the dice in their first order with one log line, and the
// board plays on: the first die turned to its 6 still wins.
TEST_F(TreasureMapMGTest, aDamagedRecordLaysTheStartRowAndPlaysOn) {
    const Value v0(0), v1(1), v2(2), v3(3), v4(4);
    struct Case {
        const char* what;
        Value position;
    } cases[] = {
        {"four dice", storedRow({{v4, v0}, {v3, v0}, {v2, v0}, {v1, v0}})},
        {"six dice", storedRow({{v4, v0}, {v3, v0}, {v2, v0}, {v1, v0}, {v0, v0}, {v0, v1}})},
        {"a die number out of range", storedRow({{v4, v0}, {v3, v0}, {v2, v0}, {v1, v0}, {Value(5), v0}})},
        {"a negative die", storedRow({{v4, v0}, {v3, v0}, {v2, v0}, {v1, v0}, {Value(-1), v0}})},
        {"a die in two slots", storedRow({{v4, v0}, {v4, v0}, {v2, v0}, {v1, v0}, {v0, v0}})},
        {"a third face", storedRow({{v4, v0}, {v3, v2}, {v2, v0}, {v1, v0}, {v0, v0}})},
        {"half a pair", storedRow({{v4}, {v3, v0}, {v2, v0}, {v1, v0}, {v0, v0}})},
        {"a word for a die", storedRow({{v4, v0}, {v3, v0}, {Value(std::string("two")), v0}, {v1, v0}, {v0, v0}})},
    };
    for (const Case& c : cases) {
        data().setPosition(c.position);
        test::RecordedLog log;
        auto mg = openMap();
        EXPECT_EQ(row(*mg), tmap::TreasureMapData::startRow()) << c.what;
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                [](const std::string& l) { return l.find("stored dice") != std::string::npos; }),
                  1)
            << c.what;
        turn(*mg, {0});
        mg->onStartClick();
        const auto stood = runToEnd(*mg);
        ASSERT_FALSE(stood.empty()) << c.what;
        EXPECT_EQ(stood.back(), G(33)) << "plays on: " << c.what;
        finishFilm(*mg);
        EXPECT_TRUE(data().isSolved()) << c.what;
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
    }
}

// Replayed from the extras the board is out at once; the win closes it and changes nothing of
// the profile: no solved mark, no stored dice, no award.
TEST_F(TreasureMapMGTest, aWinInFreeModeChangesNothingOfTheProfile) {
    probe.free = true;
    probe.running = false;
    restart();
    auto mg = theMap();
    puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("mgTreasureMap");
    fw.run(1000);
    ASSERT_TRUE(mg->isOpen());
    ASSERT_EQ(mg->dices.size(), 5u);
    EXPECT_TRUE(mg->getStartButton()->visible());
    turn(*mg, {0});
    mg->onStartClick();
    const auto stood = runToEnd(*mg);
    ASSERT_FALSE(stood.empty());
    EXPECT_EQ(stood.back(), G(33));
    finishFilm(*mg);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_FALSE(data().isSolved());
    EXPECT_FALSE(data().getPosition().isRecord()) << "free mode stores no dice";
    EXPECT_TRUE(probe.achievements.empty());
}

// Presses during a run do nothing: the start button and the dice are deaf until the board
// resets. Closing in the middle of a run, or with a die carried, leaves nothing behind: no
// tween or pause fires afterwards, no die sticks to the pointer, and the reopening starts on
// green 1 with the dice as they were.
TEST_F(TreasureMapMGTest, pressesDuringARunAndAClosingMidwayLeaveNothingBehind) {
    auto mg = openMap();
    const Row start = row(*mg);
    mg->onStartClick();
    fw.run(700);
    ASSERT_TRUE(mg->isRunning());
    EXPECT_EQ(frame(mg->getStartButton()), 10);
    EXPECT_FALSE(mg->getStartButton()->isPlaying()) << "the press rests on its last frame";
    const Tile* at = mg->getCurrentTile();
    auto send = [](const std::shared_ptr<platform::DisplayObject>& target, const char* type) {
        ASSERT_TRUE(target);
        platform::MouseEvent event(type);
        target->dispatchEvent(event);
    };
    send(mg->getStartButton()->getChildByName("hit"), platform::MouseEvent::CLICK);
    send(mg->dices[3]->getContent(), platform::MouseEvent::MOUSE_DOWN);
    fw.run(20);
    send(mg->dices[3]->getContent(), platform::MouseEvent::MOUSE_UP);
    fw.run(200);
    EXPECT_EQ(mg->selectedDice, nullptr) << "no die is picked up during a run";
    EXPECT_EQ(row(*mg), start) << "the dice do not turn during a run";
    EXPECT_EQ(mg->getCurrentTile(), at) << "a second start does not restart the walk";
    fw.run(1500);
    closeMap(*mg);
    fw.run(15000);
    EXPECT_FALSE(mg->isRunning());
    EXPECT_FALSE(data().isSolved());

    mg = openMap();
    expectReset(*mg, start);
    Dice* held = mg->dices[1];
    held->onPress();
    fw.run(100);
    ASSERT_TRUE(held->isDragAndDrop);
    ASSERT_EQ(mg->selectedDice, held);
    closeMap(*mg);
    EXPECT_EQ(mg->selectedDice, nullptr);
    mg = openMap();
    EXPECT_EQ(row(*mg), start);
    EXPECT_EQ(mg->selectedDice, nullptr);
    EXPECT_EQ(mg->dices[1]->getContent()->x(), 200) << "the carried die lies in its slot again";
    turn(*mg, {0});
    mg->onStartClick();
    EXPECT_EQ(runToEnd(*mg).back(), G(33));
}

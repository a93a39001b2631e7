#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "LockRoad.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/physics/PhysicsWorld.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "puzzleAdventure/minigames/lock/LockData.h"
#include "puzzleAdventure/minigames/lock/LockMG.h"
#include "puzzleAdventure/minigames/lock/PhysVal.h"
#include "puzzleAdventure/minigames/lock/WallPolygon.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace lock = puzzleAdventure::minigames::lock;
using lock::LockMG;
using platform::Value;
using puzzleAdventure::locations::LocationBase;

namespace {

const std::string kSample = std::string(HOPA_TEST_DATA) + "/../../content/sample/";
// One frame of the game: 25 a second.
constexpr double kFrame = 40;

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The hallway's part of the lock: its picture with six states, the hot spot and the tally.
constexpr const char* kHallway = R"(<items><lock>
    <item name="cache" class="puzzleAdventure.items.StatedItem" showHint="false">
      <state label="initial" nextStateActivator="unknown"/><state label="final"/></item>
    <item name="bkgLockMg" class="puzzleAdventure.items.StatedItem" showHint="false">
      <state label="initial" nextStateActivator="unknown"/><state label="act_1" nextStateActivator="unknown"/>
      <state label="act_2" nextStateActivator="unknown"/><state label="act_3" nextStateActivator="unknown"/>
      <state label="act_4" nextStateActivator="unknown"/><state label="final"/></item>
    <item name="toLockMG" class="puzzleAdventure.items.MinigameButton"><target>mgLock</target>
      <onFound><action type="activateItem" target="cache" state="-1"/>
        <action type="activateItem" target="bkgLockMg" state="final"/></onFound></item>
  </lock></items>)";

std::string hallwayPackage() {
    return "<package name=\"hallway\" root=\"hallwayScene\">\n"
           "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></shape>\n"
           "<clip class=\"Thing\" frames=\"1\"><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Six\" frames=\"6\"><label name=\"initial\" frame=\"1\"/><label name=\"act_1\" frame=\"2\"/>"
           "<label name=\"act_2\" frame=\"3\"/><label name=\"act_3\" frame=\"4\"/><label name=\"act_4\" frame=\"5\"/>"
           "<label name=\"final\" frame=\"6\"/><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Two\" frames=\"2\"><label name=\"initial\" frame=\"1\"/><label name=\"final\" frame=\"2\"/>"
           "<child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Room\" frames=\"1\"><child symbol=\"Two\" name=\"cache\"/><child symbol=\"Six\" "
           "name=\"bkgLockMg\"/>"
           "<child symbol=\"Thing\" name=\"toLockMG\" x=\"600\" y=\"300\"/></clip>\n"
           "<clip class=\"hallwayScene\" frames=\"1\"><child symbol=\"Room\" name=\"room\"/></clip>\n</package>\n";
}

// The game's services, the sounds and delayed calls kept.
class LockServices : public puzzleAdventure::minigames::MinigameServices {
public:
    explicit LockServices(const LocationBase& owner) : real_(owner) {}
    std::shared_ptr<LocationBase> room(const std::string& id) const override { return real_.room(id); }
    puzzleAdventure::gamePanel::GamePanelLogic* panel() const override { return real_.panel(); }
    Sound playSound(const std::string& id) override {
        sounds.push_back(id);
        return {};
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

// A stored position in the record's own form.
struct Stored {
    int numHint = 0;
    double x = 279.0 / 30, y = 234.0 / 30, angle = 0;
    std::vector<std::string> polygons = {"1"};
    int length = -1;  // the count of polygons unless told
    int links = 43;

    Value toValue() const {
        Value position = Value::newRecord();
        position.set("numHint", Value(numHint));
        position.set("positionX", Value(x));
        position.set("positionY", Value(y));
        position.set("positionAngle", Value(angle));
        Value codes = Value::newList();
        for (const auto& c : polygons) codes.list()->push(Value(c));
        position.set("savePolygon", codes);
        position.set("lengthArray", Value(length < 0 ? static_cast<double>(polygons.size()) : length));
        Value poses = Value::newList();
        for (int i = 0; i < links; ++i) {
            const auto& p = lock::PhysVal::START_POSITION_NEXUS[i % 43];
            Value row = Value::newList();
            row.list()->push(Value(p.x));
            row.list()->push(Value(p.y));
            row.list()->push(Value(p.angle));
            poses.list()->push(row);
        }
        position.set("saveCoordNexus", poses);
        return position;
    }
};

class LockMGTest : public ::testing::Test, public test::RoomsGame {
protected:
    LockMGTest() {
        puzzleAdventure::tools::GameModeMgr::instance().setMode(puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL);
        puzzleAdventure::minigames::registerMinigameClasses();
        probe.running = true;
        dir.write("hallway/package.xml", hallwayPackage());
        dir.write("mgLock/package.xml", readFile(kSample + "packages/basegame/res/rooms/minigames/mgLock/package.xml"));
        put("hallway", kHallway);
        put("mgLock", readFile(kSample + "basegame/xml/rooms/minigames/mgLock.xml"));
        put("inventory", R"(<inventory><i><item name="smallGoldenKey"/></i></inventory>)");
        put("gameConfig", R"(<rooms default="hallway">
            <room id="hallway" swfPath="hallway" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgLock" swfPath="mgLock" class="puzzleAdventure.minigames.lock.LockMG"/>
          </rooms>)");
        withPanel();
        start();
    }

    void freshGame() {
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
    }
    std::shared_ptr<LockMG> theLock() const { return std::dynamic_pointer_cast<LockMG>(room("mgLock")); }
    lock::LockData& data() const { return dynamic_cast<lock::LockData&>(*theLock()->getSaveData()); }

    /// Opens the lock over the hallway, its keyhole filled unless told not.
    std::shared_ptr<LockMG> openLock(bool filled = true) {
        auto mg = theLock();
        services = std::make_shared<LockServices>(*mg);
        mg->setServices(services);
        if (filled) data().setContainersFilled(true);
        wins_ = mg->listen(puzzleAdventure::minigames::MinigameBase::MINIGAME_WIN, owner_,
                           [this](platform::Event&) { ++wins; });
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("mgLock");
        fw.run(1000, kFrame);
        return mg;
    }
    void closeLock() {
        theLock()->closeView();
        fw.run(1500, kFrame);
    }
    /// The key's use as the last container fills: part 1 turns, then the lock starts.
    void startWithKey(LockMG& mg) {
        data().setContainersFilled(true);
        mg.onAllContainersFilled();
        fw.run(1500, kFrame);
    }
    std::string part(int n) const { return label("mgLock", "part" + std::to_string(n)); }
    std::string hallwayLock() const { return label("hallway", "bkgLockMg"); }
    std::vector<bool> lights(const LockMG& mg) const {
        std::vector<bool> on;
        auto roomClip = mg.getView()->getLocationMov();
        for (int i = 1; i <= 5; ++i) {
            auto clip =
                std::dynamic_pointer_cast<platform::MovieClip>(roomClip->getChildByName("hint" + std::to_string(i)));
            on.push_back(clip && clip->currentLabel() == "initial");
        }
        return on;
    }
    static std::vector<bool> only(int light) {
        std::vector<bool> on(5, false);
        if (light > 0) on[light - 1] = true;
        return on;
    }
    /// The rules seeing the head at a point, once.
    static void headAt(LockMG& mg, double x, double y) {
        mg.setArrowPoint(x, y);
        mg.checkArrowPosition();
    }
    std::vector<std::string> sets(const LockMG& mg) const { return mg.liveSetCodes(); }
    void announce(const char* type, Value data = {}) {
        sdk::events::EventTrans event(type, std::move(data));
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(event);
    }
    /// The pointer at a point of the room clip (the stage is the room's space here).
    void pointer(const LockMG& mg, double x, double y) {
        const platform::Point at = mg.getView()->getLocationMov()->localToGlobal({x, y});
        platform::MouseEvent move(platform::MouseEvent::MOUSE_MOVE);
        move.stageX = at.x, move.stageY = at.y;
        fw.stage->dispatchEvent(move);
    }
    void press(const LockMG& mg) {
        platform::MouseEvent down(platform::MouseEvent::MOUSE_DOWN);
        mg.arrowClip()->dispatchEvent(down);
    }
    void release(const LockMG& mg) {
        platform::MouseEvent up(platform::MouseEvent::MOUSE_UP);
        mg.getView()->getLocationMov()->dispatchEvent(up);
    }
    /// A tap on the head where it is: down and up within one frame.
    void tapHead(LockMG& mg) {
        pointer(mg, mg.getArrowX(), mg.getArrowY());
        press(mg);
        fw.run(kFrame, kFrame);
        release(mg);
    }
    /// Leads the carried head along the road's points, the pointer 60 px below the wanted point.
    void lead(LockMG& mg, size_t from, size_t to) {
        for (size_t i = from; i < to && i + 1 < test::lock::ROAD.size(); ++i) {
            const auto a = test::lock::ROAD[i], b = test::lock::ROAD[i + 1];
            const int steps = std::max(1, static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / 3));
            for (int k = 1; k <= steps; ++k) {
                pointer(mg, a.x + (b.x - a.x) * k / steps, a.y + (b.y - a.y) * k / steps + LockMG::MOUSE_RADIUS);
                fw.run(kFrame, kFrame);
            }
        }
        fw.run(400, kFrame);
    }

    test::FakeGameProbe probe;
    test::InstalledProbe installed{probe};
    std::shared_ptr<LockServices> services;
    int wins = 0;
    platform::EventDispatcher owner_;
    platform::ListenerHandle wins_;
};

bool insideQuad(const std::array<lock::WallPolygon::Point, 4>& q, double x, double y) {
    for (int i = 0; i < 4; ++i) {
        const auto a = q[i], b = q[(i + 1) % 4];
        if ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x) < 0) return false;
    }
    return true;
}

}  // namespace

// --- the record ---

// The record keeps the position under "lockDt" as it was stored, and a record read back from
// storage gets the key copied.
TEST(LockDataTest, thePositionLivesUnderItsOwnKey) {
    lock::LockData record;
    EXPECT_FALSE(record.getPosition().isRecord());
    Value position = Value::newRecord();
    position.set("numHint", Value(2));
    record.setPosition(position);
    EXPECT_EQ(record.getPosition().get("numHint").asNumber(), 2);
    Value stored = Value::newRecord();
    stored.set(lock::LockData::DT_LOCK, position);
    stored.set("containers_filled", Value(true));
    lock::LockData read;
    read.parseSaveData(stored);
    EXPECT_EQ(read.getPosition().get("numHint").asNumber(), 2);
    EXPECT_TRUE(read.areContainersFilled());
}

// --- opening and the start ---

// Opened before the key: set 1 stands, the chain hangs from its anchor (45 bodies and 71 walls),
// no light is on and the head takes no press. The key turns part 1; its end lights light 1 and
// arms the head; the start remark is asked for at the end of "act_1" and again at "final".
TEST_F(LockMGTest, theKeyTurnsTheFirstPartAndStartsTheLock) {
    auto mg = openLock(false);
    EXPECT_EQ(sets(*mg), (std::vector<std::string>{"1"}));
    EXPECT_EQ(mg->wallCount(1), 71u);
    EXPECT_EQ(mg->bodyCount(), 45u + 71u);
    EXPECT_EQ(lights(*mg), only(0));
    EXPECT_FALSE(mg->headArmed());
    EXPECT_EQ(hallwayLock(), "initial");
    startWithKey(*mg);
    EXPECT_EQ(part(1), "final");
    EXPECT_EQ(hallwayLock(), "act_1");
    EXPECT_EQ(lights(*mg), only(1));
    EXPECT_TRUE(mg->headArmed());
    EXPECT_EQ(services->count("SND183"), 0u) << "the part's own sound is its state's, not the minigame's";
}

// --- the rules ---

// Each rule at its zone's edges: strictly inside counts, on the bound does not; the exit wins
// only beyond x 970 whatever y is; at (500, 300) rules 1 and 3 build both sets in one frame.
TEST_F(LockMGTest, theRulesActStrictlyInsideTheirZones) {
    struct Case {
        const char* what;
        std::vector<std::string> stored;  // the live sets as the record lists them
        double x, y;
        std::vector<std::string> after;
    } cases[] = {
        {"the ring comes in lane C", {"1"}, 461, 300, {"1", "4"}},
        {"on the zone's left bound", {"1"}, 460, 300, {"1"}},
        {"rules 1 and 3 together", {"2"}, 500, 300, {"1", "2", "4"}},
        {"set 1 and set 2 leave", {"1", "2", "4"}, 600, 400, {"4"}},
        {"on set 1's bound", {"1"}, 590, 400, {"1"}},
        {"set 2 comes from the ring", {"4"}, 650, 480, {"2", "4"}},
        {"the ring leaves in the lower right", {"2", "4"}, 800, 600, {"2"}},
        {"set 3 comes with set 6", {"2"}, 640, 600, {"2", "3", "6"}},
        {"set 2 leaves the lane", {"2", "3", "6"}, 400, 600, {"3", "6"}},
        {"the turned ring leaves the lane", {"3", "8", "6"}, 400, 600, {"3", "6"}},
        {"at x 970", {"1"}, 970, 250, {"1"}},
        {"beyond x 970, low down", {"1"}, 970.01, 790, {"1", "7"}},
    };
    for (const Case& c : cases) {
        freshGame();
        Stored stored;
        stored.polygons = c.stored;
        data().setPosition(stored.toValue());
        auto mg = openLock();
        ASSERT_EQ(sets(*mg), c.stored) << c.what;
        headAt(*mg, c.x, c.y);
        EXPECT_EQ(sets(*mg), c.after) << c.what;
        closeLock();
    }
}

// --- the win ---

// Out at the right: the final sound, the buttons gone, the head let go and out of reach; 3 s
// later the lock is won and closes, and the hallway's hot spot sets its picture to "final".
TEST_F(LockMGTest, theExitWinsThreeSecondsLater) {
    auto mg = openLock();
    startWithKey(*mg);
    headAt(*mg, 980, 260);
    EXPECT_TRUE(mg->winPending());
    EXPECT_EQ(services->count("SND187"), 1u);
    EXPECT_FALSE(mg->headArmed());
    fw.run(2900, kFrame);
    EXPECT_TRUE(mg->isOpen());
    EXPECT_FALSE(data().isSolved());
    fw.run(300, kFrame);
    EXPECT_TRUE(data().isSolved());
    fw.run(2000, kFrame);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(hallwayLock(), "final");
    EXPECT_EQ(label("hallway", "cache"), "final");
}

// An open journal holds the win until it closes; the strategy guide, which tells its opening
// on "book_opened" and its closing only by "book_close", holds it the same way and lets it go.
TEST_F(LockMGTest, anOpenJournalOrGuideHoldsTheWin) {
    struct Case {
        const char* what;
        const char* closing;
        Value closingValue;
    } cases[] = {{"the journal", "book_opened", Value(false)}, {"the guide", "book_close", Value(true)}};
    for (const Case& c : cases) {
        freshGame();
        auto mg = openLock();
        startWithKey(*mg);
        announce("book_opened", Value(true));
        headAt(*mg, 980, 260);
        fw.run(5000, kFrame);
        EXPECT_TRUE(mg->isOpen()) << c.what;
        EXPECT_FALSE(data().isSolved()) << c.what;
        announce(c.closing, c.closingValue);
        fw.run(1500, kFrame);
        EXPECT_TRUE(data().isSolved()) << c.what;
        EXPECT_FALSE(mg->isOpen()) << c.what;
    }
}

// The guide opened and closed before the exit leaves nothing behind: the win comes 3 s after
// the exit. A flag left over from an earlier opening does not hold it either.
TEST_F(LockMGTest, aGuideClosedEarlierDoesNotHoldALaterWin) {
    auto mg = openLock();
    startWithKey(*mg);
    announce("book_opened", Value(true));
    announce("book_close", Value(true));
    headAt(*mg, 980, 260);
    fw.run(3200, kFrame);
    EXPECT_TRUE(data().isSolved());

    freshGame();
    mg = openLock();
    startWithKey(*mg);
    announce("book_opened", Value(true));
    closeLock();
    mg = openLock();
    headAt(*mg, 980, 260);
    fw.run(3200, kFrame);
    EXPECT_TRUE(data().isSolved()) << "the flag of the earlier opening went with it";
}

// Left in the win delay: not won, the record holds set 7; the next opening wins anew while it
// restores, without arming the head, and wins 3 s later.
TEST_F(LockMGTest, leftInTheWinDelayItWinsAnewOnReopening) {
    auto mg = openLock();
    startWithKey(*mg);
    headAt(*mg, 980, 260);
    fw.run(1000, kFrame);
    closeLock();
    fw.run(3000, kFrame);  // well past the delay: the call went with the closing
    EXPECT_FALSE(data().isSolved());
    EXPECT_EQ(wins, 0);
    const Value stored = data().getPosition();
    ASSERT_TRUE(stored.isRecord());
    EXPECT_EQ(stored.get("savePolygon").list()->at(1).asString(), "7");
    mg = openLock();
    EXPECT_TRUE(mg->winPending());
    EXPECT_FALSE(mg->headArmed()) << "nothing is armed during the delay";
    EXPECT_EQ(services->count("SND187"), 1u);
    fw.run(2500, kFrame);
    EXPECT_TRUE(data().isSolved());
}

// A replay during the win delay resets the maze, and the pending close goes with it.
TEST_F(LockMGTest, aReplayInTheWinDelayCancelsTheWin) {
    auto mg = openLock();
    startWithKey(*mg);
    headAt(*mg, 461, 300);  // the ring: part 4, light 2
    headAt(*mg, 650, 480);  // set 2: part 2, light 3
    headAt(*mg, 980, 260);
    fw.run(1000, kFrame);
    mg->replay();
    fw.run(4000, kFrame);
    EXPECT_FALSE(data().isSolved());
    EXPECT_TRUE(mg->isOpen());
    EXPECT_EQ(sets(*mg), (std::vector<std::string>{"1"}));
    EXPECT_TRUE(mg->headArmed());
    EXPECT_NEAR(mg->getArrowX(), 279, 15) << "the chain is built again from its start";
    EXPECT_EQ(lights(*mg), only(1));
    EXPECT_EQ(part(1), "final");
    for (int n = 2; n <= 5; ++n) EXPECT_EQ(part(n), "initial") << n;
    EXPECT_EQ(label("mgLock", "wallRound"), "initial");
    EXPECT_EQ(hallwayLock(), "act_1");
    headAt(*mg, 980, 260);
    fw.run(3200, kFrame);
    EXPECT_TRUE(data().isSolved()) << "the reset maze is won by its own exit";
}

// The skip wins and closes at once and moves nothing; the hot spot then sets the hallway's
// picture to "final".
TEST_F(LockMGTest, theSkipWinsAtOnceAndMovesNothing) {
    auto mg = openLock();
    startWithKey(*mg);
    mg->skipGame();
    fw.run(2000, kFrame);
    EXPECT_TRUE(data().isSolved());
    EXPECT_EQ(part(2), "initial");
    EXPECT_EQ(services->count("SND187"), 0u);
    EXPECT_EQ(hallwayLock(), "final");
}

// --- the record ---

// The stored object: the first lit light, the head's pose, one code per live set in set order
// ("8" for the ring once the wall has turned), their count and 43 link poses.
TEST_F(LockMGTest, theStoredPositionHasItsShape) {
    auto mg = openLock();
    startWithKey(*mg);
    headAt(*mg, 461, 300);  // the ring: light 2
    closeLock();
    Value p = data().getPosition();
    ASSERT_TRUE(p.isRecord());
    EXPECT_EQ(p.get("numHint").asNumber(), 1);
    EXPECT_EQ(p.get("lengthArray").asNumber(), 2);
    ASSERT_EQ(p.get("savePolygon").list()->size(), 2u);
    EXPECT_EQ(p.get("savePolygon").list()->at(0).asString(), "1");
    EXPECT_EQ(p.get("savePolygon").list()->at(1).asString(), "4");
    ASSERT_EQ(p.get("saveCoordNexus").list()->size(), 43u);
    EXPECT_EQ(p.get("saveCoordNexus").list()->at(42).list()->size(), 3u);
    EXPECT_DOUBLE_EQ(p.get("saveCoordNexus").list()->at(0).list()->at(0).asNumber(), 34.98)
        << "the head was never taken: the poses it was built with";
    for (const char* key : {"positionX", "positionY", "positionAngle"}) EXPECT_TRUE(p.get(key).isNumber()) << key;
    // Reopened after a restart (lists come back keyed by index, values as texts): the same sets.
    restart();
    mg = openLock();
    EXPECT_EQ(sets(*mg), (std::vector<std::string>{"1", "4"}));
    EXPECT_EQ(lights(*mg), only(2));
}

// Left while the ring wall turns: light 4 is recorded and comes on when the lock starts again.
TEST_F(LockMGTest, leftWhileTheWallTurnsLightFourComesOnReopening) {
    auto mg = openLock();
    startWithKey(*mg);
    headAt(*mg, 461, 300);  // the ring: light 2
    headAt(*mg, 650, 480);  // set 2: light 3
    headAt(*mg, 640, 600);  // set 3: light 3 goes off, the wall turns
    ASSERT_EQ(label("mgLock", "wallRound"), "act_1");
    EXPECT_EQ(lights(*mg), only(0));
    closeLock();
    EXPECT_EQ(data().getPosition().get("numHint").asNumber(), 3);
    mg = openLock();
    EXPECT_EQ(lights(*mg), only(4));
}

// Before the key turned part 1 nothing is written; a damaged or foreign record gives the start
// layout and one log line.
TEST_F(LockMGTest, aDamagedRecordGivesTheStartLayout) {
    struct Case {
        const char* what;
        std::function<void(Stored&)> damage;
    } cases[] = {
        {"a count beyond the list", [](Stored& s) { s.length = 3; }},
        {"a code that is no set",
         [](Stored& s) {
             s.polygons = {"1", "9"};
         }},
        {"a set twice",
         [](Stored& s) {
             s.polygons = {"4", "8"};
         }},
        {"too few links", [](Stored& s) { s.links = 42; }},
        {"a head out of the room", [](Stored& s) { s.x = 1e9; }},
        {"a light of six", [](Stored& s) { s.numHint = 5; }},
    };
    for (const Case& c : cases) {
        freshGame();
        Stored stored;
        stored.polygons = {"1", "2"};
        c.damage(stored);
        data().setPosition(stored.toValue());
        fw.log.lines.clear();
        auto mg = openLock();
        EXPECT_EQ(sets(*mg), (std::vector<std::string>{"1"})) << c.what;
        EXPECT_EQ(lights(*mg), only(1)) << c.what;
        EXPECT_NEAR(mg->getArrowX(), 279, 15) << c.what;
        EXPECT_EQ(std::count_if(
                      fw.log.lines.begin(), fw.log.lines.end(),
                      [](const std::string& l) { return l.find("stored position is left out") != std::string::npos; }),
                  1)
            << c.what;
        closeLock();
    }
    freshGame();
    openLock(false);
    closeLock();
    EXPECT_FALSE(data().getPosition().isRecord()) << "part 1 never turned";
}

// --- the chain and the pull ---

// A tap shorter than 250 ms picks the head up: it follows the pointer (raised by 60 px) until
// the next release on the room clip; a hold of 250 ms or more drops it at its release; a
// release off the room clip is not seen.
TEST_F(LockMGTest, aTapCarriesTheHeadAndAHoldDragsIt) {
    auto mg = openLock();
    startWithKey(*mg);
    fw.run(1000, kFrame);
    tapHead(*mg);
    EXPECT_TRUE(mg->isCarried());
    EXPECT_TRUE(mg->isPulling());
    EXPECT_TRUE(mg->headTaken());
    pointer(*mg, 330, 240);
    fw.run(1500, kFrame);
    EXPECT_NEAR(mg->getArrowX(), 330, 12);
    EXPECT_NEAR(mg->getArrowY(), 180, 12);
    release(*mg);
    EXPECT_FALSE(mg->isCarried());
    EXPECT_FALSE(mg->isPulling());

    // A hold: the pull lasts while held, the release after 250 ms ends it.
    pointer(*mg, mg->getArrowX(), mg->getArrowY());
    press(*mg);
    fw.run(200, kFrame);
    EXPECT_TRUE(mg->isPulling());
    fw.run(120, kFrame);
    release(*mg);
    EXPECT_FALSE(mg->isPulling());
    EXPECT_FALSE(mg->isCarried());

    // A release that lands elsewhere (the panel) is not seen; the next on the room ends a hold.
    pointer(*mg, mg->getArrowX(), mg->getArrowY());
    press(*mg);
    fw.run(kFrame, kFrame);
    platform::MouseEvent up(platform::MouseEvent::MOUSE_UP);
    fw.stage->dispatchEvent(up);
    EXPECT_TRUE(mg->isPulling());
    fw.run(400, kFrame);
    release(*mg);
    EXPECT_FALSE(mg->isPulling());
    EXPECT_FALSE(mg->isCarried());
}

// The head hits the walls: let go, it comes to rest on them and never inside one; the links
// pass through them, some of them lying across walls of set 1.
TEST_F(LockMGTest, theHeadHitsTheWallsAndTheLinksPassThem) {
    auto mg = openLock();
    startWithKey(*mg);
    fw.run(3000, kFrame);
    const double restY = mg->getArrowY();
    fw.run(1000, kFrame);
    EXPECT_NEAR(mg->getArrowY(), restY, 1) << "the head rests on a wall";
    size_t linksInWalls = 0;
    for (size_t row = 0; row < lock::WallPolygon::rowCount(1); ++row) {
        const auto q = lock::WallPolygon::corners(1, row);
        EXPECT_FALSE(insideQuad(q, mg->getArrowX(), mg->getArrowY()));
        for (const auto& link : mg->linkPoses())
            linksInWalls += insideQuad(q, (link.x + std::sin(link.angle)) * 30, (link.y - std::cos(link.angle)) * 30);
    }
    EXPECT_GT(linksInWalls, 0u);
}

// The road through the maze by a tap and the pointer alone: lights 1 to 5 in turn, the
// hallway's picture from "act_1" to "final", every part turned, out beyond x 970 and won 3 s
// later.
TEST_F(LockMGTest, theRoadThroughTheMazeReachesTheExit) {
    auto mg = openLock();
    startWithKey(*mg);
    fw.run(1000, kFrame);
    // The head rests below its start; it is picked up and brought back to the road's start.
    tapHead(*mg);
    ASSERT_TRUE(mg->isCarried());
    struct Milestone {
        size_t until;           // the road's point led to
        std::vector<bool> lit;  // the lights then
        const char* hallway;    // the hallway's picture then
    } milestones[] = {
        {6, only(1), "act_1"},  {15, only(2), "act_2"}, {18, only(3), "act_3"},
        {24, only(4), "act_4"}, {27, only(5), "act_4"}, {40, only(0), "final"},
    };
    size_t from = 0;
    std::string lastHallway;
    for (const Milestone& m : milestones) {
        lead(*mg, from, m.until);
        from = m.until;
        EXPECT_EQ(lights(*mg), m.lit) << "at road point " << m.until << ", head " << mg->getArrowX() << ", "
                                      << mg->getArrowY();
        EXPECT_EQ(hallwayLock(), m.hallway) << "at road point " << m.until;
    }
    lead(*mg, from, test::lock::ROAD.size() - 1);
    EXPECT_GT(mg->getArrowX(), LockMG::EXIT_X);
    EXPECT_TRUE(mg->winPending());
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(part(n), "final") << n;
    fw.run(3500, kFrame);
    EXPECT_TRUE(data().isSolved());
}

// Reopened with the key used, the lock starts at once: the head is picked up where it was left.
TEST_F(LockMGTest, reopenedTheHeadIsTakenWhereItWasLeft) {
    auto mg = openLock();
    startWithKey(*mg);
    tapHead(*mg);
    pointer(*mg, 330, 240);
    fw.run(1500, kFrame);
    release(*mg);
    fw.run(1500, kFrame);
    const double x = mg->getArrowX(), y = mg->getArrowY();
    closeLock();
    mg = openLock();
    EXPECT_NEAR(mg->getArrowX(), x, 3);
    EXPECT_NEAR(mg->getArrowY(), y, 3);
    EXPECT_TRUE(mg->headArmed());
    tapHead(*mg);
    EXPECT_TRUE(mg->isCarried());
    // Left while carried, by a way whose release the room never sees: reopened, nothing is
    // carried and the first tap picks the head up.
    closeLock();
    mg = openLock();
    EXPECT_FALSE(mg->isCarried());
    EXPECT_FALSE(mg->isPulling());
    tapHead(*mg);
    EXPECT_TRUE(mg->isCarried());
}

// The press's length decides on its release: under 250 ms the head is carried on, from 250 ms
// on it is let go.
TEST_F(LockMGTest, twoHundredFiftyMillisecondsTellATapFromAHold) {
    struct Case {
        double ms;
        bool carried;
    } cases[] = {{30, true}, {240, true}, {260, false}, {600, false}};
    auto mg = openLock();
    startWithKey(*mg);
    for (const Case& c : cases) {
        pointer(*mg, mg->getArrowX(), mg->getArrowY());
        press(*mg);
        EXPECT_TRUE(mg->isPulling()) << c.ms;
        fw.run(c.ms, 10);
        release(*mg);
        EXPECT_EQ(mg->isCarried(), c.carried) << c.ms;
        EXPECT_EQ(mg->isPulling(), c.carried) << c.ms;
        if (c.carried) release(*mg);  // the next release lets it go
        EXPECT_FALSE(mg->isPulling()) << c.ms;
        fw.run(500, kFrame);
    }
}

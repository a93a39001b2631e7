#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/support/RecordedLog.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "puzzleAdventure/minigames/birdFeeding/Bird.h"
#include "puzzleAdventure/minigames/birdFeeding/BirdFeedingData.h"
#include "puzzleAdventure/minigames/birdFeeding/BirdFeedingLayout.h"
#include "puzzleAdventure/minigames/birdFeeding/BirdFeedingMG.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/support/Packages.h"

namespace bf = puzzleAdventure::minigames::birdFeeding;
using bf::Bird;
using bf::BirdFeedingMG;
using platform::Value;
using puzzleAdventure::locations::LocationBase;

namespace {

constexpr int L = Bird::POSITION_ON_LEFT_FEEDER;
constexpr int R = Bird::POSITION_ON_RIGHT_FEEDER;
constexpr int B = Bird::POSITION_ON_BRANCH;

// The scene with the game's own geometry, so that the beam swings as in play: the beam
// "scales" and its stand, the feeders with their click areas, the eleven birds on the branch.
std::string birdsPackage() {
    std::string birds;
    for (int i = 0; i < bf::BIRD_COUNT; ++i)
        birds += "<child symbol=\"BirdClip\" name=\"bird" + std::to_string(i + 1) + "\" x=\"" +
                 std::to_string(bf::BRANCH_X + bf::BRANCH_STEP * i) + "\" y=\"" + std::to_string(bf::BRANCH_Y) + "\"/>";
    auto at = [](double x, double y) { return " x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\""; };
    return "<package name=\"mgBirdFeeding\" root=\"scene\">\n"
           "<shape class=\"Box\"><rect x=\"-20\" y=\"-40\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></shape>\n"
           "<shape class=\"Area\"><rect x=\"-240\" y=\"-60\" width=\"480\" height=\"250\" fill=\"#ffffff\"/></shape>\n"
           "<clip class=\"Thing\" frames=\"1\"><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"BirdClip\" frames=\"3\"><child symbol=\"Box\"/><action frame=\"1\" do=\"stop\"/></clip>\n"
           "<clip class=\"Hit\" frames=\"1\"><child symbol=\"Area\"/></clip>\n"
           "<clip class=\"Feeder\" frames=\"1\"><child symbol=\"Hit\" name=\"hit\"/></clip>\n"
           "<clip class=\"Anim\" frames=\"8\"><label name=\"initial\" frame=\"1\"/><label name=\"act_1\" frame=\"2\"/>"
           "<label name=\"final\" frame=\"7\"/><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Room\" frames=\"1\">"
           "<child symbol=\"Thing\" name=\"guard\"" +
           at(bf::SCALES_X, bf::SCALES_Y) + "/><child symbol=\"Thing\" name=\"scales\"" +
           at(bf::SCALES_X, bf::SCALES_Y) + "/><child symbol=\"Thing\" name=\"partScales\"" +
           at(bf::SCALES_X, bf::SCALES_Y) + "/><child symbol=\"Feeder\" name=\"feeder1\"" +
           at(bf::FEEDER1_X, bf::FEEDER_Y) + "/><child symbol=\"Feeder\" name=\"feeder2\"" +
           at(bf::FEEDER2_X, bf::FEEDER_Y) + "/>" + birds +
           "<child symbol=\"Thing\" name=\"back\"/><child symbol=\"Thing\" name=\"birdFeedingContainer\"/>"
           "<child symbol=\"Anim\" name=\"startAnim\"/><child symbol=\"Anim\" name=\"finalAnim\"/></clip>\n"
           "<clip class=\"scene\" frames=\"1\"><child symbol=\"Room\" name=\"room\"/></clip>\n"
           "</package>\n";
}

constexpr const char* kBirdsRoom = R"(<items>
    <itemToFind name="guard" eventsType="1"/>
    <buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton"/></buttons>
    <containers>
      <item name="birdFeedingContainer" class="puzzleAdventure.items.ActivatedItem"><activator>birdFood</activator>
        <state label="initial" activators=""/><state label="used" activators="birdFood"/>
        <onFound><action type="activateItem" target="startAnim" state="act_1"/></onFound></item>
    </containers>
    <items>
      <item name="guard" class="puzzleAdventure.items.MovedToInventoryItem"><addedItemName>guard</addedItemName></item>
      <item name="startAnim" class="puzzleAdventure.items.StatedItem" showHint="false">
        <state label="initial" nextStateActivator="unknown"/>
        <state label="act_1" executeAutomatical="true"/><state label="final"/></item>
      <item name="finalAnim" class="puzzleAdventure.items.StatedItem" showHint="false">
        <state label="initial" nextStateActivator="unknown"/>
        <state label="act_1" executeAutomatical="true"/><state label="final"/>
        <onFound><action type="enable" target="guard"/></onFound></item>
    </items>
  </items>)";

class BirdsServices : public puzzleAdventure::minigames::MinigameServices {
public:
    explicit BirdsServices(const LocationBase& owner) : real_(owner) {}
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

struct Place {
    int position, seat;
    bool operator==(const Place&) const = default;
};
using Places = std::vector<Place>;

Value stored(const Places& places) {
    Value list = Value::newList();
    for (const Place& p : places) {
        Value pair = Value::newList();
        pair.list()->push(Value(p.position));
        pair.list()->push(Value(p.seat));
        list.list()->push(pair);
    }
    Value position = Value::newRecord();
    position.set("savePosition", list);
    return position;
}

Places allOnBranch() { return Places(bf::BIRD_COUNT, Place{B, 0}); }

// Bird i's kind: 4, 3, 2, 2, 1, 3, 1, 4, 3, 1, 2. The split the reviewer names: left
// 4, 3, 3, 2, 1 and right 4, 3, 2, 2, 1, 1.
const std::vector<int> kLeft13 = {0, 1, 5, 2, 4};
const std::vector<int> kRight13 = {7, 8, 3, 10, 6, 9};

std::string describe(const Value& v) {
    if (auto* list = v.list()) {
        std::string out = "[";
        for (const Value& item : list->items()) out += describe(item) + ",";
        return out + "]";
    }
    if (auto* record = v.record()) {
        std::string out = "{";
        for (const auto& [key, value] : record->entries()) out += key + ":" + describe(value) + ",";
        return out + "}";
    }
    return v.asString();
}

class BirdFeedingMGTest : public ::testing::Test, public test::RoomsGame {
protected:
    BirdFeedingMGTest() {
        puzzleAdventure::tools::GameModeMgr::instance().setMode(puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL);
        puzzleAdventure::minigames::registerMinigameClasses();
        probe.running = true;
        dir.write("hall/package.xml", test::scenePackage("hall", {}));
        dir.write("mgBirdFeeding/package.xml", birdsPackage());
        put("hall", "<items/>");
        put("mgBirdFeeding", kBirdsRoom);
        put("inventory", R"(<inventory><i><item name="birdFood"/><item name="guard"/></i></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgBirdFeeding" swfPath="mgBirdFeeding" class="puzzleAdventure.minigames.birdFeeding.BirdFeedingMG"/>
          </rooms>)");
        withPanel();
        start();
    }

    void freshGame() {
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
    }
    std::shared_ptr<BirdFeedingMG> theGame() const {
        return std::dynamic_pointer_cast<BirdFeedingMG>(room("mgBirdFeeding"));
    }
    bf::BirdFeedingData& data() const { return dynamic_cast<bf::BirdFeedingData&>(*theGame()->getSaveData()); }

    std::shared_ptr<BirdFeedingMG> openGame(bool filled = true) {
        auto mg = theGame();
        services = std::make_shared<BirdsServices>(*mg);
        mg->setServices(services);
        if (filled) {
            data().setContainersFilled(true);
            if (auto start = item("mgBirdFeeding", "startAnim"); start && start->getCurrentLabelName() != "final")
                start->activateNextState(2);
        }
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("mgBirdFeeding");
        fw.run(1000);
        if (auto opened = theGame()) opened->setRandom([] { return 0.5; });
        return mg;
    }
    void closeGame() {
        theGame()->closeView();
        fw.run(1500);
    }
    static void click(const std::shared_ptr<platform::DisplayObject>& target) {
        platform::MouseEvent event(platform::MouseEvent::CLICK);
        target->dispatchEvent(event);
    }
    static void tapBird(const BirdFeedingMG& mg, int i) { click(mg.getBirds().at(i)->mc()); }
    static void tapFeeder(const BirdFeedingMG& mg, int side) { click(mg.feederHit(side)); }
    /// Sends branch bird i to a feeder.
    static void send(const BirdFeedingMG& mg, int i, int side) {
        tapBird(mg, i);
        tapFeeder(mg, side);
    }
    static Places places(const BirdFeedingMG& mg) {
        Places out;
        for (const auto& bird : mg.getBirds())
            out.push_back({bird->position, bird->position == B ? 0 : bird->feederPosition});
        return out;
    }
    /// The kinds on a feeder, largest first, from its seats.
    static std::vector<int> kinds(BirdFeedingMG& mg, int side) {
        std::vector<int> out;
        for (const Bird* bird : mg.seatsOf(side))
            if (bird) out.push_back(bird->type);
        std::sort(out.rbegin(), out.rend());
        return out;
    }
    /// Every seated bird says it sits on that side and seat, and every bird on a feeder sits there.
    static void expectSeatsAgree(BirdFeedingMG& mg, const std::string& what) {
        int seated = 0;
        for (int side : {L, R})
            for (int seat = 0; seat < bf::FEEDER_POS_COUNT; ++seat)
                if (const Bird* bird = mg.seatsOf(side)[seat]) {
                    ++seated;
                    EXPECT_EQ(bird->position, side) << what << ": seat " << seat;
                    EXPECT_EQ(bird->feederPosition, seat) << what << ": side " << side;
                }
        const int onFeeders = static_cast<int>(
            std::count_if(mg.getBirds().begin(), mg.getBirds().end(), [](const auto& b) { return b->position >= L; }));
        EXPECT_EQ(seated, onFeeders) << what;
    }
    std::string label(const char* name) const { return test::RoomsGame::label("mgBirdFeeding", name); }

    test::FakeGameProbe probe;
    test::InstalledProbe installed{probe};
    std::shared_ptr<BirdsServices> services;
};

}  // namespace

// Empty feeders weigh 2 and 1: the left side sinks to the beam's limit, and the test never holds.
TEST_F(BirdFeedingMGTest, emptyFeedersTipTheBeamLeft) {
    auto mg = openGame();
    ASSERT_EQ(mg->getBirds().size(), 11u);
    EXPECT_EQ(mg->feederMasses(), (std::array<double, 2>{2, 1}));
    fw.run(4000);
    EXPECT_NEAR(mg->beamAngle(), -10, 0.6);
    EXPECT_GT(mg->feederHeights()[0], mg->feederHeights()[1] + 60);
    EXPECT_FALSE(mg->isWon());
}

// The reviewer's split, sent by taps: the beam levels, the birds leave, the final animation
// plays and enables the guard, whose pickup completes the minigame.
TEST_F(BirdFeedingMGTest, theThirteenThirteenSplitLevelsAndWins) {
    auto mg = openGame();
    for (int i : kLeft13) send(*mg, i, L);
    for (int i : kRight13) send(*mg, i, R);
    EXPECT_EQ(services->count("SND332"), 11u);
    EXPECT_FALSE(mg->isWon()) << "not while birds fly";
    fw.run(6000);
    ASSERT_TRUE(mg->isWon());
    EXPECT_EQ(label("finalAnim"), "final");
    EXPECT_EQ(mg->seatCount(L) + mg->seatCount(R), 0);
    for (const auto& bird : mg->getBirds()) EXPECT_EQ(bird->position, Bird::POSITION_BEHIND_SCREEN);
    EXPECT_NEAR(mg->feederHeights()[0], mg->feederHeights()[1], 2.5);
    EXPECT_TRUE(mg->getItem("guard")->getEnabled());
    EXPECT_FALSE(data().isSolved()) << "the guard's pickup completes it";
}

// The level beam does not hang on the order or the pace of the sends: thirteen plays of 13 and
// 13 in other orders, at other paces and frame rates, level each time, also the play whose last
// landing comes while the beam swings away from level (it rests off level, and is settled again).
TEST_F(BirdFeedingMGTest, thirteenPlaysOfTheSplitLevelThirteenTimes) {
    std::mt19937 order(90);
    for (int play = 0; play < 13; ++play) {
        freshGame();
        auto mg = openGame();
        std::vector<std::pair<int, int>> sends;
        for (int i : play % 2 ? kLeft13 : kRight13) sends.push_back({i, play % 2 ? L : R});
        for (int i : play % 2 ? kRight13 : kLeft13) sends.push_back({i, play % 2 ? R : L});
        if (play > 1) std::shuffle(sends.begin(), sends.end(), order);
        const double step = 10 + 10 * (play % 4);  // 100 down to 25 frames a second
        for (const auto& [bird, side] : sends) {
            send(*mg, bird, side);
            fw.run(double(order() % 900), step);
        }
        for (int t = 0; t < 200 && !mg->isWon(); ++t) fw.run(100, step);
        EXPECT_TRUE(mg->isWon()) << "play " << play << " angle " << mg->beamAngle() << " masses "
                                 << mg->feederMasses()[0] << "/" << mg->feederMasses()[1] << " heights "
                                 << mg->feederHeights()[0] << "/" << mg->feederHeights()[1];
        closeGame();
    }
}

// Unequal loads never pass the test, even from the level start.
TEST_F(BirdFeedingMGTest, unequalLoadsNeverLevel) {
    // Left 4, 3, 3, 2, 1, 1 (14) and right 4, 3, 2, 2, 1 (12).
    Places p = allOnBranch();
    const std::vector<std::pair<int, int>> left = {{0, 0}, {1, 1}, {5, 2}, {2, 3}, {4, 4}, {6, 5}};
    const std::vector<std::pair<int, int>> right = {{7, 0}, {8, 1}, {3, 2}, {10, 3}, {9, 4}};
    for (auto [bird, seat] : left) p[bird] = {L, seat};
    for (auto [bird, seat] : right) p[bird] = {R, seat};
    data().setPosition(stored(p));
    auto mg = openGame();
    EXPECT_EQ(mg->feederMasses(), (std::array<double, 2>{15, 13}));
    fw.run(5000);
    EXPECT_FALSE(mg->isWon());
    EXPECT_NEAR(mg->beamAngle(), -10, 0.6);
}

// A seat is taken as the flight starts: a second bird sent before the first lands takes the next
// seat, and the first landing weighs both.
TEST_F(BirdFeedingMGTest, aSeatCountsFromTheFlightsStart) {
    auto mg = openGame();
    send(*mg, 0, L);  // a 4, near its seat
    send(*mg, 9, L);  // a 1, far from it
    EXPECT_EQ(mg->getBirds()[0]->feederPosition, 0);
    EXPECT_EQ(mg->getBirds()[9]->feederPosition, 1);
    EXPECT_EQ(mg->feederMasses(), (std::array<double, 2>{2, 1})) << "nothing landed yet";
    fw.run(400);
    ASSERT_FALSE(mg->getBirds()[0]->isFlying);
    ASSERT_TRUE(mg->getBirds()[9]->isFlying);
    EXPECT_EQ(mg->feederMasses(), (std::array<double, 2>{6, 1}));
}

// The third bird of a kind landing on a feeder sends the two others, in seat order, to the
// lowest free seats of the other feeder; the two kinds of 4 may rest together.
TEST_F(BirdFeedingMGTest, aThirdOfAKindSendsTwoAcross) {
    auto mg = openGame();
    for (int i : {1, 5}) send(*mg, i, L);  // two 3s
    send(*mg, 0, R);                       // a 4 on the right first
    fw.run(1500);
    send(*mg, 8, L);  // the third 3
    fw.run(3000);
    EXPECT_EQ(kinds(*mg, L), (std::vector<int>{3}));
    EXPECT_EQ(kinds(*mg, R), (std::vector<int>{4, 3, 3}));
    EXPECT_EQ(mg->getBirds()[1]->feederPosition, 1) << "the first of the two to the lowest free seat";
    EXPECT_EQ(mg->getBirds()[5]->feederPosition, 2);
    EXPECT_EQ(mg->feederMasses(), (std::array<double, 2>{4, 11}));
    expectSeatsAgree(*mg, "after the triple");
    for (int i : {7}) send(*mg, i, R);
    fw.run(2000);
    EXPECT_EQ(kinds(*mg, R), (std::vector<int>{4, 4, 3, 3}));
}

// The selection: a second bird on the same feeder, or with one of the two on the branch,
// deselects both and moves nothing; a selected feeder bird ignores feeder clicks; a click on a
// selected bird deselects it.
TEST_F(BirdFeedingMGTest, selectionsThatMoveNothing) {
    Places p = allOnBranch();
    p[0] = {L, 0};
    p[1] = {L, 1};
    p[2] = {R, 0};
    struct Case {
        const char* what;
        std::function<void(BirdFeedingMG&)> taps;
    } cases[] = {
        {"two on one feeder", [](BirdFeedingMG& mg) { tapBird(mg, 0), tapBird(mg, 1); }},
        {"a feeder bird and a branch bird", [](BirdFeedingMG& mg) { tapBird(mg, 0), tapBird(mg, 3); }},
        {"a feeder bird and a feeder click", [](BirdFeedingMG& mg) { tapBird(mg, 0), tapFeeder(mg, R); }},
        {"a bird clicked twice", [](BirdFeedingMG& mg) { tapBird(mg, 3), tapBird(mg, 3), tapFeeder(mg, R); }},
    };
    for (const Case& c : cases) {
        freshGame();
        data().setPosition(stored(p));
        auto mg = openGame();
        c.taps(*mg);
        fw.run(1500);
        EXPECT_EQ(places(*mg), p) << c.what;
        for (const auto& bird : mg->getBirds()) EXPECT_NE(bird->state, Bird::STATE_FLYING) << c.what;
        closeGame();
    }
}

// A swap of two birds on the two feeders, and triple moves: each bird's side follows its seat,
// so the stored places bring every bird back onto its own seat after a restart.
TEST_F(BirdFeedingMGTest, swapsAndTripleMovesComeBackOnTheirSeats) {
    auto mg = openGame();
    for (int i : {1, 5}) send(*mg, i, L);
    send(*mg, 0, R);
    fw.run(1500);
    send(*mg, 8, L);  // sends birds 1 and 5 right
    fw.run(2500);
    tapBird(*mg, 8);  // the left 3 with the right 4, a third 3 there: 1 and 5 come back
    tapBird(*mg, 0);
    fw.run(2500);
    EXPECT_EQ(mg->getBirds()[0]->position, L);
    EXPECT_EQ(mg->getBirds()[8]->position, R);
    EXPECT_EQ(kinds(*mg, L), (std::vector<int>{4, 3, 3}));
    expectSeatsAgree(*mg, "after the swap");
    const Places before = places(*mg);
    closeGame();
    restart();
    mg = openGame();
    EXPECT_EQ(places(*mg), before);
    expectSeatsAgree(*mg, "after the restart");
    EXPECT_EQ(mg->feederMasses(), (std::array<double, 2>{11, 4}));
}

// A click on a flying bird is not taken: the bird flies on and the other selection stays.
TEST_F(BirdFeedingMGTest, clicksOnFlyingBirdsAreIgnored) {
    auto mg = openGame();
    send(*mg, 9, L);
    tapBird(*mg, 3);
    services->sounds.clear();
    tapBird(*mg, 9);
    EXPECT_TRUE(mg->getBirds()[9]->isFlying);
    EXPECT_EQ(mg->getBirds()[9]->state, Bird::STATE_FLYING);
    EXPECT_EQ(services->count("SND331"), 0u);
    ASSERT_EQ(mg->selection().size(), 1u);
    tapFeeder(*mg, R);
    fw.run(2000);
    EXPECT_EQ(mg->getBirds()[3]->position, R);
    EXPECT_EQ(mg->getBirds()[9]->position, L);
    expectSeatsAgree(*mg, "after the flights");
}

// Replay and skip during flights: the flights stop first, so no landing runs on the seats the
// replay emptied or the skip arranged.
TEST_F(BirdFeedingMGTest, replayAndSkipStopTheFlightsFirst) {
    {
        auto mg = openGame();
        for (int i : {1, 5, 8}) send(*mg, i, L);
        fw.run(100);
        mg->replay();
        fw.run(3000);
        EXPECT_EQ(places(*mg), allOnBranch());
        EXPECT_EQ(mg->seatCount(L) + mg->seatCount(R), 0);
        EXPECT_EQ(mg->feederMasses(), (std::array<double, 2>{2, 1}));
        for (int i : {1, 5, 8}) {
            EXPECT_EQ(mg->getBirds()[i]->mc()->x(), bf::BRANCH_X + bf::BRANCH_STEP * i) << i;
            EXPECT_EQ(mg->getBirds()[i]->mc()->y(), bf::BRANCH_Y) << i;
        }
        send(*mg, 1, R);
        fw.run(1500);
        EXPECT_EQ(mg->getBirds()[1]->position, R) << "the feeders take birds again";
        closeGame();
    }
    freshGame();
    auto mg = openGame();
    for (int i : {1, 5}) send(*mg, i, L);
    fw.run(1500);
    send(*mg, 8, L);  // its landing would send two 3s across
    fw.run(100);
    mg->skipGame();
    fw.run(4000);
    ASSERT_TRUE(mg->isWon());
}

// Skip from any legal arrangement ends with left 4, 3, 2, 2, 1, 1 and right 4, 3, 3, 2, 1, and wins.
TEST_F(BirdFeedingMGTest, theSkipArrangesEveryLegalLayoutAndWins) {
    auto layout = [](std::initializer_list<std::pair<int, Place>> moved) {
        Places p = allOnBranch();
        for (const auto& [bird, place] : moved) p[bird] = place;
        return p;
    };
    struct Case {
        const char* what;
        Places start;
    } cases[] = {
        {"all on the branch", allOnBranch()},
        {"a few each side", layout({{0, {L, 0}}, {1, {L, 1}}, {9, {R, 0}}, {2, {R, 1}}})},
        {"both 4s left, a 3 right", layout({{0, {L, 0}}, {7, {L, 1}}, {5, {R, 3}}})},
        {"all on feeders, unequal", layout({{0, {L, 0}},
                                            {1, {L, 1}},
                                            {5, {L, 2}},
                                            {2, {L, 3}},
                                            {4, {L, 4}},
                                            {6, {L, 5}},
                                            {7, {R, 0}},
                                            {8, {R, 1}},
                                            {3, {R, 2}},
                                            {10, {R, 3}},
                                            {9, {R, 4}}})},
        {"eight on the right",
         layout(
             {{0, {R, 0}}, {7, {R, 1}}, {1, {R, 2}}, {5, {R, 3}}, {2, {R, 4}}, {3, {R, 5}}, {4, {R, 6}}, {6, {R, 7}}})},
    };
    for (const Case& c : cases) {
        freshGame();
        data().setPosition(stored(c.start));
        auto mg = openGame();
        ASSERT_EQ(places(*mg), c.start) << c.what;
        mg->skipGame();
        EXPECT_EQ(kinds(*mg, L), (std::vector<int>{4, 3, 2, 2, 1, 1})) << c.what;
        EXPECT_EQ(kinds(*mg, R), (std::vector<int>{4, 3, 3, 2, 1})) << c.what;
        expectSeatsAgree(*mg, c.what);
        fw.run(5000);
        EXPECT_TRUE(mg->isWon()) << c.what;
        closeGame();
    }
}

// The record: a pair [place, seat] a bird; read back in the store's form of texts in records.
TEST_F(BirdFeedingMGTest, theStoredPlacesAndTheirStoreForm) {
    auto mg = openGame();
    send(*mg, 0, L);
    send(*mg, 1, R);
    fw.run(1500);
    closeGame();
    const auto pairs = puzzleAdventure::data::RecordList::entries(data().getPosition().get("savePosition"), 20);
    ASSERT_EQ(pairs.size(), 11u);
    EXPECT_EQ(puzzleAdventure::data::RecordList::numbers(pairs[0], 2), (std::vector<double>{0, 0}));
    EXPECT_EQ(puzzleAdventure::data::RecordList::numbers(pairs[1], 2), (std::vector<double>{1, 0}));
    EXPECT_EQ(puzzleAdventure::data::RecordList::numbers(pairs[2], 2), (std::vector<double>{-1, 0}));
    Value texts = Value::newRecord();
    Places p = allOnBranch();
    p[4] = {R, 6};
    for (size_t i = 0; i < p.size(); ++i) {
        Value pair = Value::newRecord();
        pair.set("0", Value(std::to_string(p[i].position)));
        pair.set("1", Value(std::to_string(p[i].seat)));
        texts.set(std::to_string(i), pair);
    }
    Value position = Value::newRecord();
    position.set("savePosition", texts);
    data().setPosition(position);
    mg = openGame();
    EXPECT_EQ(places(*mg), p);
    EXPECT_EQ(mg->feederMasses(), (std::array<double, 2>{1, 2}));
}

// A damaged record gives every bird on the branch and one log line; the birds play on.
TEST_F(BirdFeedingMGTest, aDamagedRecordGivesTheBranch) {
    auto with = [](int bird, Value pair) {
        Value v = stored(allOnBranch());
        v.get("savePosition").list()->items()[bird] = pair;
        return v;
    };
    auto pair = [](Value a, Value b) {
        Value p = Value::newList();
        p.list()->push(a);
        p.list()->push(b);
        return p;
    };
    Places nine = allOnBranch();
    for (int i = 0; i < 9; ++i) nine[i] = {L, i};
    Places twice = allOnBranch();
    twice[0] = {L, 3};
    twice[1] = {L, 3};
    struct Case {
        const char* what;
        std::function<Value()> make;
    } cases[] = {
        {"ten birds",
         [] {
             return stored(Places(10, Place{B, 0}));
         }},
        {"twelve birds",
         [] {
             return stored(Places(12, Place{B, 0}));
         }},
        {"a text", [&] { return with(3, pair(Value("x"), Value(0))); }},
        {"a place of 5", [&] { return with(3, pair(Value(5), Value(0))); }},
        {"a seat of 9", [&] { return with(3, pair(Value(L), Value(9))); }},
        {"half a seat", [&] { return with(3, pair(Value(L), Value(1.5))); }},
        {"flown away before the end", [&] { return with(3, pair(Value(-2), Value(-1))); }},
        {"two on one seat", [&] { return stored(twice); }},
        {"nine on a feeder", [&] { return stored(nine); }},
    };
    for (const Case& c : cases) {
        freshGame();
        data().setPosition(c.make());
        test::RecordedLog log;
        auto mg = openGame();
        EXPECT_EQ(places(*mg), allOnBranch()) << c.what;
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                [](const std::string& l) { return l.find("stored position") != std::string::npos; }),
                  1)
            << c.what;
        send(*mg, 0, L);
        fw.run(1500);
        EXPECT_EQ(mg->getBirds()[0]->position, L) << "plays on: " << c.what;
        closeGame();
    }
}

// Leaving during the end sequence stores every bird as gone and the final animation at its end:
// the next entry shows the guard ready and no birds, and plays the settle sound once.
TEST_F(BirdFeedingMGTest, leavingDuringTheEndSequence) {
    auto mg = openGame();
    for (int i : kLeft13) send(*mg, i, L);
    for (int i : kRight13) send(*mg, i, R);
    for (int t = 0; t < 100 && !mg->isWon(); ++t) fw.run(50);
    ASSERT_TRUE(mg->isWon());
    ASSERT_NE(label("finalAnim"), "final");
    closeGame();
    EXPECT_EQ(label("finalAnim"), "final");
    mg = openGame();
    EXPECT_FALSE(mg->isWon());
    for (const auto& bird : mg->getBirds()) EXPECT_FALSE(bird->mc()->visible());
    EXPECT_TRUE(mg->getItem("guard")->getEnabled());
    EXPECT_FALSE(mg->playArmed());
    EXPECT_EQ(services->count("SND333"), 1u) << "the masses are set once more, and nothing moves";
}

// From the extras: the play starts at once, a win closes at once, and the stored game is as it was.
TEST_F(BirdFeedingMGTest, aWinInFreeModeClosesAtOnceAndChangesNothing) {
    auto mg = openGame();
    send(*mg, 0, L);
    fw.run(1500);
    closeGame();
    restart();
    auto stored = [] {
        std::string out;
        for (unsigned type = 0; type < 64; ++type) {
            Value v = Value::newRecord();
            sdk::managers::SaveMgr::GetInstance().LoadData(type, v, "settings0");
            out += describe(v) + "\n";
        }
        return out;
    };
    const std::string before = stored();
    ASSERT_NE(before.find("savePosition"), std::string::npos);
    probe.free = true;
    probe.running = false;
    restart();
    mg = openGame(false);
    ASSERT_TRUE(mg->isOpen());
    ASSERT_TRUE(mg->playArmed());
    EXPECT_EQ(places(*mg), allOnBranch());
    for (int i : kLeft13) send(*mg, i, L);
    for (int i : kRight13) send(*mg, i, R);
    fw.run(8000);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_NE(label("finalAnim"), "final");
    probe.free = false;
    probe.running = true;
    restart();
    EXPECT_EQ(stored(), before);
    EXPECT_FALSE(data().isSolved());
}

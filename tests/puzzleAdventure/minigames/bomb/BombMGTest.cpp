#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/support/RecordedLog.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "puzzleAdventure/minigames/StoryFinale.h"
#include "puzzleAdventure/minigames/bomb/BombData.h"
#include "puzzleAdventure/minigames/bomb/BombLayout.h"
#include "puzzleAdventure/minigames/bomb/BombMG.h"
#include "puzzleAdventure/minigames/bomb/GameFieldBomb.h"
#include "puzzleAdventure/minigames/bomb/ItemBomb.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/support/Packages.h"

namespace bomb = puzzleAdventure::minigames::bomb;
using bomb::BombMG;
using platform::Value;
using puzzleAdventure::locations::LocationBase;

namespace {

constexpr double kCell = 100;
// The framework's award for any minigame won by play.
constexpr int kMinigamer = 5;

// The story room that plays the end: it only counts how often it was told.
class FakeMind : public LocationBase, public puzzleAdventure::minigames::StoryFinale {
public:
    void playVideoOnFinalGamePassed() override { ++outros; }
    int outros = 0;
};

// The game's own services, but the sounds and analytics are recorded, the award pop-ups show
// while the test says so, and the story room is the fake mind. Awards go on to the probe, where
// the base's minigamer award lands too, so their order is seen whole.
class BombServices : public puzzleAdventure::minigames::MinigameServices {
public:
    BombServices(const LocationBase& owner, std::shared_ptr<FakeMind> mind) : real_(owner), mind_(std::move(mind)) {}
    std::shared_ptr<LocationBase> room(const std::string& id) const override {
        return id == BombMG::FINAL_LOCATION ? mind_ : real_.room(id);
    }
    puzzleAdventure::gamePanel::GamePanelLogic* panel() const override { return real_.panel(); }
    Sound playSound(const std::string& id) override {
        sounds.push_back(id);
        return {};
    }
    puzzleAdventure::data::FullSave* profile() const override { return real_.profile(); }
    void addAchievement(int id) override { real_.addAchievement(id); }
    bool awardShowing() const override { return awardsShowing; }
    void reportGameEvent(const std::string& eventId, const std::optional<std::string>& param) override {
        events.push_back(eventId + (param ? " " + *param : ""));
    }
    bool gameRunning() const override { return real_.gameRunning(); }
    void callLater(double delayMs, std::function<void()> fn, const platform::Lifetime& guard) override {
        real_.callLater(delayMs, std::move(fn), guard);
    }
    puzzleAdventure::tools::PropertyChanger& tweens() override { return real_.tweens(); }

    size_t count(const std::string& event) const { return std::count(events.begin(), events.end(), event); }

    std::vector<std::string> sounds, events;
    bool awardsShowing = false;

private:
    puzzleAdventure::minigames::GameMinigameServices real_;
    std::shared_ptr<FakeMind> mind_;
};

// The bomb's scene: the field "gameContainer" at (340, 190), 300 x 300, its plates 100 x 100
// centred on their start cells at 180 degrees; the cover, the seam and the final animation.
std::string bombPackage() {
    std::string plates;
    for (int i = 0; i < bomb::ITEMS_VALUE; ++i)
        plates += "<child symbol=\"Plate\" name=\"item" + std::to_string(i) + "\" x=\"" +
                  std::to_string(bomb::START_CELLS[i][0] * kCell + kCell / 2) + "\" y=\"" +
                  std::to_string(bomb::START_CELLS[i][1] * kCell + kCell / 2) + "\" rotation=\"180\"/>";
    return "<package name=\"mgBomb\" root=\"mgBombScene\">\n"
           "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></shape>\n"
           "<shape class=\"Face\"><rect x=\"-50\" y=\"-50\" width=\"100\" height=\"100\" fill=\"#00ff00\"/></shape>\n"
           "<shape class=\"Back\"><rect x=\"0\" y=\"0\" width=\"300\" height=\"300\" fill=\"#000000\"/></shape>\n"
           "<clip class=\"Thing\" frames=\"1\"><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Anim\" frames=\"8\"><label name=\"initial\" frame=\"1\"/><label name=\"act_1\" frame=\"2\"/>"
           "<label name=\"final\" frame=\"7\"/><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Plate\" frames=\"2\"><child symbol=\"Face\"/></clip>\n"
           "<clip class=\"Field\" frames=\"1\"><child symbol=\"Back\" name=\"back\"/>" +
           plates +
           "</clip>\n"
           "<clip class=\"Room\" frames=\"1\"><child symbol=\"Field\" name=\"gameContainer\" x=\"340\" y=\"190\"/>"
           "<child symbol=\"Thing\" name=\"back\"/><child symbol=\"Thing\" name=\"bombContainer\"/>"
           "<child symbol=\"Anim\" name=\"coverAnim\"/><child symbol=\"Anim\" name=\"finalAnim\"/></clip>\n"
           "<clip class=\"mgBombScene\" frames=\"1\"><child symbol=\"Room\" name=\"room\"/></clip>\n"
           "</package>\n";
}

constexpr const char* kBombRoom = R"(<items><map>false</map>
    <buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton"/></buttons>
    <containers>
      <item name="bombContainer" class="puzzleAdventure.items.ActivatedItem"><activator>weld</activator>
        <state label="initial" activators=""/><state label="used" activators="weld"/></item>
    </containers>
    <items>
      <item name="coverAnim" class="puzzleAdventure.items.StatedItem" showHint="false"><state label="initial"/>
        <state label="act_1" executeAutomatical="true"/><state label="final"/></item>
      <item name="finalAnim" class="puzzleAdventure.items.StatedItem" showHint="false"><state label="initial"/>
        <state label="act_1" executeAutomatical="true"/><state label="final"/></item>
    </items>
    <items/>
  </items>)";

// The twenty clicks that win from the start layout.
constexpr std::array<int, 20> kWinningClicks = {6, 7, 5, 0, 1, 5, 3, 4, 0, 3, 4, 2, 7, 4, 5, 1, 3, 5, 2, 7};

struct Place {
    int column, row;
    double angle;
    bool operator==(const Place&) const = default;
};

Value list(std::initializer_list<Value> values) {
    Value out = Value::newList();
    for (const Value& v : values) out.list()->push(v);
    return out;
}

// A stored position in the record's own form: matrix rows, [x, y] per plate, angles.
struct Stored {
    std::vector<std::vector<double>> matrix;
    std::vector<std::array<int, 2>> cells;  // each plate's cell, turned into its centre
    std::vector<double> rotations;

    Value toValue() const {
        Value m = Value::newList(), coords = Value::newList(), angles = Value::newList();
        for (const auto& row : matrix) {
            Value cells = Value::newList();
            for (double c : row) cells.list()->push(Value(c));
            m.list()->push(cells);
        }
        for (const auto& cell : cells)
            coords.list()->push(list({Value(cell[0] * kCell + kCell / 2), Value(cell[1] * kCell + kCell / 2)}));
        for (double a : rotations) angles.list()->push(Value(a));
        Value position = Value::newRecord();
        position.set("matrix", m);
        position.set("coords", coords);
        position.set("rotations", angles);
        return position;
    }
};

// Every plate on its final cell but plate 7, which stands below it at angle 0: one click on
// plate 7 takes it up, at 90. Plate 0 rests at -180, which counts as 0.
Stored nearWin(double plate3Angle) {
    Stored s;
    s.matrix = {{1, 1, 1}, {1, 1, 0}, {1, 1, 1}};
    for (const auto& goal : bomb::FIN_POSITIONS) {
        s.cells.push_back({goal.column, goal.row});
        s.rotations.push_back(goal.orientation == 0 ? 180 : -90);
    }
    s.rotations[0] = -180;
    s.rotations[3] = plate3Angle;
    s.cells[7] = {2, 2};
    s.rotations[7] = 0;
    return s;
}

class BombMGTest : public ::testing::Test, public test::RoomsGame {
protected:
    BombMGTest() {
        puzzleAdventure::tools::GameModeMgr::instance().setMode(puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL);
        puzzleAdventure::minigames::registerMinigameClasses();
        probe.running = true;
        dir.write("hall/package.xml", test::scenePackage("hall", {}));
        dir.write("mgBomb/package.xml", bombPackage());
        put("hall", "<items/>");
        put("mgBomb", kBombRoom);
        put("inventory", R"(<inventory><i><item name="weld"/></i></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgBomb" swfPath="mgBomb" class="puzzleAdventure.minigames.bomb.BombMG"/>
          </rooms>)");
        put("bookEvents",
            R"(<events><minigameComplete><location id="mgBomb" pageId="vOutro"/></minigameComplete></events>)");
        pages_ = sdk::managers::GlobalEventMgr::GetInstance().listen("add_book_page", owner_,
                                                                     [this](platform::Event&) { ++pages; });
        withPanel();
        start();
    }

    /// A new game on a new profile.
    void freshGame() {
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
    }
    std::shared_ptr<BombMG> theBomb() const { return std::dynamic_pointer_cast<BombMG>(room("mgBomb")); }
    bomb::BombData& data() const { return dynamic_cast<bomb::BombData&>(*theBomb()->getSaveData()); }

    /// Hands the bomb the test's services and opens it, its cover welded open unless told not.
    std::shared_ptr<BombMG> openBomb(bool filled = true) {
        auto mg = theBomb();
        services = std::make_shared<BombServices>(*mg, mind);
        mg->setServices(services);
        if (filled) data().setContainersFilled(true);
        changes_ = mg->listen(LocationBase::AVAILABILITY_CHANGED, owner_, [this](platform::Event&) { ++changes; });
        wins_ = mg->listen(puzzleAdventure::minigames::MinigameBase::MINIGAME_WIN, owner_,
                           [this](platform::Event&) { ++wins; });
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("mgBomb");
        fw.run(1000);
        return mg;
    }
    /// A tap on plate i, and the time for its move.
    void tap(const BombMG& mg, int i, double wait = 600) {
        const auto& clip = mg.getItems().at(i)->getContent();
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        clip->dispatchEvent(click);
        fw.run(wait);
    }
    /// Each plate's cell from its clip's place in the field, and its angle.
    static std::vector<Place> places(const BombMG& mg) {
        std::vector<Place> out;
        for (const auto& plate : mg.getItems()) {
            const auto& clip = plate->getContent();
            out.push_back({static_cast<int>((clip->x() - kCell / 2) / kCell),
                           static_cast<int>((clip->y() - kCell / 2) / kCell), plate->angle()});
        }
        return out;
    }
    static std::vector<Place> startPlaces() {
        std::vector<Place> out;
        for (const auto& cell : bomb::START_CELLS) out.push_back({cell[0], cell[1], 180});
        return out;
    }
    static std::vector<std::vector<int>> freshMatrix() { return {{1, 1, 1}, {1, 1, 1}, {0, 1, 1}}; }
    static bool allEnabled(const BombMG& mg) {
        return std::all_of(mg.getItems().begin(), mg.getItems().end(), [](const auto& p) { return p->enable; });
    }
    std::string finalAnim() const {
        auto item = std::dynamic_pointer_cast<puzzleAdventure::items::StatedItem>(theBomb()->getItem("finalAnim"));
        return item ? item->getCurrentLabelName() : "(none)";
    }
    bool solved() const { return data().isSolved(); }

    test::FakeGameProbe probe;
    test::InstalledProbe installed{probe};
    std::shared_ptr<FakeMind> mind = std::make_shared<FakeMind>();
    std::shared_ptr<BombServices> services;
    int changes = 0, wins = 0, pages = 0;
    platform::EventDispatcher owner_;
    platform::ListenerHandle changes_, wins_, pages_;
};

}  // namespace

// The twenty clicks win on the twentieth: every move sounds, the win gives the minigamer award
// (the framework's bookkeeping), the expert's and then the perfectionist's, the game complete
// and "logGameCompleted" once; the final animation plays, then the closing tells the mind.
TEST_F(BombMGTest, theTwentyClicksWinFromTheStartLayout) {
    auto mg = openBomb();
    ASSERT_EQ(mg->getItems().size(), 8u);
    ASSERT_EQ(places(*mg), startPlaces());
    for (size_t k = 0; k + 1 < kWinningClicks.size(); ++k) {
        tap(*mg, kWinningClicks[k]);
        ASSERT_FALSE(mg->isWon()) << "click " << k + 1;
    }
    tap(*mg, kWinningClicks.back());
    EXPECT_TRUE(mg->isWon());
    EXPECT_EQ(std::count(services->sounds.begin(), services->sounds.end(), "SND386"), 20);
    EXPECT_EQ(probe.achievements, (std::vector<int>{kMinigamer, BombMG::EXPERT_MINIGAMER, BombMG::PERFECTIONIST}));
    EXPECT_TRUE(record->isGameComplete());
    EXPECT_EQ(services->count("logGameCompleted"), 1u);
    EXPECT_EQ(finalAnim(), "act_1");
    EXPECT_EQ(mind->outros, 0) << "not before the final animation has ended";
    fw.run(3000);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(mind->outros, 1);
}

// A profile that skipped an earlier minigame gets the perfectionist's award alone.
TEST_F(BombMGTest, anEarlierSkipTakesTheExpertAwardAway) {
    record->setSkip(true);
    data().setPosition(nearWin(90).toValue());
    auto mg = openBomb();
    tap(*mg, 7);
    ASSERT_TRUE(mg->isWon());
    EXPECT_EQ(probe.achievements, (std::vector<int>{kMinigamer, BombMG::PERFECTIONIST}));
}

// The win's bookkeeping runs with a played win, and once: solved, "availabilityChanged", the
// journal's page, the minigamer award; the final animation's end adds nothing.
TEST_F(BombMGTest, aPlayedWinMarksTheBombSolved) {
    data().setPosition(nearWin(90).toValue());
    auto mg = openBomb();
    tap(*mg, 7);
    ASSERT_TRUE(mg->isWon());
    EXPECT_TRUE(solved());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pages, 1);
    fw.run(3000);
    ASSERT_FALSE(mg->isOpen());
    EXPECT_TRUE(solved());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(std::count(probe.achievements.begin(), probe.achievements.end(), kMinigamer), 1);
}

// All plates on their final cells wins only when each stands its own way: 90 and -90 count for
// a quarter-turned plate, 180 and 0 do not.
TEST_F(BombMGTest, theWinNeedsEveryPlateStandingItsOwnWay) {
    struct Case {
        double plate3;
        bool wins;
    } cases[] = {{90, true}, {-90, true}, {180, false}, {0, false}};
    for (const Case& c : cases) {
        freshGame();
        data().setPosition(nearWin(c.plate3).toValue());
        auto mg = openBomb();
        tap(*mg, 7);
        EXPECT_EQ(mg->isWon(), c.wins) << c.plate3;
        EXPECT_EQ(services->count("logGameCompleted"), c.wins ? 1u : 0u) << c.plate3;
        mg->closeView();
        fw.run(1500);
    }
}

// A plate with no empty neighbour moves nothing and sounds nothing, and every plate answers at
// once: then the one beside the empty cell moves. The edge plates never look beyond the field.
TEST_F(BombMGTest, aPlateWithoutAnEmptyNeighbourStaysStill) {
    auto mg = openBomb();
    for (int plate : {0, 2, 3, 4, 5, 7}) {
        tap(*mg, plate);
        EXPECT_EQ(places(*mg), startPlaces()) << "plate " << plate;
        EXPECT_EQ(mg->getField()->matrix, freshMatrix()) << "plate " << plate;
        EXPECT_TRUE(allEnabled(*mg)) << "plate " << plate;
        EXPECT_FALSE(mg->isAnimationRunning()) << "plate " << plate;
    }
    EXPECT_TRUE(services->sounds.empty());
    tap(*mg, 6);
    EXPECT_EQ(places(*mg)[6], (Place{0, 2, -90}));
    EXPECT_EQ(services->sounds, (std::vector<std::string>{"SND386"}));
    EXPECT_EQ(mg->getField()->matrix, (std::vector<std::vector<int>>{{1, 1, 1}, {1, 1, 1}, {1, 0, 1}}));
}

// A click during a move is ignored: the moving plate goes one cell, the other stays.
TEST_F(BombMGTest, clicksDuringAMoveAreIgnored) {
    auto mg = openBomb();
    tap(*mg, 6, 100);
    ASSERT_TRUE(mg->isAnimationRunning());
    tap(*mg, 6, 100);
    tap(*mg, 1, 500);
    EXPECT_FALSE(mg->isAnimationRunning());
    EXPECT_EQ(places(*mg)[6], (Place{0, 2, -90}));
    EXPECT_EQ(places(*mg)[1], (Place{0, 1, 180}));
    EXPECT_EQ(services->sounds.size(), 1u);
}

// Each move turns a quarter clockwise within -180..180: 180 shows -90, then 0, 90, 180 again.
TEST_F(BombMGTest, eachMoveTurnsTheAngleAQuarterWithinHalfACircle) {
    auto mg = openBomb();
    const double expected[] = {-90, 0, 90, 180};
    for (double angle : expected) {
        tap(*mg, 6);  // back and forth between the bottom row's left two cells
        EXPECT_EQ(mg->getItems()[6]->angle(), angle);
        EXPECT_EQ(mg->getItems()[6]->getContent()->rotation(), angle);
    }
}

// Stored 180 and -180 stay as they were set, through the opening and the next save.
TEST_F(BombMGTest, storedHalfTurnsStayAsSet) {
    Stored s;
    s.matrix = {{1, 1, 1}, {1, 1, 1}, {0, 1, 1}};
    for (const auto& cell : bomb::START_CELLS) s.cells.push_back(cell);
    s.rotations = {-180, 180, 180, -180, 180, 180, 180, 180};
    data().setPosition(s.toValue());
    auto mg = openBomb();
    EXPECT_EQ(mg->getItems()[0]->angle(), -180);
    EXPECT_EQ(mg->getItems()[1]->angle(), 180);
    tap(*mg, 6);
    const Value rotations = data().getPosition().get("rotations");
    ASSERT_TRUE(rotations.list());
    EXPECT_EQ(rotations.list()->items()[0].asNumber(), -180);
    EXPECT_EQ(rotations.list()->items()[3].asNumber(), -180);
    EXPECT_EQ(rotations.list()->items()[6].asNumber(), -90);
}

// Three moves, a quit and a new game from storage: the plates, their angles and the empty cell
// as they were.
TEST_F(BombMGTest, threeMovesComeBackAfterARestart) {
    auto mg = openBomb();
    for (int plate : {6, 7, 5}) tap(*mg, plate);
    const std::vector<Place> before = places(*mg);
    const auto matrix = mg->getField()->matrix;
    ASSERT_NE(before, startPlaces());
    mg->closeView();
    fw.run(1500);
    restart();
    mg = openBomb();
    EXPECT_EQ(places(*mg), before);
    EXPECT_EQ(mg->getField()->matrix, matrix);
    EXPECT_EQ(matrix, (std::vector<std::vector<int>>{{1, 0, 1}, {1, 1, 1}, {1, 1, 1}}));
}

// A move still running at the closing is dropped: the record keeps the position before it.
TEST_F(BombMGTest, aMoveCutShortByTheClosingIsNotSaved) {
    auto mg = openBomb();
    tap(*mg, 6);
    tap(*mg, 7, 100);
    mg->closeView();
    fw.run(1500);
    restart();
    mg = openBomb();
    EXPECT_EQ(places(*mg)[6], (Place{0, 2, -90}));
    EXPECT_EQ(places(*mg)[7], (Place{1, 1, 180}));
}

// Skip: the game complete, "logGameCompleted" and the mind's end at once, solved, none of the
// bomb's awards, no final animation, the plates where they stood.
TEST_F(BombMGTest, theSkipEndsTheStoryWithoutTheBombsAwards) {
    auto mg = openBomb();
    tap(*mg, 6);
    mg->skipGame();
    EXPECT_TRUE(record->isGameComplete());
    EXPECT_EQ(services->count("logGameCompleted"), 1u);
    EXPECT_TRUE(solved());
    EXPECT_EQ(mind->outros, 1);
    EXPECT_NE(finalAnim(), "act_1");
    for (int id : {BombMG::PERFECTIONIST, BombMG::EXPERT_MINIGAMER})
        EXPECT_EQ(std::count(probe.achievements.begin(), probe.achievements.end(), id), 0) << id;
    const Value coords = data().getPosition().get("coords");
    ASSERT_TRUE(coords.list());
    EXPECT_EQ(coords.list()->items()[6].list()->items()[0].asNumber(), 50) << "plate 6 stays moved";
}

// Replay during a move or after the win changes nothing; otherwise it brings the start layout
// back and saves it.
TEST_F(BombMGTest, replayOnlyWhenIdle) {
    auto mg = openBomb();
    tap(*mg, 6);
    tap(*mg, 7, 100);
    mg->replay();
    fw.run(500);
    EXPECT_EQ(places(*mg)[6], (Place{0, 2, -90})) << "during a move";
    EXPECT_EQ(places(*mg)[7], (Place{1, 2, -90}));
    mg->replay();
    EXPECT_EQ(places(*mg), startPlaces());
    EXPECT_EQ(mg->getField()->matrix, freshMatrix());
    EXPECT_EQ(data().getPosition().get("coords").list()->items()[6].list()->items()[0].asNumber(), 150);

    mg->closeView();
    fw.run(1500);
    data().setPosition(nearWin(90).toValue());
    mg = openBomb();
    tap(*mg, 7);
    ASSERT_TRUE(mg->isWon());
    const auto won = places(*mg);
    mg->replay();
    EXPECT_EQ(places(*mg), won) << "after the win";
}

// A damaged stored position gives the start layout and one log line; the plates play on.
TEST_F(BombMGTest, aDamagedPositionGivesTheStartLayout) {
    const Stored good = [] {
        Stored s;
        s.matrix = {{1, 1, 1}, {1, 1, 1}, {1, 0, 1}};
        for (const auto& cell : bomb::START_CELLS) s.cells.push_back(cell);
        s.cells[6] = {0, 2};
        s.rotations.assign(8, 180);
        s.rotations[6] = -90;
        return s;
    }();
    struct Case {
        const char* what;
        std::function<Value()> make;
    } cases[] = {
        {"no angles",
         [&] {
             Value v = good.toValue();
             v.record()->remove("rotations");
             return v;
         }},
        {"no places",
         [&] {
             Value v = good.toValue();
             v.record()->remove("coords");
             return v;
         }},
        {"no matrix",
         [&] {
             Value v = good.toValue();
             v.record()->remove("matrix");
             return v;
         }},
        {"seven angles",
         [&] {
             Stored s = good;
             s.rotations.pop_back();
             return s.toValue();
         }},
        {"nine places",
         [&] {
             Stored s = good;
             s.cells.push_back({2, 2});
             return s.toValue();
         }},
        {"two rows",
         [&] {
             Stored s = good;
             s.matrix.pop_back();
             return s.toValue();
         }},
        {"a row of four",
         [&] {
             Stored s = good;
             s.matrix[0].push_back(1);
             return s.toValue();
         }},
        {"a cell of 2",
         [&] {
             Stored s = good;
             s.matrix[0][0] = 2;
             return s.toValue();
         }},
        {"an angle of 45",
         [&] {
             Stored s = good;
             s.rotations[2] = 45;
             return s.toValue();
         }},
        {"an angle of 270",
         [&] {
             Stored s = good;
             s.rotations[2] = 270;
             return s.toValue();
         }},
        {"a place NaN",
         [&] {
             Value v = good.toValue();
             v.get("coords").list()->items()[3] = list({Value("NaN"), Value(50.0)});
             return v;
         }},
        {"no empty cell",
         [&] {
             Stored s = good;
             s.matrix[2][1] = 1;
             return s.toValue();
         }},
        {"two empty cells",
         [&] {
             Stored s = good;
             s.matrix[0][0] = 0;
             return s.toValue();
         }},
        {"two plates on one cell",
         [&] {
             Stored s = good;
             s.cells[1] = s.cells[0];
             return s.toValue();
         }},
        {"a plate on the empty cell",
         [&] {
             Stored s = good;
             s.cells[6] = {1, 2};
             return s.toValue();
         }},
    };
    {
        data().setPosition(good.toValue());
        auto mg = openBomb();
        ASSERT_EQ(places(*mg)[6], (Place{0, 2, -90})) << "the undamaged position is taken";
        mg->closeView();
        fw.run(1500);
    }
    for (const Case& c : cases) {
        freshGame();
        data().setPosition(c.make());
        test::RecordedLog log;
        auto mg = openBomb();
        EXPECT_EQ(places(*mg), startPlaces()) << c.what;
        EXPECT_EQ(mg->getField()->matrix, freshMatrix()) << c.what;
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                [](const std::string& l) { return l.find("stored position") != std::string::npos; }),
                  1)
            << c.what;
        tap(*mg, 6);
        EXPECT_EQ(places(*mg)[6], (Place{0, 2, -90})) << "plays on: " << c.what;
        mg->closeView();
        fw.run(1500);
    }
}

// The outro hides the panel where the award pop-ups show: the mind is told only once they have
// gone, looked at every `AWARD_WAIT_STEP`; a game ended meanwhile tells it nothing.
TEST_F(BombMGTest, theStoryEndWaitsForTheAwardPopUps) {
    struct Case {
        const char* what;
        std::function<void(BombMG&)> during;
        int outros;
    } cases[] = {
        {"waits", [](BombMG&) {}, 1},
        {"gameFinish", [](BombMG& mg) { mg.gameFinish(); }, 0},
        {"teardown", [this](BombMG&) { probe.finishing = true; }, 0},
    };
    for (const Case& c : cases) {
        probe.finishing = false;
        freshGame();
        mind->outros = 0;
        data().setPosition(nearWin(90).toValue());
        auto mg = openBomb();
        services->awardsShowing = true;
        tap(*mg, 7);
        ASSERT_TRUE(mg->isWon()) << c.what;
        fw.run(3000);
        ASSERT_FALSE(mg->isOpen()) << c.what;
        EXPECT_EQ(mind->outros, 0) << c.what;
        c.during(*mg);
        fw.run(5 * BombMG::AWARD_WAIT_STEP);
        EXPECT_EQ(mind->outros, 0) << c.what;
        services->awardsShowing = false;
        fw.run(2 * BombMG::AWARD_WAIT_STEP);
        EXPECT_EQ(mind->outros, c.outros) << c.what;
    }
    probe.finishing = false;
}

// From the extras a win closes the bomb at once: no final animation, no award, no save, no end.
TEST_F(BombMGTest, aWinInFreeModeOnlyCloses) {
    probe.free = true;
    probe.running = false;
    restart();
    auto mg = openBomb(false);
    ASSERT_TRUE(mg->isOpen());
    for (int plate : kWinningClicks) tap(*mg, plate);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_NE(finalAnim(), "act_1");
    EXPECT_NE(finalAnim(), "final");
    EXPECT_TRUE(probe.achievements.empty());
    EXPECT_FALSE(record->isGameComplete());
    EXPECT_EQ(services->count("logGameCompleted"), 0u);
    EXPECT_EQ(mind->outros, 0);
    EXPECT_FALSE(solved());
}

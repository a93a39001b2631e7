#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <queue>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/support/RecordedLog.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "puzzleAdventure/minigames/bookShelf/BookShelfLayout.h"
#include "puzzleAdventure/minigames/bookShelf/BookShelfMG.h"
#include "puzzleAdventure/minigames/bookShelf/BookShellData.h"
#include "puzzleAdventure/minigames/bookShelf/Dice.h"
#include "puzzleAdventure/minigames/bookShelf/Direction.h"
#include "puzzleAdventure/minigames/bookShelf/Field.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/support/Packages.h"

namespace shelf = puzzleAdventure::minigames::bookShelf;
using platform::Value;
using shelf::BookShelfMG;
using shelf::Dice;
using shelf::Net;

namespace {

constexpr double kCell = shelf::CELL;

std::string sampleFile(const std::string& path) {
    std::ifstream in(std::string(HOPA_TEST_DATA) + "/../../content/sample/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game's services with the sounds recorded.
class ShelfServices : public puzzleAdventure::minigames::MinigameServices {
public:
    explicit ShelfServices(const puzzleAdventure::locations::LocationBase& owner) : real_(owner) {}
    std::shared_ptr<puzzleAdventure::locations::LocationBase> room(const std::string& id) const override {
        return real_.room(id);
    }
    puzzleAdventure::gamePanel::GamePanelLogic* panel() const override { return real_.panel(); }
    Sound playSound(const std::string& id) override {
        sounds.push_back(id);
        return real_.playSound(id);
    }
    puzzleAdventure::data::FullSave* profile() const override { return real_.profile(); }
    void addAchievement(int id) override { real_.addAchievement(id); }
    bool awardShowing() const override { return false; }
    void reportGameEvent(const std::string& eventId, const std::optional<std::string>& param) override {
        events.push_back(eventId + (param ? " " + *param : ""));
    }
    bool gameRunning() const override { return real_.gameRunning(); }
    void callLater(double delayMs, std::function<void()> fn, const platform::Lifetime& guard) override {
        real_.callLater(delayMs, std::move(fn), guard);
    }
    puzzleAdventure::tools::PropertyChanger& tweens() override { return real_.tweens(); }

    std::vector<std::string> sounds, events;

private:
    puzzleAdventure::minigames::GameMinigameServices real_;
};

struct Cell {
    int column, row;
    bool operator==(const Cell&) const = default;
};

// A stored position in the record's own form.
Value storedPosition(Cell at, const Net& net, double x, double y, double frame) {
    Value combination = Value::newList();
    for (const auto& row : net) {
        Value cells = Value::newList();
        for (int v : row) cells.list()->push(Value(v));
        combination.list()->push(cells);
    }
    Value matrix = Value::newList();
    for (int c = 0; c < 3; ++c) {
        Value cells = Value::newList();
        for (int r = 0; r < 3; ++r) cells.list()->push(Value(c == at.column && r == at.row ? 0 : -1));
        matrix.list()->push(cells);
    }
    Value position = Value::newRecord();
    position.set("x", Value(x));
    position.set("y", Value(y));
    position.set("frame", Value(frame));
    position.set("combination", combination);
    position.set("matrix", matrix);
    return position;
}
Value storedAt(Cell at, const Net& net = shelf::START_COMBINATION) {
    return storedPosition(at, net, at.column * kCell, at.row * kCell, Dice::top(net));
}

class BookShelfMGTest : public ::testing::Test, public test::RoomsGame {
protected:
    BookShelfMGTest() {
        puzzleAdventure::tools::GameModeMgr::instance().setMode(puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL);
        puzzleAdventure::minigames::registerMinigameClasses();
        probe.running = true;
        dir.write("hall/package.xml", test::scenePackage("hall", {}));
        // The sample's own art and room file: the code must agree with both.
        dir.write("mgBookShelf/package.xml",
                  sampleFile("packages/basegame/res/rooms/minigames/mgBookShelf/package.xml"));
        put("hall", "<items/>");
        put("mgBookShelf", sampleFile("basegame/xml/rooms/minigames/bookShelf.xml"));
        put("inventory", R"(<inventory><i><item name="plate1"/><item name="plate2"/><item name="cube"/>
            <item name="letterPart3"/></i></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgBookShelf" swfPath="mgBookShelf" class="puzzleAdventure.minigames.bookShelf.BookShelfMG"/>
          </rooms>)");
        hints_ = sdk::managers::GlobalEventMgr::GetInstance().listen(
            puzzleAdventure::data::HintData::SHOW_HINT, owner_, [this](platform::Event& e) {
                auto* trans = dynamic_cast<sdk::events::EventTrans*>(&e);
                auto hint = trans ? puzzleAdventure::data::HintData::from(trans->data()) : nullptr;
                if (hint && hint->item == BookShelfMG::HELP_HIT) remarks.push_back(hint->msgID);
            });
        withPanel();
        start();
    }

    void freshGame() {
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
    }
    std::shared_ptr<BookShelfMG> theShelf() const {
        return std::dynamic_pointer_cast<BookShelfMG>(room("mgBookShelf"));
    }
    shelf::BookShellData& data() const { return dynamic_cast<shelf::BookShellData&>(*theShelf()->getSaveData()); }
    /// Hands the shelf the test's services and opens it, its container filled unless told not.
    std::shared_ptr<BookShelfMG> openShelf(bool filled = true) {
        auto mg = theShelf();
        services = std::make_shared<ShelfServices>(*mg);
        mg->setServices(services);
        if (filled) {
            data().setContainersFilled(true);
            if (auto cube = item("mgBookShelf", "cubeAnim"))
                dynamic_cast<puzzleAdventure::data::StatedItemData&>(*cube->getSaveData()).setState(2);
        }
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("mgBookShelf");
        fw.run(1000);
        return mg;
    }
    void closeShelf() {
        theShelf()->closeView();
        fw.run(1500);
    }
    static std::vector<std::string> arrows(const BookShelfMG& mg) {
        std::vector<std::string> out;
        for (const auto& arrow : mg.getDirections()) out.push_back(arrow->direction());
        return out;
    }
    /// Presses the arrow of that way and lets the roll end; false when no such arrow shows.
    bool roll(const BookShelfMG& mg, const std::string& way, double wait = 150) {
        for (const auto& arrow : mg.getDirections())
            if (arrow->direction() == way) {
                platform::MouseEvent click(platform::MouseEvent::CLICK);
                arrow->getContent()->dispatchEvent(click);
                fw.run(wait);
                return true;
            }
        return false;
    }
    static Cell dieCell(const BookShelfMG& mg) {
        const auto at = mg.getField()->dieCell();
        return at ? Cell{at->column, at->row} : Cell{-1, -1};
    }
    static Cell clipCell(const BookShelfMG& mg) {
        const auto& clip = mg.getDice()->getContent();
        return {static_cast<int>(clip->x() / kCell), static_cast<int>(clip->y() / kCell)};
    }
    /// The four side faces as the border clips show them: far, near, left, right.
    std::vector<int> sides() const {
        std::vector<int> out;
        const auto& clip = theShelf()->getDice()->getContent();
        for (int i = 0; i < 4; ++i)
            out.push_back(
                std::dynamic_pointer_cast<platform::MovieClip>(clip->getChildByName("border" + std::to_string(i)))
                    ->currentFrame());
        return out;
    }
    int topFrame() const { return theShelf()->getDice()->getContent()->currentFrame(); }
    std::string finalAnim() const { return label("mgBookShelf", "finalAnim"); }
    void tapHelp() {
        auto help = item("mgBookShelf", BookShelfMG::HELP_HIT);
        const auto bounds = help->getContent()->getBounds(fw.stage.get());
        // The pointer's press reaches the location's tap dispatch, its click the clip.
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2, "mgBookShelf");
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        help->getContent()->dispatchEvent(click);
        fw.run(100);
    }

    test::FakeGameProbe probe;
    test::InstalledProbe installed{probe};
    std::shared_ptr<ShelfServices> services;
    std::vector<std::string> remarks;
    platform::EventDispatcher owner_;
    platform::ListenerHandle hints_;
};

const std::vector<std::string> kWinningRolls = {"left", "up", "right", "up", "left", "left"};

}  // namespace

// Each roll turns the net as a real die: the face toward the move comes up, the top goes the other
// way, the bottom follows; opposite faces keep adding up to 7 and four rolls one way come back.
TEST(BookShelfDice, eachRollTurnsTheNetAQuarter) {
    struct Case {
        const char* way;
        int top, farSide, nearSide, left, right, bottom;
    } cases[] = {
        {"up", 3, 1, 6, 2, 5, 4},
        {"down", 4, 6, 1, 2, 5, 3},
        {"right", 2, 4, 3, 6, 1, 5},
        {"left", 5, 4, 3, 1, 6, 2},
    };
    for (const Case& c : cases) {
        const Net net = Dice::rolled(shelf::START_COMBINATION, c.way);
        EXPECT_EQ((std::vector<int>{net[1][1], net[0][1], net[2][1], net[1][0], net[1][2], net[3][1], net[1][3]}),
                  (std::vector<int>{c.top, c.farSide, c.nearSide, c.left, c.right, c.bottom, c.bottom}))
            << c.way;
        EXPECT_TRUE(Dice::isDieNet(net)) << c.way;
        Net back = shelf::START_COMBINATION;
        for (int i = 0; i < 4; ++i) back = Dice::rolled(back, c.way);
        EXPECT_EQ(back, shelf::START_COMBINATION) << c.way;
    }
    Net mirrored = shelf::START_COMBINATION;
    std::swap(mirrored[1][0], mirrored[1][2]);
    EXPECT_FALSE(Dice::isDieNet(mirrored)) << "a mirrored die lies no way a real one can";
}

// Six rolls are the least that bring the die from the bottom-right cell with 1 on top to the
// top-left cell with 5 on top: a search over every cell and way the die can lie.
TEST(BookShelfDice, sixRollsAreTheLeastThatWin) {
    using State = std::pair<std::pair<int, int>, Net>;
    std::map<State, int> seen;
    std::queue<State> open;
    const State start{{2, 2}, shelf::START_COMBINATION};
    seen[start] = 0;
    open.push(start);
    int least = -1;
    while (!open.empty() && least < 0) {
        const State s = open.front();
        open.pop();
        const auto [column, row] = s.first;
        if (column == shelf::WIN_COLUMN && row == shelf::WIN_ROW && Dice::top(s.second) == shelf::WIN_FACE) {
            least = seen[s];
            break;
        }
        const std::pair<const char*, std::pair<int, int>> ways[] = {
            {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, -1}}, {"down", {0, 1}}};
        for (const auto& [way, step] : ways) {
            const int c = column + step.first, r = row + step.second;
            if (!shelf::Field::inside(c, r)) continue;
            const State next{{c, r}, Dice::rolled(s.second, way)};
            if (seen.emplace(next, seen[s] + 1).second) open.push(next);
        }
    }
    EXPECT_EQ(least, 6);
}

// A fresh board: the die on the bottom-right cell with 1 on top and the start's side faces,
// exactly the arrows "left" and "up", each on its cell.
TEST_F(BookShelfMGTest, aFreshBoardShowsTheLeftAndUpArrows) {
    auto mg = openShelf();
    ASSERT_TRUE(mg->getDice());
    EXPECT_EQ(dieCell(*mg), (Cell{2, 2}));
    EXPECT_EQ(clipCell(*mg), (Cell{2, 2}));
    EXPECT_EQ(topFrame(), 1);
    EXPECT_EQ(sides(), (std::vector<int>{4, 3, 2, 5}));
    ASSERT_EQ(arrows(*mg), (std::vector<std::string>{"left", "up"}));
    EXPECT_EQ(mg->getDirections()[0]->getContent()->x(), kCell);
    EXPECT_EQ(mg->getDirections()[0]->getContent()->y(), 2 * kCell);
    EXPECT_EQ(mg->getDirections()[1]->getContent()->x(), 2 * kCell);
    EXPECT_EQ(mg->getDirections()[1]->getContent()->y(), kCell);
    EXPECT_TRUE(mg->getDice()->getContent()->visible());
}

// A corner cell gets two arrows, the middle of an edge three, the centre four, in the order
// left, right, up, down.
TEST_F(BookShelfMGTest, theArrowsAreTheNeighboursInsideTheBoard) {
    struct Case {
        Cell at;
        std::vector<std::string> ways;
    } cases[] = {
        {{0, 0}, {"right", "down"}},       {{2, 0}, {"left", "down"}},
        {{0, 2}, {"right", "up"}},         {{1, 0}, {"left", "right", "down"}},
        {{0, 1}, {"right", "up", "down"}}, {{1, 1}, {"left", "right", "up", "down"}},
    };
    for (const Case& c : cases) {
        freshGame();
        data().setPosition(storedAt(c.at));
        auto mg = openShelf();
        EXPECT_EQ(dieCell(*mg), c.at) << c.at.column << "," << c.at.row;
        EXPECT_EQ(arrows(*mg), c.ways) << c.at.column << "," << c.at.row;
        closeShelf();
    }
}

// The six rolls: none before the last wins; the last runs the final sequence (the shelf's
// animation, the letter part released, no arrows, the die on the goal) and only taking the
// letter part wins and closes the minigame.
TEST_F(BookShelfMGTest, theSixRollsWinAndReleaseTheLetterPart) {
    auto mg = openShelf();
    for (size_t k = 0; k + 1 < kWinningRolls.size(); ++k) {
        ASSERT_TRUE(roll(*mg, kWinningRolls[k])) << "roll " << k + 1;
        ASSERT_EQ(finalAnim(), "initial") << "roll " << k + 1;
    }
    ASSERT_TRUE(roll(*mg, kWinningRolls.back()));
    EXPECT_EQ(finalAnim(), "act_1");
    EXPECT_TRUE(mg->getDirections().empty());
    EXPECT_EQ(std::count(services->sounds.begin(), services->sounds.end(), "SND323"), 6);
    fw.run(2000);
    EXPECT_EQ(finalAnim(), "final");
    auto letter = mg->getItem("letterPart3");
    ASSERT_TRUE(letter);
    EXPECT_TRUE(letter->getEnabled());
    EXPECT_FALSE(data().isSolved()) << "won only by taking the letter part";
    EXPECT_TRUE(mg->isOpen());
    EXPECT_FALSE(mg->canShowSkipBtn());
    EXPECT_FALSE(mg->isBtnReplay());
}

// One roll left from the start shows 5 on the cell left of the start and is no win; neither is
// 5 on top on another cell nor another face on the goal cell.
TEST_F(BookShelfMGTest, fiveOnTopElsewhereIsNoWin) {
    auto mg = openShelf();
    ASSERT_TRUE(roll(*mg, "left"));
    EXPECT_EQ(dieCell(*mg), (Cell{1, 2}));
    EXPECT_EQ(clipCell(*mg), (Cell{1, 2}));
    EXPECT_EQ(topFrame(), 5);
    EXPECT_EQ(finalAnim(), "initial");
    EXPECT_EQ(arrows(*mg), (std::vector<std::string>{"left", "right", "up"}));
    closeShelf();
    // One roll left onto the goal cell brings up another face than 5.
    freshGame();
    data().setPosition(storedAt({1, 0}, Dice::rolled(shelf::START_COMBINATION, "left")));
    mg = openShelf();
    ASSERT_TRUE(roll(*mg, "left"));
    EXPECT_EQ(dieCell(*mg), (Cell{0, 0}));
    EXPECT_NE(topFrame(), 5);
    EXPECT_EQ(finalAnim(), "initial");
}

// During the 100 ms move no arrow shows; the arrows come back when the move has ended.
TEST_F(BookShelfMGTest, noArrowShowsDuringAMove) {
    auto mg = openShelf();
    ASSERT_TRUE(roll(*mg, "left", 50));
    EXPECT_TRUE(mg->getDirections().empty());
    EXPECT_TRUE(mg->getDice()->isMoving());
    EXPECT_EQ(topFrame(), 5) << "the new top shows at the start of the move";
    fw.run(100);
    EXPECT_FALSE(mg->getDice()->isMoving());
    EXPECT_EQ(arrows(*mg), (std::vector<std::string>{"left", "right", "up"}));
    ASSERT_TRUE(roll(*mg, "left"));
    EXPECT_EQ(dieCell(*mg), (Cell{0, 2}));
}

// The hit area's remark follows what is placed: one plate "m4", both "m3", the die with at most
// one plate "m5", nothing "m1"; with all three in none. Each tap, through the location's own
// dispatch and the minigame's, asks for one remark only (the room file agrees with the code).
TEST_F(BookShelfMGTest, oneTapOnTheHitAreaAsksForOneRemark) {
    struct Case {
        std::vector<std::string> placed;
        std::string remark;
    } cases[] = {
        {{}, "m1"},       {{"plate1"}, "m4"},         {{"plate2"}, "m4"}, {{"plate1", "plate2"}, "m3"},
        {{"cube"}, "m5"}, {{"plate2", "cube"}, "m5"},
    };
    for (const Case& c : cases) {
        freshGame();
        auto mg = openShelf(false);
        for (const auto& name : c.placed) mg->onItemUsed(name);
        fw.run(2000);
        remarks.clear();
        tapHelp();
        ASSERT_FALSE(remarks.empty()) << c.remark;
        EXPECT_EQ(std::count(remarks.begin(), remarks.end(), c.remark), static_cast<long>(remarks.size()))
            << c.remark << ": " << remarks.front() << " among " << remarks.size();
        closeShelf();
    }
}

// Placing the die shows it only once its placing animation has played; the arrows come 2000 ms
// after the third item, and the hit area has no remark left.
TEST_F(BookShelfMGTest, theArrowsComeTwoSecondsAfterTheLastItem) {
    auto mg = openShelf(false);
    ASSERT_FALSE(mg->getDice()->getContent()->visible());
    mg->onItemUsed("cube");
    EXPECT_FALSE(mg->getDice()->getContent()->visible());
    fw.run(1500);
    EXPECT_TRUE(mg->getDice()->getContent()->visible());
    mg->onItemUsed("plate2");
    mg->onItemUsed("plate1");
    data().setContainersFilled(true);
    mg->onAllContainersFilled();
    fw.run(1900);
    EXPECT_TRUE(mg->getDirections().empty());
    fw.run(200);
    EXPECT_EQ(arrows(*mg), (std::vector<std::string>{"left", "up"}));
    EXPECT_EQ(label("mgBookShelf", "helpHit"), "final");
    remarks.clear();
    tapHelp();
    EXPECT_TRUE(remarks.empty());
}

// The delayed arrows of a visit left before they came make none in a later visit's board.
TEST_F(BookShelfMGTest, theDelayedArrowsOfAnEarlierVisitMakeNone) {
    auto mg = openShelf(false);
    data().setContainersFilled(true);
    mg->onAllContainersFilled();
    fw.run(500);
    closeShelf();
    mg = openShelf();
    ASSERT_EQ(arrows(*mg), (std::vector<std::string>{"left", "up"}));
    fw.run(2000);
    EXPECT_EQ(arrows(*mg), (std::vector<std::string>{"left", "up"}));
}

// Closed after some rolls, restarted from storage, reopened: the cell, the top face and the side
// faces as they were, and the arrows around the die. The record holds the Part's shape.
TEST_F(BookShelfMGTest, rollsComeBackAfterARestart) {
    auto mg = openShelf();
    for (const char* way : {"left", "up", "right"}) ASSERT_TRUE(roll(*mg, way));
    const auto before = sides();
    const int top = topFrame();
    closeShelf();
    const Value stored = data().getPosition();
    ASSERT_TRUE(stored.isRecord());
    EXPECT_EQ(stored.get("x").asNumber(), 2 * kCell);
    EXPECT_EQ(stored.get("y").asNumber(), kCell);
    EXPECT_EQ(stored.get("frame").asNumber(), top);
    ASSERT_TRUE(stored.get("matrix").list());
    EXPECT_EQ(stored.get("matrix").list()->items().at(2).list()->items().at(1).asNumber(), 0);
    ASSERT_TRUE(stored.get("combination").list());
    EXPECT_EQ(stored.get("combination").list()->items().size(), 4u);
    restart();
    mg = openShelf();
    EXPECT_EQ(dieCell(*mg), (Cell{2, 1}));
    EXPECT_EQ(clipCell(*mg), (Cell{2, 1}));
    EXPECT_EQ(topFrame(), top);
    EXPECT_EQ(sides(), before);
    EXPECT_EQ(arrows(*mg), (std::vector<std::string>{"left", "up", "down"}));
}

// A closing during a roll keeps the roll: the die is stored on its new cell, not half-way, and
// the next opening takes it up there.
TEST_F(BookShelfMGTest, aRollCutShortByTheClosingIsStoredOnItsCell) {
    auto mg = openShelf();
    ASSERT_TRUE(roll(*mg, "left", 40));
    ASSERT_TRUE(mg->getDice()->isMoving());
    closeShelf();
    mg = openShelf();
    EXPECT_EQ(dieCell(*mg), (Cell{1, 2}));
    EXPECT_EQ(clipCell(*mg), (Cell{1, 2}));
    EXPECT_EQ(topFrame(), 5);
    EXPECT_EQ(arrows(*mg), (std::vector<std::string>{"left", "right", "up"}));
}

// The reset puts the die back with face 1 and the start's sides, stores that at once and shows
// two arrows.
TEST_F(BookShelfMGTest, theResetStartsAgainAndStoresIt) {
    auto mg = openShelf();
    for (const char* way : {"left", "up"}) ASSERT_TRUE(roll(*mg, way));
    mg->replay();
    EXPECT_EQ(dieCell(*mg), (Cell{2, 2}));
    EXPECT_EQ(clipCell(*mg), (Cell{2, 2}));
    EXPECT_EQ(topFrame(), 1);
    EXPECT_EQ(sides(), (std::vector<int>{4, 3, 2, 5}));
    EXPECT_EQ(arrows(*mg), (std::vector<std::string>{"left", "up"}));
    EXPECT_EQ(data().getPosition().get("x").asNumber(), 2 * kCell);
    EXPECT_EQ(data().getPosition().get("frame").asNumber(), 1);
}

// Skipping, the developer win key and the win test run the same final sequence; opening again
// before the letter part is taken shows the die on the goal at 5, no arrows, the inventory, no
// replay or skip button.
TEST_F(BookShelfMGTest, afterTheFinalSequenceTheDieStaysOnTheGoal) {
    for (int way = 0; way < 2; ++way) {
        freshGame();
        auto mg = openShelf();
        if (way == 0) mg->skipGame();
        else mg->onWinCheatPressed();
        EXPECT_EQ(finalAnim(), "act_1");
        EXPECT_TRUE(mg->getDirections().empty());
        fw.run(2000);
        EXPECT_FALSE(data().isSolved());
        closeShelf();
        mg = openShelf();
        EXPECT_EQ(clipCell(*mg), (Cell{0, 0}));
        EXPECT_EQ(topFrame(), 5);
        EXPECT_TRUE(mg->getDirections().empty());
        EXPECT_FALSE(mg->needHideInventory());
        EXPECT_FALSE(mg->isBtnReplay());
        EXPECT_FALSE(mg->canShowSkipBtn());
        closeShelf();
    }
}

// A damaged stored position gives the start and one clear log line, and the board plays on.
TEST_F(BookShelfMGTest, aDamagedPositionGivesTheStart) {
    const Net mirrored = [] {
        Net n = shelf::START_COMBINATION;
        std::swap(n[1][0], n[1][2]);
        return n;
    }();
    struct Case {
        const char* what;
        std::function<Value()> make;
    } cases[] = {
        {"a net that is no die",
         [&] {
             return storedAt({1, 1}, mirrored);
         }},
        {"a top that is not the net's",
         [] {
             return storedPosition({1, 1}, shelf::START_COMBINATION, 100, 100, 3);
         }},
        {"a die off its cell",
         [] {
             return storedPosition({1, 1}, shelf::START_COMBINATION, 250, 100, 1);
         }},
        {"two dice on the board",
         [] {
             Value v = storedAt({1, 1});
             v.get("matrix").list()->items()[0].list()->items()[0] = Value(0);
             return v;
         }},
        {"a board of two columns",
         [] {
             Value v = storedAt({1, 1});
             Value two = Value::newList();
             two.list()->push(v.get("matrix").list()->items()[0]);
             two.list()->push(v.get("matrix").list()->items()[1]);
             v.set("matrix", two);
             return v;
         }},
        {"a text for a net",
         [] {
             Value v = storedAt({1, 1});
             v.set("combination", Value("nonsense"));
             return v;
         }},
    };
    for (const Case& c : cases) {
        freshGame();
        data().setPosition(c.make());
        test::RecordedLog log;
        auto mg = openShelf();
        EXPECT_EQ(dieCell(*mg), (Cell{2, 2})) << c.what;
        EXPECT_EQ(clipCell(*mg), (Cell{2, 2})) << c.what;
        EXPECT_EQ(topFrame(), 1) << c.what;
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                [](const std::string& l) { return l.find("stored position") != std::string::npos; }),
                  1)
            << c.what;
        EXPECT_TRUE(roll(*mg, "left")) << "plays on: " << c.what;
        closeShelf();
    }
}

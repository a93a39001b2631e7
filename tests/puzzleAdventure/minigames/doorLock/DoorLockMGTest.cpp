#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/support/RecordedLog.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "puzzleAdventure/minigames/doorLock/DoorLockData.h"
#include "puzzleAdventure/minigames/doorLock/DoorLockLayout.h"
#include "puzzleAdventure/minigames/doorLock/DoorLockMG.h"
#include "puzzleAdventure/minigames/doorLock/Figure.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/support/Packages.h"

namespace doorLock = puzzleAdventure::minigames::doorLock;
using doorLock::DoorLockMG;
using doorLock::Figure;
using platform::Value;
using puzzleAdventure::gamePanel::TutorialMgr;
using puzzleAdventure::locations::LocationBase;

namespace {

constexpr int kSquare = doorLock::SIZE_SQUARE;

struct Cell {
    int row, column;
    bool operator==(const Cell&) const = default;
};

double cellX(int column) { return doorLock::FIELD_X + kSquare * column; }
double cellY(int row) { return doorLock::FIELD_Y + kSquare * row; }

// The game's own services, with the sounds recorded.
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

    std::vector<std::string> sounds;

private:
    puzzleAdventure::minigames::GameMinigameServices real_;
};

// The picture: the piece layer with the seven pieces at their start cells, each with its
// "image", the copy layer above it with the seven drag copies, the final animation.
std::string lockPackage() {
    std::string figures, copies;
    for (int i = 0; i < doorLock::FIGURES; ++i) {
        const auto& start = doorLock::START_POSITION[i];
        const std::string n = std::to_string(i + 1);
        figures += "<child symbol=\"Piece\" name=\"figure" + n + "\" x=\"" + std::to_string(cellX(start.column)) +
                   "\" y=\"" + std::to_string(cellY(start.row)) + "\"/>";
        copies += "<child symbol=\"Piece\" name=\"figureCursor" + n + "\"/>";
    }
    return "<package name=\"mgDoorLock\" root=\"mgDoorLockScene\">\n"
           "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></shape>\n"
           "<shape class=\"Face\"><rect x=\"0\" y=\"0\" width=\"102\" height=\"102\" fill=\"#00ff00\"/></shape>\n"
           "<clip class=\"Image\" frames=\"1\"><child symbol=\"Face\"/></clip>\n"
           "<clip class=\"Piece\" frames=\"1\"><child symbol=\"Image\" name=\"image\"/></clip>\n"
           "<clip class=\"Thing\" frames=\"1\"><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Anim\" frames=\"8\"><label name=\"initial\" frame=\"1\"/><label name=\"act_1\" frame=\"2\"/>"
           "<label name=\"final\" frame=\"7\"/><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Layer\" frames=\"1\"></clip>\n"
           "<clip class=\"Figures\" frames=\"1\">" +
           figures +
           "</clip>\n"
           "<clip class=\"Copies\" frames=\"1\">" +
           copies +
           "</clip>\n"
           "<clip class=\"Room\" frames=\"1\"><child symbol=\"Figures\" name=\"figuresContaner\"/>"
           "<child symbol=\"Copies\" name=\"figuresContanerCursor\"/>"
           "<child symbol=\"Thing\" name=\"back\"/><child symbol=\"Anim\" name=\"finalAnim\"/></clip>\n"
           "<clip class=\"mgDoorLockScene\" frames=\"1\"><child symbol=\"Room\" name=\"room\"/></clip>\n"
           "</package>\n";
}

constexpr const char* kLockRoom = R"(<items><map>false</map>
    <buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton"/></buttons>
    <items>
      <item name="finalAnim" class="puzzleAdventure.items.StatedItemWithMessagesAndSound" showHint="false">
        <state label="initial" nextStateActivator="unknown"/>
        <state label="act_1" executeAutomatical="true" sound="SND182"/><state label="final"/></item>
    </items>
  </items>)";

// Nine drops from the start that win: each lands on free cells or the piece's own.
struct Drop {
    int figure;  // 1..7
    Cell to;
};
constexpr std::array<Drop, 9> kWinningDrops = {{
    {7, {3, 1}},
    {4, {2, 6}},
    {1, {0, 3}},
    {5, {3, 3}},
    {3, {3, 5}},
    {6, {1, 0}},
    {1, {2, 0}},
    {2, {2, 1}},
    {6, {2, 4}},
}};

// One of the other nine fills of the lower rows.
constexpr std::array<Cell, 7> kWrongFill = {{{2, 0}, {2, 1}, {4, 2}, {2, 6}, {3, 3}, {3, 1}, {2, 4}}};

Value list(std::initializer_list<Value> values) {
    Value out = Value::newList();
    for (const Value& v : values) out.list()->push(v);
    return out;
}

Value stored(const std::array<Cell, 7>& cells) {
    Value pairs = Value::newList();
    for (const Cell& c : cells) pairs.list()->push(list({Value(cellY(c.row)), Value(cellX(c.column))}));
    Value position = Value::newRecord();
    position.set("savePosition", pairs);
    return position;
}

class DoorLockMGTest : public ::testing::Test, public test::RoomsGame {
protected:
    DoorLockMGTest() {
        puzzleAdventure::tools::GameModeMgr::instance().setMode(puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL);
        puzzleAdventure::minigames::registerMinigameClasses();
        probe.running = true;
        dir.write("hall/package.xml", test::scenePackage("hall", {}));
        dir.write("mgDoorLock/package.xml", lockPackage());
        put("hall", "<items/>");
        put("mgDoorLock", kLockRoom);
        put("inventory", R"(<inventory><i><item name="key"/></i></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgDoorLock" swfPath="mgDoorLock" class="puzzleAdventure.minigames.doorLock.DoorLockMG"/>
          </rooms>)");
        std::string events = "<events>";
        int id = 0;
        for (const char* name : {"mgDoorLock", "mgDoorLockSkip"})
            events += "<manualEvent><item eventId=\"" + std::to_string(++id) + "\" eventItemName=\"" + name +
                      "\" bubbleMovieName=\"mc_tutorial_07\" messageItemName=\"notNecessaryItem\" messageStringId=\"" +
                      name + "\"/></manualEvent>";
        put("tutorialEvents", events + "</events>");
        remarks_ = sdk::managers::GlobalEventMgr::GetInstance().listen(
            puzzleAdventure::data::HintData::SHOW_HINT, owner_, [this](platform::Event& e) {
                auto* sent = dynamic_cast<sdk::events::EventTrans*>(&e);
                if (auto hint = sent ? puzzleAdventure::data::HintData::from(sent->data()) : nullptr)
                    remarks.push_back(hint->item + "." + hint->msgID);
            });
        withPanel();
        start();
        setTutorial(false);
    }

    static void setTutorial(bool on) {
        if (TutorialMgr::exists()) TutorialMgr::getInstance().enabled = on;
    }
    static bool bubble(const std::string& name) {
        return TutorialMgr::exists() && TutorialMgr::getInstance().messageID(name);
    }
    std::shared_ptr<DoorLockMG> theLock() const { return std::dynamic_pointer_cast<DoorLockMG>(room("mgDoorLock")); }
    doorLock::DoorLockData& data() const { return dynamic_cast<doorLock::DoorLockData&>(*theLock()->getSaveData()); }

    std::shared_ptr<DoorLockMG> openLock() {
        auto mg = theLock();
        services = std::make_shared<LockServices>(*mg);
        mg->setServices(services);
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("mgDoorLock");
        fw.run(1000);
        return mg;
    }

    /// Presses piece n (1..7) in the middle of its first square.
    void press(const DoorLockMG& mg, int n) {
        const auto& figure = mg.getFigures().at(n - 1);
        auto image =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(figure->content)->getChildByName("image");
        const platform::Point at = figure->content->localToGlobal({kSquare / 2.0, kSquare / 2.0});
        platform::MouseEvent down(platform::MouseEvent::MOUSE_DOWN);
        down.stageX = at.x, down.stageY = at.y;
        image->dispatchEvent(down);
    }
    /// Moves the pointer so that piece n, being dragged, would be dropped at (x, y) of the picture.
    void moveTo(const DoorLockMG& mg, int n, double x, double y) {
        const auto& figure = mg.getFigures().at(n - 1);
        const auto& copy = mg.getCursors().at(n - 1);
        const double dx = x - (copy->x() + 5 * figure->widthSquares), dy = y - (copy->y() + 5 * figure->heightSquares);
        // The copy follows the pointer one to one: the pointer moves by what the copy must.
        const platform::Point origin = copy->parent()->localToGlobal({0, 0});
        const platform::Point unit = copy->parent()->localToGlobal({1, 1});
        pointer_ = {pointer_.x + dx * (unit.x - origin.x), pointer_.y + dy * (unit.y - origin.y)};
        platform::MouseEvent move(platform::MouseEvent::MOUSE_MOVE);
        move.stageX = pointer_.x, move.stageY = pointer_.y;
        fw.stage->dispatchEvent(move);
    }
    void release() {
        platform::MouseEvent up(platform::MouseEvent::MOUSE_UP);
        up.stageX = pointer_.x, up.stageY = pointer_.y;
        fw.stage->dispatchEvent(up);
    }
    /// A whole drag of piece n to the picture point (x, y).
    void drag(const DoorLockMG& mg, int n, double x, double y) {
        const auto& figure = mg.getFigures().at(n - 1);
        pointer_ = figure->content->localToGlobal({kSquare / 2.0, kSquare / 2.0});
        press(mg, n);
        moveTo(mg, n, x, y);
        release();
        fw.run(50);
    }
    void drag(const DoorLockMG& mg, const Drop& drop) {
        drag(mg, drop.figure, cellX(drop.to.column), cellY(drop.to.row));
    }

    static std::vector<Cell> cells(const DoorLockMG& mg) {
        std::vector<Cell> out;
        for (const auto& figure : mg.getFigures()) out.push_back({figure->currentY, figure->currentX});
        return out;
    }
    static std::vector<Cell> startCells() {
        std::vector<Cell> out;
        for (const auto& start : doorLock::START_POSITION) out.push_back({start.row, start.column});
        return out;
    }
    static std::vector<Cell> asCells(const std::array<Cell, 7>& a) { return {a.begin(), a.end()}; }
    std::string finalAnim() const { return label("mgDoorLock", "finalAnim"); }
    size_t remarksOf(const std::string& what) const { return std::count(remarks.begin(), remarks.end(), what); }

    test::FakeGameProbe probe;
    test::InstalledProbe installed{probe};
    std::shared_ptr<LockServices> services;
    std::vector<std::string> remarks;
    platform::EventDispatcher owner_;
    platform::ListenerHandle remarks_;
    platform::Point pointer_;
};

}  // namespace

// The snap bounds, one pixel on each side: a box sticking out by less than 51 px snaps to the
// nearest cell (halves upward), by 51 px or more it goes back to where its drag began.
TEST(DoorLockFigureTest, theSnapBoundsAreStrictOnEverySide) {
    struct Case {
        int figure;
        double x, y;
        bool snaps;
        Cell cell;
    } cases[] = {
        // piece 1 is 204 x 306: inside for 199 < x < 811, 64 < y < 370
        {1, 200, 115, true, {0, 0}},
        {1, 199, 115, false, {}},
        {1, 810, 115, true, {0, 5}},
        {1, 811, 115, false, {}},
        {1, 250, 65, true, {0, 0}},
        {1, 250, 64, false, {}},
        {1, 250, 369, true, {2, 0}},
        {1, 250, 370, false, {}},
        {1, 300, 165, true, {0, 0}},
        {1, 301, 166, true, {1, 1}},                        // 51 / 102 is a half: upward
        {3, 964 + 50 - 102, 625 + 50 - 102, true, {4, 6}},  // the single square at the far corner
        {3, 964 + 51 - 102, 400, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.figure) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
        auto clip = std::make_shared<platform::MovieClip>();
        clip->setPosition(cellX(3), cellY(1));
        Figure figure(clip, "figure" + std::to_string(c.figure), c.figure);
        figure.startX = static_cast<int>(cellX(3));
        figure.startY = static_cast<int>(cellY(1));
        clip->setPosition(c.x, c.y);
        figure.checkPosition();
        const Cell want = c.snaps ? c.cell : Cell{1, 3};
        EXPECT_EQ((Cell{figure.currentY, figure.currentX}), want);
        EXPECT_EQ(clip->x(), cellX(want.column));
        EXPECT_EQ(clip->y(), cellY(want.row));
    }
}

// The nine drops win: every drop snaps and sounds, the win plays "finalAnim" with its sound and
// closes the minigame solved once the animation reaches "final".
TEST_F(DoorLockMGTest, theWinningArrangementPlaysTheDoorAndClosesSolved) {
    auto mg = openLock();
    ASSERT_EQ(mg->getFigures().size(), 7u);
    ASSERT_EQ(cells(*mg), startCells());
    EXPECT_EQ(remarksOf("notCorrectly.m1"), 0u) << "the start is no fill";
    for (const Drop& drop : kWinningDrops) {
        ASSERT_FALSE(mg->isWon());
        drag(*mg, drop);
        EXPECT_EQ(cells(*mg)[drop.figure - 1], drop.to) << "piece " << drop.figure;
    }
    std::vector<Cell> goal;
    for (const auto& cell : doorLock::WIN_POSITION) goal.push_back({cell[0], cell[1]});
    EXPECT_EQ(cells(*mg), goal);
    EXPECT_TRUE(mg->isWon());
    EXPECT_EQ(remarksOf("notCorrectly.m1"), 0u) << "the right fill raises no remark";
    EXPECT_EQ(std::count(services->sounds.begin(), services->sounds.end(), "SND180"), 9);
    EXPECT_EQ(std::count(services->sounds.begin(), services->sounds.end(), "SND181"), 9);
    EXPECT_EQ(finalAnim(), "act_1");
    EXPECT_FALSE(data().isSolved()) << "won once the animation has played";
    fw.run(3000);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_TRUE(data().isSolved());
    EXPECT_EQ(finalAnim(), "final");
}

// A drop onto another piece goes back; a drop onto free cells and the piece's own former
// squares stays; a drop half a square out of the grid goes back.
TEST_F(DoorLockMGTest, overlapsAndDropsOffTheGridGoBack) {
    struct Case {
        int figure;
        double x, y;
        Cell expected;
    } cases[] = {
        {3, cellX(3), cellY(0), {0, 0}},            // onto piece 4
        {3, cellX(1), cellY(0), {0, 1}},            // a free cell
        {4, cellX(3), cellY(1), {1, 3}},            // down by one, over its own squares
        {6, cellX(0) - 51, cellY(4), {4, 0}},       // half a square out on the left
        {6, cellX(0) - 50, cellY(3) + 40, {3, 0}},  // less: the nearest cell
    };
    auto mg = openLock();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure);
        drag(*mg, c.figure, c.x, c.y);
        EXPECT_EQ(cells(*mg)[c.figure - 1], c.expected);
    }
    const auto& field = mg->getField();
    EXPECT_EQ(field[1][3], 4);
    EXPECT_EQ(field[3][3], 4);
    EXPECT_EQ(field[0][3], 0);
    EXPECT_EQ(field[3][0], 6);
    EXPECT_EQ(field[0][1], 3);
}

// The wrong fill raises the remark after the drop that completes it and again at the next
// opening; the panel is back after every drop.
TEST_F(DoorLockMGTest, aWrongFillRaisesTheRemarkAgainAfterAReopen) {
    std::array<Cell, 7> almost = kWrongFill;
    almost[2] = {0, 0};  // piece 3 still up
    data().setPosition(stored(almost));
    auto mg = openLock();
    ASSERT_EQ(cells(*mg), asCells(almost));
    EXPECT_EQ(remarksOf("notCorrectly.m1"), 0u);
    drag(*mg, 3, cellX(2), cellY(4));
    EXPECT_FALSE(mg->isWon());
    EXPECT_EQ(remarksOf("notCorrectly.m1"), 1u);
    close("mgDoorLock");
    mg = openLock();
    EXPECT_EQ(cells(*mg), asCells(kWrongFill));
    EXPECT_EQ(remarksOf("notCorrectly.m1"), 2u);
    EXPECT_FALSE(mg->isWon());
}

// Every way the seven pieces fill the three lower rows, found by trying each piece at the first
// free cell in turn.
std::vector<std::array<Cell, 7>> lowerRowFills() {
    std::vector<std::array<Cell, 7>> fills;
    std::array<std::array<int, doorLock::COLUMNS>, doorLock::ROWS> grid{};
    std::array<Cell, 7> at{};
    std::array<bool, 7> used{};
    std::function<void()> next = [&] {
        int row = -1, column = -1;
        for (int r = 2; r < doorLock::ROWS && row < 0; ++r)
            for (int c = 0; c < doorLock::COLUMNS && row < 0; ++c)
                if (grid[r][c] == 0) row = r, column = c;
        if (row < 0) {
            fills.push_back(at);
            return;
        }
        for (int i = 0; i < 7; ++i) {
            if (used[i]) continue;
            const auto& shape = doorLock::SHAPES[i];
            // The anchor that puts the piece's topmost-leftmost square on the free cell.
            int top = 9, left = 9;
            for (int k = 0; k < shape.count; ++k)
                if (shape.squares[k][0] < top || (shape.squares[k][0] == top && shape.squares[k][1] < left))
                    top = shape.squares[k][0], left = shape.squares[k][1];
            const int ar = row - top, ac = column - left;
            bool fits = true;
            for (int k = 0; k < shape.count && fits; ++k) {
                const int r = ar + shape.squares[k][0], c = ac + shape.squares[k][1];
                fits = r >= 2 && r < doorLock::ROWS && c >= 0 && c < doorLock::COLUMNS && grid[r][c] == 0;
            }
            if (!fits) continue;
            for (int k = 0; k < shape.count; ++k) grid[ar + shape.squares[k][0]][ac + shape.squares[k][1]] = i + 1;
            used[i] = true;
            at[i] = {ar, ac};
            next();
            used[i] = false;
            for (int k = 0; k < shape.count; ++k) grid[ar + shape.squares[k][0]][ac + shape.squares[k][1]] = 0;
        }
    };
    next();
    return fills;
}

// The lower rows fill in ten ways: the winning arrangement wins at the opening, each of the nine
// others raises the remark and wins nothing.
TEST_F(DoorLockMGTest, onlyTheWinningFillOfTheTenWins) {
    const auto fills = lowerRowFills();
    ASSERT_EQ(fills.size(), 10u);
    std::array<Cell, 7> goal{};
    for (size_t i = 0; i < goal.size(); ++i) goal[i] = {doorLock::WIN_POSITION[i][0], doorLock::WIN_POSITION[i][1]};
    ASSERT_NE(std::find(fills.begin(), fills.end(), goal), fills.end());
    ASSERT_NE(std::find(fills.begin(), fills.end(), kWrongFill), fills.end());
    for (const auto& fill : fills) {
        if (fill == goal) continue;
        data().setPosition(stored(fill));
        const size_t before = remarksOf("notCorrectly.m1");
        auto mg = openLock();
        ASSERT_EQ(cells(*mg), asCells(fill));
        EXPECT_FALSE(mg->isWon());
        EXPECT_EQ(remarksOf("notCorrectly.m1"), before + 1);
        close("mgDoorLock");
    }
    data().setPosition(stored(goal));
    auto mg = openLock();
    EXPECT_TRUE(mg->isWon()) << "a stored winning arrangement wins at the opening";
    fw.run(3000);
    EXPECT_TRUE(data().isSolved());
}

// Three pieces placed, a quit, a new game from storage: the same places, and the record's shape
// is seven [y, x] pairs.
TEST_F(DoorLockMGTest, threePlacedPiecesComeBackAfterARestart) {
    auto mg = openLock();
    for (int k = 0; k < 3; ++k) drag(*mg, kWinningDrops[k]);
    const auto before = cells(*mg);
    ASSERT_NE(before, startCells());
    close("mgDoorLock");
    restart();
    const Value pairs = data().getPosition().get("savePosition");
    ASSERT_EQ(puzzleAdventure::data::RecordList::entries(pairs, 16).size(), 7u);
    const auto first =
        puzzleAdventure::data::RecordList::numbers(puzzleAdventure::data::RecordList::entries(pairs, 16)[0], 2);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, (std::vector<double>{cellY(0), cellX(3)})) << "[y, x] of piece 1";
    mg = openLock();
    EXPECT_EQ(cells(*mg), before);
}

// Skip: won and closed at once without the animation, the pieces stored as they stood.
TEST_F(DoorLockMGTest, skipClosesAsWonAndStoresTheArrangement) {
    auto mg = openLock();
    drag(*mg, kWinningDrops[0]);
    mg->skipGame();
    EXPECT_TRUE(data().isSolved());
    fw.run(1500);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_EQ(finalAnim(), "initial");
    auto pairs = puzzleAdventure::data::RecordList::entries(data().getPosition().get("savePosition"), 16);
    ASSERT_EQ(pairs.size(), 7u);
    EXPECT_EQ(*puzzleAdventure::data::RecordList::numbers(pairs[6], 2), (std::vector<double>{cellY(3), cellX(1)}));
}

// Leaving during the final animation still counts the puzzle as won.
TEST_F(DoorLockMGTest, leavingDuringTheFinalAnimationCountsAsWon) {
    std::array<Cell, 7> almost = {{{2, 0}, {2, 1}, {3, 5}, {2, 6}, {3, 3}, {1, 4}, {3, 1}}};
    data().setPosition(stored(almost));
    auto mg = openLock();
    drag(*mg, 6, cellX(4), cellY(2));
    ASSERT_TRUE(mg->isWon());
    ASSERT_FALSE(data().isSolved());
    close("mgDoorLock");
    EXPECT_TRUE(data().isSolved());
}

// Replay brings every piece back to its start cell and stores it; after a win it does nothing.
TEST_F(DoorLockMGTest, replayRestoresTheStartUnlessWon) {
    auto mg = openLock();
    drag(*mg, kWinningDrops[0]);
    mg->replay();
    EXPECT_EQ(cells(*mg), startCells());
    EXPECT_EQ(*puzzleAdventure::data::RecordList::numbers(
                  puzzleAdventure::data::RecordList::entries(data().getPosition().get("savePosition"), 16)[6], 2),
              (std::vector<double>{cellY(2), cellX(5)}));
    for (size_t k = 0; k + 1 < kWinningDrops.size(); ++k) drag(*mg, kWinningDrops[k]);
    drag(*mg, kWinningDrops.back());
    ASSERT_TRUE(mg->isWon());
    const auto won = cells(*mg);
    mg->replay();
    EXPECT_EQ(cells(*mg), won);
}

// A damaged or foreign arrangement gives the start layout with one log line.
TEST_F(DoorLockMGTest, aDamagedArrangementGivesTheStartLayout) {
    auto pairsOf = [](std::vector<std::vector<Value>> rows) {
        Value pairs = Value::newList();
        for (const auto& row : rows) {
            Value pair = Value::newList();
            for (const Value& v : row) pair.list()->push(v);
            pairs.list()->push(pair);
        }
        Value position = Value::newRecord();
        position.set("savePosition", pairs);
        return position;
    };
    std::vector<std::vector<Value>> good;
    for (const auto& start : doorLock::START_POSITION)
        good.push_back({Value(cellY(start.row)), Value(cellX(start.column))});
    struct Case {
        const char* what;
        Value position;
    };
    auto with = [&](size_t i, std::vector<Value> pair) {
        auto rows = good;
        rows[i] = std::move(pair);
        return pairsOf(rows);
    };
    auto shorter = good;
    shorter.pop_back();
    Value noKey = Value::newRecord();
    noKey.set("coords", Value(1));
    const Case cases[] = {
        {"six pairs", pairsOf(shorter)},
        {"no savePosition", noKey},
        {"a text that is no number", with(0, {Value("x"), Value(250.0)})},
        {"off the cells", with(2, {Value(cellY(1) + 3), Value(cellX(1))})},
        {"out of the grid", with(2, {Value(cellY(5)), Value(cellX(0))})},
        {"piece 1 sticking out below", with(0, {Value(cellY(3)), Value(cellX(0))})},
        {"an overlap", with(2, {Value(cellY(0)), Value(cellX(3))})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
        data().setPosition(c.position);
        test::RecordedLog log;
        auto mg = openLock();
        EXPECT_EQ(cells(*mg), startCells());
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                [](const std::string& l) { return l.find("stored arrangement") != std::string::npos; }),
                  1);
        close("mgDoorLock");
    }
    // Texts, as the store gives them back, are read as numbers.
    sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
    restart();
    auto texts = good;
    texts[2] = {Value(std::to_string(static_cast<int>(cellY(1)))), Value(std::to_string(static_cast<int>(cellX(0))))};
    data().setPosition(pairsOf(texts));
    auto mg = openLock();
    EXPECT_EQ(cells(*mg)[2], (Cell{1, 0}));
}

// While dragging, the panel's skip and back are off; a press on another piece does nothing; a
// closing mid-drag leaves the piece where the drag began, visible, and the pointer free.
TEST_F(DoorLockMGTest, aDragHoldsThePanelAndAClosingEndsIt) {
    auto mg = openLock();
    pointer_ = mg->getFigures()[2]->content->localToGlobal({51, 51});
    press(*mg, 3);
    ASSERT_TRUE(mg->isDragging());
    EXPECT_EQ(mg->getFigures()[2]->content->alpha(), 0);
    EXPECT_EQ(mg->getCursors()[2]->alpha(), 1);
    press(*mg, 4);
    moveTo(*mg, 3, cellX(1), cellY(0));
    EXPECT_EQ(mg->getCursors()[3]->alpha(), 0) << "no second drag";
    close("mgDoorLock");
    EXPECT_FALSE(mg->isDragging());
    release();
    EXPECT_EQ(mg->getFigures().size(), 0u) << "the closing let go of the pieces";
    mg = openLock();
    EXPECT_EQ(cells(*mg), startCells());
    EXPECT_EQ(mg->getFigures()[2]->content->alpha(), 1);
}

// With the tutorial: the bubble 0.5 s after the third drop, or 10.5 s after the first tap;
// the help's closing asks for "mgDoorLockSkip"; with the tutorial off nothing shows.
TEST_F(DoorLockMGTest, theTutorialBubbleFollowsTheThirdDrop) {
    setTutorial(true);
    auto mg = openLock();
    drag(*mg, 3, cellX(1), cellY(0));
    drag(*mg, 3, cellX(2), cellY(0));
    EXPECT_EQ(mg->getCountClickPart(), 2);
    drag(*mg, 3, cellX(1), cellY(0));
    fw.run(400);
    EXPECT_FALSE(bubble("mgDoorLock"));
    fw.run(150);
    EXPECT_TRUE(bubble("mgDoorLock"));
    EXPECT_TRUE(mg->isTutorialShown());
    EXPECT_EQ(mg->getCountClickPart(), 6);
}

TEST_F(DoorLockMGTest, theTutorialBubbleFollowsTheFirstTapByTenAndAHalfSeconds) {
    setTutorial(true);
    auto mg = openLock();
    EXPECT_FALSE(mg->tutorialTimerRunning()) << "nothing before the first tap";
    drag(*mg, 3, cellX(1), cellY(0));  // the first tap starts the timer
    ASSERT_TRUE(mg->tutorialTimerRunning());
    fw.run(10400);
    EXPECT_FALSE(bubble("mgDoorLock"));
    fw.run(200);
    EXPECT_TRUE(bubble("mgDoorLock"));
    EXPECT_FALSE(mg->tutorialTimerRunning());
}

TEST_F(DoorLockMGTest, theHelpsClosingAsksForTheSkipBubble) {
    setTutorial(true);
    auto mg = openLock();
    mg->onCloseDlgMgmHelp();
    fw.run(100);
    EXPECT_TRUE(bubble("mgDoorLockSkip"));
    EXPECT_TRUE(mg->isTutorialShown());
    // Under the bubble no piece is picked up.
    pointer_ = mg->getFigures()[2]->content->localToGlobal({51, 51});
    press(*mg, 3);
    EXPECT_FALSE(mg->isDragging());
    TutorialMgr::getInstance().hideMessage();
    EXPECT_FALSE(mg->isTutorialShown());
    drag(*mg, 3, cellX(1), cellY(0));
    EXPECT_EQ(cells(*mg)[2], (Cell{0, 1}));
}

TEST_F(DoorLockMGTest, withTheTutorialOffNothingIsCountedOrAsked) {
    auto mg = openLock();
    mg->onCloseDlgMgmHelp();
    for (int k = 0; k < 3; ++k) drag(*mg, 3, cellX(1 + k % 2), cellY(0));
    fw.run(11000);
    EXPECT_EQ(mg->getCountClickPart(), 0);
    EXPECT_FALSE(mg->tutorialTimerRunning());
    EXPECT_FALSE(bubble("mgDoorLock"));
    EXPECT_FALSE(bubble("mgDoorLockSkip"));
}

// While the door's animation plays nothing is picked up, replay and the hint change nothing; a
// drop left half-way by a closing leaves no piece on the pointer and the panel enabled.
TEST_F(DoorLockMGTest, pressesDuringTheFinalAnimationDoNothing) {
    std::array<Cell, 7> almost = {{{2, 0}, {2, 1}, {3, 5}, {2, 6}, {3, 3}, {1, 4}, {3, 1}}};
    data().setPosition(stored(almost));
    auto mg = openLock();
    drag(*mg, 6, cellX(4), cellY(2));
    ASSERT_TRUE(mg->isWon());
    ASSERT_EQ(finalAnim(), "act_1");
    pointer_ = mg->getFigures()[0]->content->localToGlobal({51, 51});
    press(*mg, 1);
    EXPECT_FALSE(mg->isDragging());
    mg->replay();
    mg->onEnabledHintClick();
    EXPECT_FALSE(mg->getHelpDlg());
    std::vector<Cell> goal;
    for (const auto& cell : doorLock::WIN_POSITION) goal.push_back({cell[0], cell[1]});
    EXPECT_EQ(cells(*mg), goal);
    fw.run(3000);
    EXPECT_FALSE(mg->isOpen());
}

// A closing within the half second after the third drop drops the tutorial's request with it:
// no bubble shows over the room beneath.
TEST_F(DoorLockMGTest, aClosingDropsTheWaitingTutorialRequest) {
    setTutorial(true);
    auto mg = openLock();
    for (int k = 0; k < 3; ++k) drag(*mg, 3, cellX(1 + k % 2), cellY(0));
    close("mgDoorLock");
    fw.run(1000);
    EXPECT_FALSE(bubble("mgDoorLock"));
    EXPECT_FALSE(mg->tutorialTimerRunning());
}

// Opened outside a game (free mode) the win closes it and stores nothing of the profile's game.
TEST_F(DoorLockMGTest, aWinInFreeModeChangesNothingOfTheProfile) {
    probe.free = true;
    probe.running = false;
    restart();
    auto mg = openLock();
    ASSERT_TRUE(mg->isOpen());
    for (const Drop& drop : kWinningDrops) drag(*mg, drop);
    ASSERT_TRUE(mg->isWon());
    fw.run(3000);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_FALSE(data().isSolved());
    EXPECT_FALSE(data().getPosition().isRecord()) << "no arrangement stored";
    EXPECT_TRUE(probe.achievements.empty());
}

// A pointer that leaves the window lets go of the piece where it was last seen.
TEST_F(DoorLockMGTest, thePointerLeavingTheWindowDropsThePiece) {
    auto mg = openLock();
    pointer_ = mg->getFigures()[2]->content->localToGlobal({51, 51});
    press(*mg, 3);
    moveTo(*mg, 3, cellX(1), cellY(0));
    platform::MouseEvent leave(platform::MouseEvent::MOUSE_LEAVE);
    fw.stage->dispatchEvent(leave);
    EXPECT_FALSE(mg->isDragging());
    EXPECT_EQ(cells(*mg)[2], (Cell{0, 1}));
    EXPECT_EQ(mg->getFigures()[2]->content->alpha(), 1);
}

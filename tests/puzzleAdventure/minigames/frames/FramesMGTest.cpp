#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/support/RecordedLog.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "puzzleAdventure/minigames/frames/Frame.h"
#include "puzzleAdventure/minigames/frames/FrameController.h"
#include "puzzleAdventure/minigames/frames/FramesData.h"
#include "puzzleAdventure/minigames/frames/FramesLayout.h"
#include "puzzleAdventure/minigames/frames/FramesMG.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/support/Packages.h"

namespace fr = puzzleAdventure::minigames::frames;
using fr::FramesMG;
using fr::Layout;
using platform::Value;

namespace {

std::string sampleFile(const std::string& path) {
    std::ifstream in(std::string(HOPA_TEST_DATA) + "/../../content/sample/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game's services with the sounds recorded.
class FramesServices : public puzzleAdventure::minigames::MinigameServices {
public:
    explicit FramesServices(const puzzleAdventure::locations::LocationBase& owner) : real_(owner) {}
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

Value stored(const Layout& layout) {
    Value position = Value::newRecord();
    for (int i = 0; i < 9; ++i) position.set("f" + std::to_string(i), Value(layout[i / 3][i % 3]));
    return position;
}

const std::vector<int> kSolution = {3, 9, 11, 2, 3, 11};

class FramesMGTest : public ::testing::Test, public test::RoomsGame {
protected:
    FramesMGTest() {
        puzzleAdventure::tools::GameModeMgr::instance().setMode(puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL);
        puzzleAdventure::minigames::registerMinigameClasses();
        probe.running = true;
        dir.write("hall/package.xml", test::scenePackage("hall", {}));
        // The sample's own art and room file: the code must agree with both.
        dir.write("mgFrames/package.xml", sampleFile("packages/basegame/res/rooms/minigames/mgFrames/package.xml"));
        put("hall", "<items/>");
        put("mgFrames", sampleFile("basegame/xml/rooms/minigames/frames.xml"));
        put("inventory", R"(<inventory><i><item name="oscar"/></i></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgFrames" swfPath="mgFrames" class="puzzleAdventure.minigames.frames.FramesMG"/>
          </rooms>)");
        withPanel();
        start();
    }

    void freshGame() {
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
    }
    std::shared_ptr<FramesMG> theFrames() const { return std::dynamic_pointer_cast<FramesMG>(room("mgFrames")); }
    fr::FramesData& data() const { return dynamic_cast<fr::FramesData&>(*theFrames()->getSaveData()); }
    std::shared_ptr<FramesMG> openFrames() {
        auto mg = theFrames();
        services = std::make_shared<FramesServices>(*mg);
        mg->setServices(services);
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("mgFrames");
        fw.run(1000);
        return mg;
    }
    void closeFrames() {
        theFrames()->closeView();
        fw.run(1500);
    }
    /// A click on shift button i, and the time for its move.
    void shift(const FramesMG& mg, int i, double wait = 450) {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        mg.getButtons().at(i)->dispatchEvent(click);
        fw.run(wait);
    }
    static std::vector<int> indicators(const FramesMG& mg) {
        std::vector<int> out;
        for (const auto& clip : mg.getIndicators()) out.push_back(clip ? clip->currentFrame() : 0);
        return out;
    }
    /// The states the frame clips show, cell by cell, from where the ten clips stand; a cell
    /// that two clips or none show stays 0. Counts the clips shown on the board.
    static Layout shown(const FramesMG& mg, int* onBoard = nullptr) {
        Layout out{};
        int count = 0;
        auto* room = mg.getButtons().front()->parent();
        auto board = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room->getChildByName("gameContainer"));
        for (int i = 0; i < 10; ++i) {
            auto clip = std::dynamic_pointer_cast<platform::MovieClip>(
                board->getChildByName(i < 9 ? "f" + std::to_string(i) : std::string(FramesMG::SPARE)));
            const int c = static_cast<int>(std::lround(clip->x() / fr::CELL)) - 1;
            const int r = static_cast<int>(std::lround(clip->y() / fr::CELL)) - 1;
            if (c < 0 || c > 2 || r < 0 || r > 2) continue;
            count += clip->visible();
            out[r][c] = out[r][c] ? -1 : clip->currentFrame();
        }
        if (onBoard) *onBoard = count;
        return out;
    }
    std::string finalAnim() const { return label("mgFrames", "finalAnim"); }

    test::FakeGameProbe probe;
    test::InstalledProbe installed{probe};
    std::shared_ptr<FramesServices> services;
};

}  // namespace

// Each shift from the start layout moves its line cyclically by one cell, the frames on the
// screen as in the table.
TEST_F(FramesMGTest, eachShiftMovesItsLineByOneCell) {
    struct Case {
        int button;
        bool row;
        std::array<int, 3> line;
    } cases[] = {
        {0, true, {9, 2, 8}},
        {3, true, {2, 8, 9}},
        {6, false, {7, 4, 8}},
        {9, false, {4, 8, 7}},
    };
    auto mg = openFrames();
    for (const Case& c : cases) {
        mg->replay();
        shift(*mg, c.button);
        const Layout now = mg->layout();
        const std::array<int, 3> line = c.row ? now[0] : std::array<int, 3>{now[0][0], now[1][0], now[2][0]};
        EXPECT_EQ(line, c.line) << "b" << c.button;
        int onBoard = 0;
        EXPECT_EQ(shown(*mg, &onBoard), now) << "b" << c.button;
        EXPECT_EQ(onBoard, 9) << "the frame pushed out is hidden off the board: b" << c.button;
    }
}

// The six moves solve it: the indicators light as their columns finish, the niche opens and the
// statuette's tap wins and closes the minigame with the statuette in the inventory.
TEST_F(FramesMGTest, theSixMovesSolveItAndTheStatuetteWins) {
    auto mg = openFrames();
    EXPECT_EQ(indicators(*mg), (std::vector<int>{1, 1, 1}));
    for (size_t k = 0; k + 1 < kSolution.size(); ++k) {
        shift(*mg, kSolution[k]);
        ASSERT_EQ(finalAnim(), "initial") << "move " << k + 1;
    }
    shift(*mg, kSolution.back());
    EXPECT_EQ(mg->layout(), fr::WIN_STATES);
    EXPECT_EQ(indicators(*mg), (std::vector<int>{10, 10, 10}));
    EXPECT_FALSE(mg->getController()->btnsEnabled());
    EXPECT_EQ(label("mgFrames", "cache"), "final");
    fw.run(2000);
    EXPECT_EQ(finalAnim(), "final");
    auto oscar = mg->getItem("oscar");
    ASSERT_TRUE(oscar && oscar->getEnabled());
    EXPECT_FALSE(data().isSolved()) << "the board never marks it won";
    const auto bounds = oscar->content()->getBounds(fw.stage.get());
    tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2, "mgFrames");
    fw.run(3000);
    EXPECT_TRUE(data().isSolved());
    EXPECT_FALSE(mg->isOpen());
    EXPECT_TRUE(record->getInventoryData()->isItemInInventory("oscar"));
}

// A click while a move runs, or on a solved board, moves nothing but still asks for the sound.
TEST_F(FramesMGTest, clicksDuringAMoveOnlySound) {
    auto mg = openFrames();
    shift(*mg, 0, 100);
    shift(*mg, 3, 100);
    shift(*mg, 6, 300);
    EXPECT_EQ(mg->layout()[0], (std::array<int, 3>{9, 2, 8}));
    EXPECT_EQ(mg->layout()[1], fr::START_STATES[1]);
    EXPECT_EQ(std::count(services->sounds.begin(), services->sounds.end(), "SND355"), 3);
    mg->skipGame();
    shift(*mg, 0);
    EXPECT_EQ(mg->layout(), fr::WIN_STATES);
    EXPECT_EQ(std::count(services->sounds.begin(), services->sounds.end(), "SND355"), 4);
}

// Two moves, a quit and a new game from storage: the same layout; the record holds "f0".."f8"
// in row-major order. Three moves more finish two columns, whose indicators are lit when reopened.
TEST_F(FramesMGTest, movesComeBackAfterARestart) {
    auto mg = openFrames();
    EXPECT_TRUE(data().getPosition().isNone()) << "nothing stored before the first move";
    shift(*mg, 3);
    shift(*mg, 9);
    const Layout after = mg->layout();
    const Value position = data().getPosition();
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(position.get("f" + std::to_string(i)).asNumber(), after[i / 3][i % 3]) << "f" << i;
    closeFrames();
    restart();
    mg = openFrames();
    EXPECT_EQ(mg->layout(), after);
    EXPECT_EQ(shown(*mg), after);
    for (int b : {11, 2, 3}) shift(*mg, b);
    EXPECT_EQ(indicators(*mg), (std::vector<int>{10, 10, 1}));
    closeFrames();
    mg = openFrames();
    EXPECT_EQ(indicators(*mg), (std::vector<int>{10, 10, 1}));
}

// The replay lays the start out and stores nothing: closed before the next move and reopened,
// the board shows the last completed move's layout.
TEST_F(FramesMGTest, aReplayIsNotStoredUntilTheNextMove) {
    auto mg = openFrames();
    shift(*mg, 0);
    const Layout moved = mg->layout();
    mg->replay();
    EXPECT_EQ(mg->layout(), fr::START_STATES);
    EXPECT_EQ(indicators(*mg), (std::vector<int>{1, 1, 1}));
    closeFrames();
    mg = openFrames();
    EXPECT_EQ(mg->layout(), moved);
}

// A replay or a skip during a move abandons it: its end reports nothing (no save, no indicators,
// no win test) and the new layout stands at once.
TEST_F(FramesMGTest, aReplayOrSkipDuringAMoveAbandonsIt) {
    auto mg = openFrames();
    shift(*mg, 0);
    const Value stored = data().getPosition();
    shift(*mg, 6, 100);
    mg->replay();
    EXPECT_EQ(mg->layout(), fr::START_STATES);
    EXPECT_EQ(shown(*mg), fr::START_STATES);
    fw.run(600);
    EXPECT_EQ(mg->layout(), fr::START_STATES);
    EXPECT_EQ(shown(*mg), fr::START_STATES);
    EXPECT_EQ(data().getPosition().get("f0").asNumber(), stored.get("f0").asNumber());
    EXPECT_EQ(data().getPosition().get("f3").asNumber(), stored.get("f3").asNumber());
    shift(*mg, 6, 100);
    mg->skipGame();
    fw.run(600);
    EXPECT_EQ(mg->layout(), fr::WIN_STATES);
    EXPECT_EQ(shown(*mg), fr::WIN_STATES);
    EXPECT_EQ(indicators(*mg), (std::vector<int>{10, 10, 10}));
}

// A closing during a move abandons it: the record keeps the layout before it.
TEST_F(FramesMGTest, aMoveCutShortByTheClosingIsNotStored) {
    auto mg = openFrames();
    shift(*mg, 0);
    const Layout before = mg->layout();
    shift(*mg, 6, 100);
    closeFrames();
    mg = openFrames();
    EXPECT_EQ(mg->layout(), before);
    EXPECT_TRUE(mg->getController()->btnsEnabled());
}

// Solved, by play or by skip, and left before the statuette is taken: reopened, the solved
// layout shows, locked, with its columns lit, no replay, skip or help, the inventory in view;
// the statuette still wins. A skip never stores the layout, so the solved one is laid out anew.
TEST_F(FramesMGTest, aBoardSolvedButNotRewardedReopensSolvedAndLocked) {
    for (bool skipped : {false, true}) {
        freshGame();
        auto mg = openFrames();
        shift(*mg, 0);
        if (skipped) {
            mg->skipGame();
        } else {
            mg->replay();
            for (int b : kSolution) shift(*mg, b);
        }
        EXPECT_EQ(mg->layout(), fr::WIN_STATES) << skipped;
        fw.run(2000);
        ASSERT_EQ(finalAnim(), "final") << skipped;
        closeFrames();
        mg = openFrames();
        EXPECT_EQ(mg->layout(), fr::WIN_STATES) << skipped;
        EXPECT_EQ(shown(*mg), fr::WIN_STATES) << skipped;
        EXPECT_EQ(indicators(*mg), (std::vector<int>{10, 10, 10})) << skipped;
        EXPECT_FALSE(mg->getController()->btnsEnabled()) << skipped;
        shift(*mg, 0);
        EXPECT_EQ(mg->layout(), fr::WIN_STATES) << skipped;
        EXPECT_FALSE(mg->isBtnReplay());
        EXPECT_FALSE(mg->canShowSkipBtn());
        EXPECT_FALSE(mg->isMgmHintBtn());
        EXPECT_FALSE(mg->needHideInventory());
        auto oscar = mg->getItem("oscar");
        ASSERT_TRUE(oscar && oscar->getEnabled()) << skipped;
        const auto bounds = oscar->content()->getBounds(fw.stage.get());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2, "mgFrames");
        fw.run(3000);
        EXPECT_TRUE(data().isSolved()) << skipped;
        EXPECT_FALSE(mg->isOpen()) << skipped;
    }
}

// From the extras a solved board closes the minigame when its move ends: no statuette, and the
// profile's game is as it was.
TEST_F(FramesMGTest, inFreeModeTheSolutionOnlyCloses) {
    probe.free = true;
    probe.running = false;
    restart();
    const Value before = data().getPosition();
    const bool solvedBefore = data().isSolved();
    auto mg = openFrames();
    ASSERT_TRUE(mg->isOpen());
    for (int b : kSolution) shift(*mg, b);
    fw.run(100);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_EQ(finalAnim(), "initial");
    EXPECT_EQ(label("mgFrames", "cache"), "initial");
    EXPECT_FALSE(record->getInventoryData()->isItemInInventory("oscar"));
    EXPECT_EQ(data().isSolved(), solvedBefore);
    EXPECT_EQ(data().getPosition().isNone(), before.isNone());
}

// A damaged or foreign stored layout gives the start layout and one clear log line, and the board
// plays on; a layout no shift can reach is damage too.
TEST_F(FramesMGTest, aDamagedLayoutGivesTheStart) {
    struct Case {
        const char* what;
        std::function<Value()> make;
    } cases[] = {
        {"a missing key",
         [] {
             Value v = stored(fr::WIN_STATES);
             Value out = Value::newRecord();
             for (int i = 1; i < 9; ++i) out.set("f" + std::to_string(i), v.get("f" + std::to_string(i)));
             return out;
         }},
        {"a state out of range",
         [] {
             return stored({{{1, 4, 7}, {2, 5, 8}, {3, 6, 10}}});
         }},
        {"a state twice",
         [] {
             return stored({{{1, 4, 7}, {2, 5, 8}, {3, 6, 6}}});
         }},
        {"an odd arrangement",
         [] {
             return stored({{{4, 1, 7}, {2, 5, 8}, {3, 6, 9}}});
         }},
        {"a text", [] { return Value("f0=1"); }},
    };
    for (const Case& c : cases) {
        freshGame();
        data().setPosition(c.make());
        test::RecordedLog log;
        auto mg = openFrames();
        EXPECT_EQ(mg->layout(), fr::START_STATES) << c.what;
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                [](const std::string& l) { return l.find("stored layout") != std::string::npos; }),
                  1)
            << c.what;
        shift(*mg, 0);
        EXPECT_EQ(mg->layout()[0], (std::array<int, 3>{9, 2, 8})) << "plays on: " << c.what;
        closeFrames();
    }
    // Texts, as the record store gives them back, are read as numbers.
    freshGame();
    Value texts = Value::newRecord();
    const Layout moved = {{{9, 2, 8}, {7, 5, 6}, {4, 3, 1}}};
    for (int i = 0; i < 9; ++i) texts.set("f" + std::to_string(i), Value(std::to_string(moved[i / 3][i % 3])));
    data().setPosition(texts);
    auto mg = openFrames();
    EXPECT_EQ(mg->layout(), moved);
}

// The running game on the sample content, started from the menu as a player starts it, in
// a window that is always on screen: what a pause holds and draws, and what a room change
// writes to the record database.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameContainer.h"
#include "app/support/SampleStart.h"
#include "basegame/script/Game.h"
#include "basegame/script/events/GameContainerEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/store/RecordDatabase.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/data/KeyCode.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"

namespace {

namespace fs = std::filesystem;
using puzzleAdventure::locations::GameFlowMgr;

// Always on screen; counts the frames it is shown.
class CountingWindow : public platform::NullVideoBackend {
public:
    bool headless() const override { return false; }
    bool showing() const override { return true; }
    void present(const platform::BitmapData&, const std::vector<platform::PixelRect>*) override { ++*presents; }
    std::shared_ptr<int> presents = std::make_shared<int>(0);
};

constexpr const char* kCandleLoop = "root.game.gameScreen.locations..room.candle_D.loop";

class GameOnSampleTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto window = std::make_unique<CountingWindow>();
        presents = window->presents;
        // A player whose tutorial is behind them, resuming in the hallway: nothing asks on the way
        // into the game.
        started = std::make_unique<test::StartedGame>(
            [](Container::Launch& launch, platform::DesktopNativeLibrary::Options&) {
                launch.dataDir = HOPA_SAMPLE_CONTENT;  // with its packages built
                test::addProfile(launch.userDataDir);
                auto db = platform::RecordDatabase::open((fs::path(launch.userDataDir) / "records.db").string());
                ASSERT_TRUE(db);
                db->write(
                    "settings0", 0,
                    "<data name=\"Tester\" firstTimePlayed=\"false\" tutorMainState=\"35\" location=\"hallway\"/>");
            },
            1024, 768, std::move(window));
        advanceUntil([this] { return started->log.has("Start version"); });
        started->runtime->advance(500);
        key(sdk::data::KeyCode::ENTER);  // the notice about the missing sound device
        advanceUntil([this] { return started->root->gameContainer()->getStartScreen() != nullptr; });
        started->runtime->advance(600);
        basegame::script::events::GameContainerEvent start("start_game");
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(start);
        advanceUntil([] {
            return GameFlowMgr::exists() && GameFlowMgr::getInstance().getActiveRoom() &&
                   GameFlowMgr::getInstance().getActiveRoom()->getView();
        });
        started->runtime->advance(2000);
        ASSERT_EQ(GameFlowMgr::getInstance().getActiveRoom()->getId(), "hallway");
    }
    void advanceUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) started->runtime->advance(10);
        ASSERT_TRUE(done()) << lastLines();
    }
    void key(unsigned code) {
        started->runtime->input().keyDown(code);
        started->runtime->input().keyUp(code);
        started->runtime->advance(10);
    }
    /// Frames as the window's loop runs them: a tick, then a frame shown if the picture changed.
    int framesShownIn(int ticks) {
        const int before = *presents;
        for (int i = 0; i < ticks; ++i) {
            started->runtime->runFrames(1);
            started->runtime->presentFrame();
        }
        return *presents - before;
    }
    int candleFrame() const {
        auto loop = std::dynamic_pointer_cast<platform::MovieClip>(started->runtime->stage().findByPath(kCandleLoop));
        return loop ? loop->currentFrame() : -1;
    }
    std::string lastLines() const {
        std::string text;
        const auto& lines = started->log.lines;
        for (size_t i = lines.size() > 12 ? lines.size() - 12 : 0; i < lines.size(); ++i) text += lines[i] + "\n";
        return text;
    }
    /// The profile's record (type 0) or another of its store as the disk has it now.
    std::optional<std::string> storedRecord(std::uint32_t type) const {
        sdk::managers::PlayerInteractionMgr::GetInstance().finishSaves();
        auto db = platform::RecordDatabase::openExisting((started->user.path() / "records.db").string());
        return db ? db->read("settings0", type) : std::nullopt;
    }
    /// The record type of a location's own record: the number its name stands for, plus one.
    static std::uint32_t locationRecordType(const std::string& id) {
        using puzzleAdventure::tools::UniqueIDGenerator;
        const auto number = UniqueIDGenerator::findObjectId(id, UniqueIDGenerator::ID_LOCATION);
        return number ? static_cast<std::uint32_t>(std::stoul(*number)) + 1 : 0;
    }

    std::unique_ptr<test::StartedGame> started;
    std::shared_ptr<int> presents;
};

TEST_F(GameOnSampleTest, aPauseHoldsTheRoomsLoopsSoAStillPauseScreenDrawsNothingAndTheResumeGoesOn) {
    ASSERT_GT(candleFrame(), 0) << "the hallway's candle loops";
    const int playing = candleFrame();
    EXPECT_EQ(framesShownIn(1), 1);
    EXPECT_NE(candleFrame(), playing);

    key(sdk::data::KeyCode::ESCAPE);
    ASSERT_TRUE(basegame::script::Game::current() && basegame::script::Game::current()->paused());
    started->runtime->advance(1000);  // the pause screen's fade-in and the blur's
    ASSERT_TRUE(started->runtime->stage().findByPath("root.game.PauseScreen"));
    started->runtime->presentFrame();  // the pause screen as it came
    const int held = candleFrame();
    EXPECT_EQ(framesShownIn(50), 0) << "nothing moves under a still pause screen";
    EXPECT_EQ(candleFrame(), held);

    key(sdk::data::KeyCode::ESCAPE);  // resume: the game goes on once the screen has faded out
    started->runtime->advance(1000);
    ASSERT_FALSE(basegame::script::Game::current()->paused());
    const int resumed = candleFrame();
    EXPECT_EQ(framesShownIn(1), 1);
    EXPECT_NE(candleFrame(), resumed) << "the loop plays on";
}

TEST_F(GameOnSampleTest, aRoomChangeIsOneTransactionWithTheEntrysGoalOnTheBanner) {
    struct Case {
        const char* room;
        std::vector<const char*> storedShown;  // goals the change's transaction stores as shown
        const char* why;
    } cases[] = {
        {"study", {"GOAL2"}, "a first visit, whose entry announces two goals, the second 2.4 s later"},
        {"landing", {"GOAL3", "GOAL4"}, "the goal shown late in the room left lands with this change"},
        {"hallway", {"GOAL4"}, "back to a room seen before"},
        {"landing", {"GOAL4"}, "a second visit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::uint64_t before = platform::RecordDatabase::commits();
        auto& flow = GameFlowMgr::getInstance();
        auto here = flow.getActiveRoom();
        ASSERT_TRUE(flow.setActiveRoom(c.room));  // as a location button leaves its room
        here->closeView();
        advanceUntil([&] { return flow.getActiveRoom()->getView() != nullptr; });
        started->runtime->advance(3000);  // the banner's goals, a late one among them
        sdk::managers::PlayerInteractionMgr::GetInstance().finishSaves();
        EXPECT_EQ(platform::RecordDatabase::commits() - before, 1u);
        // That one holds both ends: the autosave's record of the room entered, and the profile
        // with the goals shown on the banner since the last change.
        ASSERT_NE(locationRecordType(c.room), 0u);
        EXPECT_TRUE(storedRecord(locationRecordType(c.room)));
        const std::string profile = storedRecord(0).value_or("");
        for (const char* goal : c.storedShown)
            EXPECT_NE(profile.find("goalId=\"" + std::string(goal) + "\" goalState=\"false\" goalShow=\"true\""),
                      std::string::npos)
                << goal;
    }
}

}  // namespace

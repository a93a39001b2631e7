/*
 * Opens the loading screen with various loaders and reads the outcome from the data of its REMOVE
 * event: none when the game may go on, RESULT_FAILED when it may not. The frame rate is raised to
 * 200 during the work and must be back at 25 once the screen closes. Frames are ticked by hand,
 * and the frame caller has to be registered on the stage before a screen is opened.
 */
#include <gtest/gtest.h>

#include "basegame/script/ui/dialogs/LoadingScreen.h"
#include "basegame/support/FakeGameWindow.h"
#include "platform/display/Shape.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/EmbeddedResourcesMgr.h"
#include "sdk/managers/SettingsMgr.h"
#include "sdk/support/Framework.h"
#include "sdk/utils/loaders/ResourceLoader.h"

using basegame::script::ui::dialogs::LoadingScreen;
using platform::Value;

namespace {

class LoadingScreenTest : public ::testing::Test {
protected:
    LoadingScreenTest() {
        fw.stage->addChild(layer);
        sdk::managers::DialogMgr::GetInstance().Init(platform::record({{"dialogsContainer", layer}}));
        // Sets a known default and makes it the current rate, so the tests can expect exactly 25
        // after a close.
        settings().setDefaultFrameRate(25);
        settings().resetDefaultFrameRate();
        puzzleAdventure::tools::OnFrameFuncCaller::getInstance().registerEvents(*fw.stage);
    }
    ~LoadingScreenTest() override {
        // The destructor body runs before the members are destroyed, so the stage is still there
        // to unregister from.
        puzzleAdventure::tools::OnFrameFuncCaller::getInstance().unregisterEvents(*fw.stage);
        // The game's build makes the room registry, which outlives the framework's singletons.
        if (puzzleAdventure::locations::GameFlowMgr::exists())
            puzzleAdventure::locations::GameFlowMgr::getInstance().destroy();
    }
    static sdk::managers::SettingsMgr& settings() { return sdk::managers::SettingsMgr::GetInstance(); }

    // The listener is added after the screen has been created, so the tests rely on the screen
    // closing in a later frame and not during its creation. The number of results also shows that
    // it closed just once.
    std::shared_ptr<LoadingScreen> open(const Value& params) {
        auto screen = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<LoadingScreen>(
            Value(std::make_shared<platform::Sprite>()), params, {}, platform::record({{"name", "LoadingScreen"}}),
            window);
        screen->addEventListener(sdk::events::WindowEvent::REMOVE, platform::Handler::fn([this](platform::Event& e) {
                                     results.push_back(static_cast<sdk::events::WindowEvent&>(e).data());
                                 }));
        return screen;
    }
    // A step of 5 is the length in milliseconds of one frame at 200 frames a second, so run(10)
    // covers 50 milliseconds.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            fw.time.advance(5);
            fw.stage->tickFrame();
        }
    }

    test::Framework fw;
    testsupport::FakeGameWindow window;
    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();
    std::vector<Value> results;
};

}  // namespace

TEST_F(LoadingScreenTest, theGameBuildsAt200FramesASecondAndTheRateComesBack) {
    // Two empty lists leave nothing to load, so just the screen's own queued work remains. The
    // rate is read before the first frame has run.
    auto loader = std::make_shared<sdk::utils::loaders::ResourceLoader>(Value::newList(), Value::newList());
    open(platform::record({{"loader", loader}}));
    EXPECT_DOUBLE_EQ(settings().frameRate(), 200);
    run(10);
    ASSERT_EQ(results.size(), 1u) << "closed after its queued work";
    EXPECT_TRUE(results[0].isNone());
    EXPECT_DOUBLE_EQ(settings().frameRate(), 25);
}

TEST_F(LoadingScreenTest, withoutALoaderOrWithFailedFilesItSaysSoAndCloses) {
    struct Case {
        Value params;
        const char* logged;
    } cases[] = {
        {Value::newRecord(), "The field \"loader\" of the \"additionalParams\" object is undefined."},
        {platform::record(
             {{"loader", std::make_shared<sdk::utils::loaders::ResourceLoader>(
                             Value::newList(),
                             platform::list({platform::record({{"name", "rooms"}, {"url", "no/such/rooms.xml"}})}))}}),
         "The game could not load \"no/such/rooms.xml\" (rooms)."},
    };
    for (auto& c : cases) {
        // The cases share this list, so it is emptied before each opening; otherwise the second
        // case would count two results.
        results.clear();
        open(c.params);
        // Stops at the first result and gives up after 40 frames, because the number of frames a
        // failure takes is not part of what is tested.
        for (int i = 0; i < 40 && results.empty(); ++i) run(1);
        ASSERT_EQ(results.size(), 1u) << c.logged;
        EXPECT_EQ(results[0].asString(), LoadingScreen::RESULT_FAILED) << c.logged;
        EXPECT_TRUE(fw.log.contains(c.logged)) << c.logged;
        EXPECT_DOUBLE_EQ(settings().frameRate(), 25) << "never left at 200";
    }
}

// A developer's jump-menu file never stops a player's game; any other file that cannot load
// stops it, and the line names the file.
TEST_F(LoadingScreenTest, aDamagedDeveloperMenuFileIsLoggedAndTheGameGoesOn) {
    // An embedded resource is named after its path with the slash as an underscore and no
    // extension: "t/hall.xml" is found as "t_hall". Both room documents have the same unclosed
    // group, so the differing outcome comes from the room and not from the kind of damage.
    auto& embedded = sdk::managers::EmbeddedResourcesMgr::GetInstance();
    embedded.AddResource("t_gameConfig", R"(<rooms default="hall">
        <room id="PUZZLE_FRAMES" class="puzzleAdventure.locations.AllPuzzleFrames" avialableFromState="0"/>
        <room id="hall" class="puzzleAdventure.locations.LocationBase" avialableFromState="0"/></rooms>)");
    embedded.AddResource("t_PUZZLE_FRAMES", "<items><group></items>");
    embedded.AddResource("t_hall", "<items><group></items>");
    auto entry = [](const char* name, const char* url) { return platform::record({{"name", name}, {"url", url}}); };
    // The second case adds the hall to the files of the first. The damaged developer menu is in
    // both, so the failure can be put down to the hall alone.
    struct Case {
        const char* name;
        Value xmls;
        bool fails;
        const char* logged;
    } cases[] = {
        {"developerMenu",
         platform::list({entry("gameConfig", "t/gameConfig.xml"), entry("PUZZLE_FRAMES", "t/PUZZLE_FRAMES.xml")}),
         false, "The developer menu \"PUZZLE_FRAMES\" could not load \"t/PUZZLE_FRAMES.xml\"; it stays empty."},
        {"playersRoom",
         platform::list({entry("gameConfig", "t/gameConfig.xml"), entry("PUZZLE_FRAMES", "t/PUZZLE_FRAMES.xml"),
                         entry("hall", "t/hall.xml")}),
         true, "The game could not load \"t/hall.xml\" (hall)."},
    };
    for (auto& c : cases) {
        results.clear();
        open(platform::record(
            {{"loader", std::make_shared<sdk::utils::loaders::ResourceLoader>(Value::newList(), c.xmls)}}));
        for (int i = 0; i < 40 && results.empty(); ++i) run(1);
        ASSERT_EQ(results.size(), 1u) << c.name;
        // A game that goes on may leave a result that is not a string, so the type is tested
        // before the text is compared.
        EXPECT_EQ(results[0].isString() && results[0].asString() == LoadingScreen::RESULT_FAILED, c.fails) << c.name;
        EXPECT_TRUE(fw.log.contains(c.logged)) << c.name;
        // A build leaves the room registry behind. It is destroyed here so that the next case
        // builds its rooms anew.
        if (puzzleAdventure::locations::GameFlowMgr::exists())
            puzzleAdventure::locations::GameFlowMgr::getInstance().destroy();
    }
}

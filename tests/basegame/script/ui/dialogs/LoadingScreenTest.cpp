#include <gtest/gtest.h>

#include "basegame/script/ui/dialogs/LoadingScreen.h"
#include "basegame/support/FakeGameWindow.h"
#include "platform/display/Shape.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/DialogMgr.h"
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
        settings().setDefaultFrameRate(25);
        settings().resetDefaultFrameRate();
        puzzleAdventure::tools::OnFrameFuncCaller::getInstance().registerEvents(*fw.stage);
    }
    ~LoadingScreenTest() override {
        puzzleAdventure::tools::OnFrameFuncCaller::getInstance().unregisterEvents(*fw.stage);
        // The screen's last step fills the room registry, which outlives the framework's managers.
        if (puzzleAdventure::locations::GameFlowMgr::exists())
            puzzleAdventure::locations::GameFlowMgr::getInstance().destroy();
    }
    static sdk::managers::SettingsMgr& settings() { return sdk::managers::SettingsMgr::GetInstance(); }

    std::shared_ptr<LoadingScreen> open(const Value& params) {
        auto screen = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<LoadingScreen>(
            Value(std::make_shared<platform::Sprite>()), params, {}, platform::record({{"name", "LoadingScreen"}}),
            window);
        screen->addEventListener(sdk::events::WindowEvent::REMOVE, platform::Handler::fn([this](platform::Event& e) {
                                     results.push_back(static_cast<sdk::events::WindowEvent&>(e).data());
                                 }));
        return screen;
    }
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
         "The game could not load rooms."},
    };
    for (auto& c : cases) {
        results.clear();
        open(c.params);
        for (int i = 0; i < 40 && results.empty(); ++i) run(1);
        ASSERT_EQ(results.size(), 1u) << c.logged;
        EXPECT_EQ(results[0].asString(), LoadingScreen::RESULT_FAILED) << c.logged;
        EXPECT_TRUE(fw.log.contains(c.logged)) << c.logged;
        EXPECT_DOUBLE_EQ(settings().frameRate(), 25) << "never left at 200";
    }
}

// The sample's buttons under a click block of the cursor manager, started as the
// binary starts them: the framework first, then the sample scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/FrameworkHost.h"
#include "app/SampleApp.h"
#include "platform/app/Runtime.h"
#include "platform/core/LogSink.h"
#include "platform/support/TempDir.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/managers/CustomCursorMgr.h"
#include "sdk/managers/MgrContainer.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/managers/data/SoundType.h"

using namespace platform;

namespace {

struct Recorded {
    Recorded() {
        LogSink::setConsoleEcho(false);
        id = LogSink::addListener([this](const std::string& l) { lines.push_back(l); });
    }
    ~Recorded() {
        LogSink::removeListener(id);
        LogSink::setConsoleEcho(true);
    }
    size_t count(const std::string& line) const { return std::count(lines.begin(), lines.end(), line); }
    std::vector<std::string> lines;
    LogSink::ListenerId id;
};

TEST(SampleBlockedClicksTest, BlockedClicksSilenceTheSampleButtonsUntilUnblocked) {
    sdk::core::SingleInstances::dropAllForTesting();
    Recorded log;
    test::TempDir user;
    app::CommandLine options;
    options.headless = options.fakeClock = true;
    options.dataDir = (std::filesystem::path(HOPA_TEST_DATA).parent_path().parent_path() / "content" / "sample").string();
    options.userDataDir = user.path().string();
    RuntimeOptions fake;
    fake.fakeClock = true;
    {
        Runtime runtime(fake, nullptr);
        app::FrameworkHost framework(runtime, options);
        app::SampleApp sample(runtime, options.dataDir);
        ASSERT_TRUE(runtime.stage().findByPath("root.button"));
        auto& cursors = *sdk::managers::MgrContainer::GetInstance().GetCustomCursorMgr();
        auto press = [&](Point layout) {
            Point p = sample.layoutToStage(layout);
            runtime.input().pointerMove(p.x, p.y);
            runtime.input().pointerDown(p.x, p.y);
            runtime.input().pointerUp(p.x, p.y);
            runtime.input().pointerMove(5, 5);
            runtime.advance(10);
        };
        const Point startButton{512, 590}, controlsButton{512, 680};

        cursors.BlockMouseEvents("click");
        press(startButton);
        press(controlsButton);
        EXPECT_EQ(log.count("SampleButton > button_down"), 1u) << "presses still arrive";
        EXPECT_EQ(log.count("SampleButton > button_clicked"), 0u);
        EXPECT_FALSE(runtime.stage().findByPath("root.controls")) << "the controls screen stays shut";

        cursors.UnblockMouseEvents("click");
        press(startButton);
        EXPECT_EQ(log.count("SampleButton > button_clicked"), 1u);
        press(controlsButton);
        EXPECT_TRUE(runtime.stage().findByPath("root.controls"));
    }
    sdk::core::SingleInstances::dropAllForTesting();
}

}  // namespace

TEST(SampleStartTest, TheSceneKeepsTheMixerTheFrameworkStarted) {
    sdk::core::SingleInstances::dropAllForTesting();
    Recorded log;
    test::TempDir user;
    app::CommandLine options;
    options.headless = options.fakeClock = true;
    options.dataDir = (std::filesystem::path(HOPA_TEST_DATA).parent_path().parent_path() / "content" / "sample").string();
    options.userDataDir = user.path().string();
    RuntimeOptions fake;
    fake.fakeClock = true;
    {
        Runtime runtime(fake, nullptr);
        app::FrameworkHost framework(runtime, options);
        auto& sounds = sdk::managers::SoundMgr::GetInstance();
        sounds.SetSoundType(7, std::make_shared<sdk::managers::data::SoundType>(0.5, 0));
        app::SampleApp sample(runtime, options.dataDir);
        // A second start of the mixer would have dropped the type registered before the scene.
        EXPECT_TRUE(sounds.GetSoundType(7));
    }
    sdk::core::SingleInstances::dropAllForTesting();
}

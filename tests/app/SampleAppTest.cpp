/*
 * Builds the sample scene on a runtime with a fake clock and drives it with pointer input,
 * checking the button's state labels, the log lines and the sound channels in use. Each test
 * passes the scene a layer and a content folder; positions in the scene's layout go through
 * layoutToStage before they reach the input.
 */
#include "app/SampleApp.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/support/SampleStart.h"
#include "platform/app/Runtime.h"
#include "platform/core/LogSink.h"
#include "platform/display/MovieClip.h"
#include "platform/sound/AudioDevice.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/managers/SoundMgr.h"

using namespace platform;

namespace {
RuntimeOptions fake() {
    RuntimeOptions o;
    o.fakeClock = true;
    return o;
}
// The scene alone, in a layer named as the root so the node paths read alike.
std::shared_ptr<Sprite> layerOn(Runtime& runtime) {
    auto layer = std::make_shared<Sprite>();
    layer->setName("root");
    runtime.stage().addChild(layer);
    return layer;
}
}  // namespace

// The authoring folder in the source tree stands in for the packed archive.
TEST(SampleAppTest, buttonFollowsThePointerOnTheSamplePackage) {
    // Declared ahead of the runtime and the scene so that it records what they log while starting.
    test::RecordedLog log;
    Runtime runtime(fake(), nullptr);
    app::SampleApp sample(runtime, layerOn(runtime), test::sampleContentDir());
    auto button = std::dynamic_pointer_cast<MovieClip>(runtime.stage().findByPath("root.button"));
    ASSERT_TRUE(button) << (log.lines.empty() ? "" : log.lines.back());
    auto& in = runtime.input();
    Point p = sample.layoutToStage({512, 590});
    // One label is taken before any input and one after each step. Releasing gives "over" and not
    // "up", because the pointer still rests on the button until it moves to (5, 5).
    std::vector<std::string> labels{button->currentLabel()};
    in.pointerMove(p.x, p.y);
    labels.push_back(button->currentLabel());
    in.pointerDown(p.x, p.y);
    labels.push_back(button->currentLabel());
    in.pointerUp(p.x, p.y);
    labels.push_back(button->currentLabel());
    in.pointerMove(5, 5);
    labels.push_back(button->currentLabel());
    EXPECT_EQ(labels, (std::vector<std::string>{"up", "over", "down", "over", "up"}));
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "SampleButton > button_clicked"), log.lines.end());
}

TEST(SampleAppTest, missingContentIsLoggedAndLeavesAnEmptyScene) {
    test::RecordedLog log;
    Runtime runtime(fake(), nullptr);
    app::SampleApp sample(runtime, layerOn(runtime), "/nonexistent/content");
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().find("SampleApp > ERROR: cannot show the sample from /nonexistent/content"),
              std::string::npos)
        << log.lines.back();
    // The scene's root exists even when loading failed, so callers can still use it; it just has
    // no children.
    EXPECT_EQ(sample.root()->numChildren(), 0);
    runtime.runFrames(2);  // and the game goes on
}

TEST(SampleAppTest, pressingTheButtonPlaysTheClickThroughTheMixer) {
    test::RecordedLog log;
    AudioOptions silent;
    silent.driver = "dummy";
    AudioDevice::open(silent);
    // Device state is static, so this and the open above are undone at the end of the test.
    AudioDevice::simulateOutput(true);
    {
        Runtime runtime(fake(), nullptr);
        app::SampleApp sample(runtime, layerOn(runtime), test::sampleContentDir());
        EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "SampleApp > sound on"), log.lines.end());
        Point p = sample.layoutToStage({512, 590});
        runtime.input().pointerMove(p.x, p.y);
        // Hovering alone takes no channel; the sound starts on the press, before any release.
        EXPECT_EQ(AudioDevice::channelsInUse(), 0);
        runtime.input().pointerDown(p.x, p.y);
        EXPECT_EQ(AudioDevice::channelsInUse(), 1);
        // The click is still playing, so it is stopped while the runtime and the scene exist. The
        // block then ends both before the managers are dropped and the device is closed.
        sdk::managers::SoundMgr::GetInstance().StopTypeSounds();
    }
    sdk::core::SingleInstances::dropAllForTesting();
    AudioDevice::simulateOutput(false);
    AudioDevice::close();
}

// The sample scene started as the binary starts it: the root's start-up, then the
// scene in the game layer.

#include <gtest/gtest.h>

#include "app/SampleApp.h"
#include "app/support/SampleStart.h"
#include "sdk/managers/CustomCursorMgr.h"
#include "sdk/managers/MgrContainer.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/managers/data/SoundType.h"

using namespace platform;

// Blocking works by event type: with "click" blocked, the button still gets the press but neither
// reports a click nor opens the controls screen.
TEST(SampleBlockedClicksTest, BlockedClicksSilenceTheSampleButtonsUntilUnblocked) {
    test::StartedGame started(test::withProfile);
    Runtime& runtime = *started.runtime;
    const test::RecordedLog& log = started.log;
    ASSERT_TRUE(started.sample());
    app::SampleApp& sample = *started.sample();
    ASSERT_TRUE(runtime.stage().findByPath("root.game.button"));
    auto& cursors = *sdk::managers::MgrContainer::GetInstance().GetCustomCursorMgr();
    // A whole click at a layout position. Moving away to (5, 5) afterwards makes the next press
    // enter its button afresh, and the short advance lets time pass between presses.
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
    EXPECT_FALSE(runtime.stage().findByPath("root.game.controls")) << "the controls screen stays shut";

    cursors.UnblockMouseEvents("click");
    // The count goes from 0 to exactly 1, so the clicks made while blocked are not delivered late.
    press(startButton);
    EXPECT_EQ(log.count("SampleButton > button_clicked"), 1u);
    press(controlsButton);
    EXPECT_TRUE(runtime.stage().findByPath("root.game.controls"));
}

TEST(SampleStartTest, TheSceneKeepsTheMixerTheFrameworkStarted) {
    test::StartedGame started(test::withProfile);
    ASSERT_TRUE(started.sample());
    auto& sounds = sdk::managers::SoundMgr::GetInstance();
    // Type 7 serves as a marker: it is registered after the framework's start-up and before the
    // second scene is built, so it survives only if that scene leaves the running mixer alone.
    sounds.SetSoundType(7, std::make_shared<sdk::managers::data::SoundType>(0.5, 0));
    // This layer is never put on the stage; building the scene is enough for the check.
    auto layer = std::make_shared<Sprite>();
    app::SampleApp second(*started.runtime, layer, test::sampleContentDir());
    // A second start of the mixer would have dropped the type registered before the scene.
    EXPECT_TRUE(sounds.GetSoundType(7));
}

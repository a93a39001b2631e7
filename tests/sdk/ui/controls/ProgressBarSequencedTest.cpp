/*
 * Checks that a progress bar clamps its value to 0 to 1, shows the matching frame of a 100-frame
 * clip and keeps that clip stopped.
 */
#include <gtest/gtest.h>

#include "sdk/support/Framework.h"
#include "sdk/ui/controls/ControlClips.h"
#include "sdk/ui/controls/ProgressBarSequenced.h"

using namespace sdk::ui::controls;
using platform::Value;

TEST(ProgressBarSequencedTest, theValuePicksTheFrameRoundedHalfUp) {
    test::Framework fw;
    auto clip = test::controls::framesClip(100);
    fw.stage->addChild(clip);
    auto bar = sdk::ui::WindowBase::CreateWindow<ProgressBarSequenced>(Value(clip));
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
    struct Case {
        double value;
        int frame;
        double stored;
    };
    // 0.125 × 100 = 12.5 goes up to frame 13, while 1.49 goes down to 1. 0.004 rounds to 0 and is
    // raised to 1, the first frame.
    for (const Case& c : {Case{0.125, 13, 0.125}, Case{0.004, 1, 0.004}, Case{1, 100, 1}, Case{1.7, 100, 1},
                          Case{-0.5, 1, 0}, Case{0.5, 50, 0.5}, Case{0.0149, 1, 0.0149}, Case{0.015, 2, 0.015}}) {
        SCOPED_TRACE(c.value);
        bar->setValue(c.value);
        EXPECT_EQ(clip->currentFrame(), c.frame);
        EXPECT_DOUBLE_EQ(bar->value(), c.stored);
        EXPECT_FALSE(clip->isPlaying());
    }
    bar->Destroy();
}

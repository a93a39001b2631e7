/*
 * Drives the rain and the lightning on a 40 ms frame clock and reads what they add to a clip. Both
 * effects are singletons: startAnimation gets the clip and a rate, and what is drawn shows up as
 * children of that clip. Lightning counts stage frames, so the tests wrap it in registerEvents and
 * unregisterEvents.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/display/Shape.h"
#include "puzzleAdventure/tools/EffectLightning.h"
#include "puzzleAdventure/tools/EffectRain.h"
#include "sdk/support/Framework.h"

using puzzleAdventure::tools::EffectLightning;
using puzzleAdventure::tools::EffectRain;
using puzzleAdventure::tools::GroupEffectParams;

namespace {

class WeatherEffectsTest : public ::testing::Test {
protected:
    WeatherEffectsTest() { fw.stage->addChild(sky); }
    /// Frames at the stage's 40 ms.
    void frames(int n) { fw.run(40.0 * n, 40); }

    test::Framework fw;
    std::shared_ptr<platform::Sprite> sky = std::make_shared<platform::Sprite>();
};

}  // namespace

TEST_F(WeatherEffectsTest, rainAddsItsDropsASecondAndClearsItsClipAfterTheStop) {
    auto& rain = EffectRain::getInstance();
    EXPECT_THROW(EffectRain(), std::logic_error);
    auto other = std::make_shared<platform::Shape>();
    // A child the rain did not make, to show that the clean-up after the stop empties the whole
    // clip.
    sky->addChild(other);
    rain.startAnimation({sky, 10});
    fw.run(1000, 40);
    EXPECT_GE(rain.dropCount(), 9u);
    EXPECT_LE(rain.dropCount(), 11u) << "one drop every 100 ms, none gone yet";
    auto drop = std::dynamic_pointer_cast<platform::Shape>(sky->getChildAt(sky->numChildren() - 1));
    ASSERT_TRUE(drop);
    EXPECT_DOUBLE_EQ(drop->rotation(), 70);
    // Drops take 24 to 26 frames (about a second) to pass the 768 px height: as many go as come.
    fw.run(3000, 40);
    EXPECT_LE(rain.dropCount(), 12u);
    EXPECT_GE(rain.dropCount(), 8u);
    rain.stopAnimation();
    fw.run(80, 40);
    EXPECT_GT(sky->numChildren(), 0) << "cleared only 100 ms after the stop";
    // At 80 ms the clip must still hold its children; this frame brings the time to 120 ms, past
    // the 100 ms of the clean-up.
    fw.run(40, 40);
    EXPECT_EQ(sky->numChildren(), 0) << "the clean-up takes every child of the clip";
    EXPECT_EQ(rain.dropCount(), 0u);
}

// A room file's 0 or negative rate would divide by zero: it is simply no rain and no lightning.
TEST_F(WeatherEffectsTest, aRateOfZeroOrLessIsNoRainAndNoLightning) {
    auto& rain = EffectRain::getInstance();
    auto& lightning = EffectLightning::getInstance();
    // Registered first, so that the frame count of 0 below comes from the refused rate and not
    // from a missing frame listener.
    lightning.registerEvents(*fw.stage);
    for (double rate : {0.0, -5.0}) {
        rain.startAnimation({sky, rate});
        lightning.startAnimation({sky, rate});
        frames(200);
        EXPECT_FALSE(rain.running()) << rate;
        EXPECT_EQ(sky->numChildren(), 0) << rate;
        EXPECT_FALSE(lightning.striking()) << rate;
        EXPECT_EQ(lightning.frameCount(), 0) << rate;
    }
    lightning.unregisterEvents(*fw.stage);
    rain.startAnimation({nullptr, 10});
    EXPECT_FALSE(rain.running()) << "no clip: no rain";
}

TEST_F(WeatherEffectsTest, aStrikeShowsTheBoltThenTheFlashAndEndsAfter24Frames) {
    auto& lightning = EffectLightning::getInstance();
    lightning.registerEvents(*fw.stage);
    lightning.startAnimation({sky, 50});
    // A rate of 50 draws an interval from half to one and a half times itself, 25 to 75 frames.
    const double first = lightning.interval();
    EXPECT_GE(first, 25);
    EXPECT_LE(first, 75);
    frames(static_cast<int>(first) - 1);
    EXPECT_FALSE(lightning.striking());
    frames(1);
    ASSERT_TRUE(lightning.striking()) << "on the frame whose count is the interval";
    ASSERT_TRUE(lightning.bolt() && lightning.flash());
    EXPECT_FALSE(lightning.bolt()->visible());
    EXPECT_FALSE(lightning.flash()->visible());
    EXPECT_FALSE(lightning.bolt()->graphics().empty());
    // The frame on which the strike began is frame 1, so the steps down to the end add up as 1 + 1
    // + 2 + 2 + 18 = 24.
    frames(1);
    EXPECT_TRUE(lightning.bolt()->visible());
    frames(2);
    EXPECT_TRUE(lightning.flash()->visible()) << "frame 4";
    EXPECT_EQ(lightning.bolt()->colorTransform().redMultiplier, 0) << "the bolt turns black";
    frames(2);
    EXPECT_EQ(lightning.bolt(), nullptr) << "frame 6";
    EXPECT_FALSE(lightning.flash()->visible());
    frames(18);
    EXPECT_FALSE(lightning.striking()) << "frame 24";
    EXPECT_EQ(sky->numChildren(), 0);

    // Stopped mid-strike, the bolt and the flash go at once.
    lightning.startAnimation({sky, 30});
    frames(static_cast<int>(lightning.interval()) + 1);
    ASSERT_TRUE(lightning.striking());
    lightning.unregisterEvents(*fw.stage);
    EXPECT_FALSE(lightning.striking());
    EXPECT_EQ(sky->numChildren(), 0);
}

// Each interval is drawn around the one before; low draws must not walk it down to a strobe.
TEST_F(WeatherEffectsTest, theStrikeIntervalNeverDriftsBelow25Frames) {
    auto& lightning = EffectLightning::getInstance();
    lightning.setRandom([] { return 0.0; });  // always the shortest draw: w / 2
    // With the draw at 0 the first step gives 25; the second would give 12.5 and is raised to
    // MIN_INTERVAL.
    double w = 50;
    for (int i = 0; i < 20; ++i) w = lightning.nextInterval(w);
    EXPECT_EQ(w, EffectLightning::MIN_INTERVAL);
    lightning.registerEvents(*fw.stage);
    // Half of 3 is 1.5 frames, so the first interval needs the same lower limit.
    lightning.startAnimation({sky, 3});
    EXPECT_EQ(lightning.interval(), 25);
    int strikes = 0;
    bool was = false;
    for (int f = 0; f < 250; ++f) {
        frames(1);
        // Counts the change from dark to striking, so a strike seen over many frames counts once.
        // 250 frames at 25 leave room for 10.
        if (lightning.striking() && !was) ++strikes;
        was = lightning.striking();
    }
    EXPECT_LE(strikes, 10) << "at most one strike every 25 frames";
    lightning.setRandom([] { return 0.5; });
    // 0.5 times 3 is 1.5, cut to 1; an interval of 100 drawn at the middle stays 100 (50 + 0.5 *
    // 100).
    EXPECT_EQ(lightning.random(3), 1);
    EXPECT_EQ(lightning.nextInterval(100), 100);
    lightning.unregisterEvents(*fw.stage);
}
